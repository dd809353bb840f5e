#pragma once
#include "engine/GameObject.h"
#include "engine/rope/RopeLink.h"
#include "platform/physics/Vec2.h"

#include <functional>
#include <memory>
#include <vector>

namespace physics {
class Body;
class Joint;
} // namespace physics

// A rope between two world objects (possibly the same one, possibly the ground) along a path of
// points: a chain of small rigid links joined by pivots, built whole when the level is built. Each
// end is pinned to its object at the path's end point; each inner point is a pivot between two
// links. The links are objects of the level of their own (before the rope in the object list): they
// update and burn there, and a link that goes takes its two joints with it, parting the rope.
//
// The kinds: UsualRope (metal chains) and FiringRope (fuses).
class ChainRope : public GameObject {
  public:
    using LinkMaker = std::function<std::shared_ptr<RopeLink>(const RopeLink::Shape&, ChainRope&)>;
    // The longest link spacing and the links' thickness at scale 1.
    static constexpr double CHAIN_WIDTH = 33;
    static constexpr double CHAIN_HEIGHT = 6;
    // Points of the path closer than this to the one before are the same point: a stretch between
    // them would have no length.
    static constexpr double MIN_STRETCH = 1;
    // The most links a rope may have (a fuse of 300 links is almost 10 000 px long).
    static constexpr int MAX_LINKS = 300;

    // The path's points with those that coincide with the point before them left out (the last
    // point is kept; an inner one that coincides with it goes instead).
    static std::vector<physics::Vec2> pathOf(physics::Vec2 start, physics::Vec2 end,
                                             const std::vector<physics::Vec2>& inner);
    // How many links a rope of links at most `spacing` apart has along that path.
    static long long linkCount(const std::vector<physics::Vec2>& path, double spacing);

    // Builds the whole rope: its links join the level's object list. std::invalid_argument for a
    // path without two points apart, or of more than MAX_LINKS links.
    ChainRope(std::string id, GameObject* object1, GameObject* object2, physics::Vec2 start, physics::Vec2 end,
              const std::vector<physics::Vec2>& inner, LinkMaker linkMaker, double widthScale = 1,
              double heightScale = 1);

    // Ropes do nothing per update: their links update themselves.
    void updateGameObject() override {}

    // The objects at the start and the end (none once the rope is destroyed).
    GameObject* object1;
    GameObject* object2;
    const double chainWidth;
    const double chainHeight;
    // The link bodies and the links, from start to end.
    std::vector<std::shared_ptr<physics::Body>> links;
    std::vector<std::shared_ptr<RopeLink>> linkObjects;
    // Every joint of the rope in the order made.
    std::vector<std::shared_ptr<physics::Joint>> joints;
    // The pins to the end objects, where an end was pinned (none at an end that names a rope).
    std::shared_ptr<physics::Joint> startPin;
    std::shared_ptr<physics::Joint> endPin;

  protected:
    // The joints leave the world, the links are destroyed (once), the lists and ends are dropped.
    void onDestroy() override;

  private:
    // One stretch from a to b, from body `from` (pinned at a when `pinStart`) to body `to` (pinned at
    // b) or to nothing; returns its last link's body.
    std::shared_ptr<physics::Body> createSegment(const std::shared_ptr<physics::Body>& from,
                                                 const std::shared_ptr<physics::Body>& to, physics::Vec2 a,
                                                 physics::Vec2 b, bool pinStart = false);
    // Each link's neighbours, across all stretches; the end objects when they burn.
    void createLinkList(GameObject* first, GameObject* last);
    std::shared_ptr<physics::Joint> pin(const std::shared_ptr<physics::Body>& a, const std::shared_ptr<physics::Body>& b,
                                        physics::Vec2 at);

    LinkMaker linkMaker_;
};
