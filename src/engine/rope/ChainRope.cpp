/*
 * Builds a rope as a chain of links joined by pivots, and takes it apart again. The constructor
 * cleans the path, checks it, then lays one stretch of links between each two neighbouring points,
 * every stretch returning its last body as the start of the next. Neighbours and end pieces are
 * set only afterwards, because they need the whole list of links. The joints are made through
 * pin(), which records them so that onDestroy() can remove them.
 */
#include "engine/rope/ChainRope.h"

#include "engine/DynamicGameObject.h"
#include "engine/GameObjectList.h"
#include "engine/Landscape.h"
#include "platform/physics/Body.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/World.h"

#include <cmath>
#include <stdexcept>

namespace {

double distance(physics::Vec2 a, physics::Vec2 b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Rounds up, so links are never farther apart than spacing: a length of 100 at spacing 33 gives 4
// links. A stretch shorter than the spacing still gets one.
int linksOf(double length, double spacing) {
    return std::max(1, static_cast<int>(std::ceil(length / spacing)));
}

// A rope end holds on to bodies of world objects and of the ground; not to a rope, which has none.
bool pinnable(const std::shared_ptr<physics::Body>& body) {
    if (!body) return false;
    // A body without an owner gives false too, since a dynamic_cast of null is null.
    GameObject* owner = GameObject::objectOf(*body);
    return dynamic_cast<DynamicGameObject*>(owner) || dynamic_cast<Landscape*>(owner);
}

// Null for an object that does not burn and for null itself, so the result can go straight into a
// link's neighbour pointer.
FiringDynamicObject* burnable(GameObject* o) {
    return dynamic_cast<FiringDynamicObject*>(o);
}

} // namespace

std::vector<physics::Vec2> ChainRope::pathOf(physics::Vec2 start, physics::Vec2 end,
                                             const std::vector<physics::Vec2>& inner) {
    std::vector<physics::Vec2> path{start};
    for (physics::Vec2 p : inner)
        if (distance(path.back(), p) >= MIN_STRETCH) path.push_back(p);
    // Inner points too near the end give way to it, but the start stays: from (0,0) by (50,0) to
    // (50.5,0), the inner point is 0.5 away and goes. If the end is also too near the start, one
    // point is left, which the constructor rejects.
    while (path.size() > 1 && distance(path.back(), end) < MIN_STRETCH)
        path.pop_back();
    if (distance(path.back(), end) >= MIN_STRETCH) path.push_back(end);
    return path;
}

// Uses the same rounding as createSegment, stretch by stretch, so the limit is tested on the
// number of links that will be made: two stretches of 40 at spacing 33 make 2 + 2 links, one of 80
// makes 3.
long long ChainRope::linkCount(const std::vector<physics::Vec2>& path, double spacing) {
    long long n = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        n += linksOf(distance(path[i - 1], path[i]), spacing);
    return n;
}

ChainRope::ChainRope(std::string id, GameObject* first, GameObject* last, physics::Vec2 start, physics::Vec2 end,
                     const std::vector<physics::Vec2>& inner, LinkMaker linkMaker, double widthScale,
                     double heightScale)
    : GameObject(std::move(id)), object1(first), object2(last), chainWidth(CHAIN_WIDTH * widthScale),
      chainHeight(CHAIN_HEIGHT * heightScale), linkMaker_(std::move(linkMaker)) {
    const std::vector<physics::Vec2> path = pathOf(start, end, inner);
    // Both checks come before the first link is made, so a refused rope leaves no links or joints
    // behind.
    if (path.size() < 2) throw std::invalid_argument("ChainRope: a rope needs two points apart");
    if (linkCount(path, chainWidth) > MAX_LINKS) throw std::invalid_argument("ChainRope: the rope is too long");

    std::shared_ptr<physics::Body> from = object1 ? object1->body : nullptr;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const bool lastStretch = i + 1 == path.size();
        from = createSegment(from, lastStretch && object2 ? object2->body : nullptr, path[i - 1], path[i], true);
    }
    createLinkList(object1, object2);
    // Two points or more give at least one link, so front() and back() exist; in a rope of one
    // link both calls go to that link.
    linkObjects.front()->addConnectSprite(true);
    linkObjects.back()->addConnectSprite(false);
    // Only a pinned end holds its object: a portal that takes the object lets go of that pin alone.
    if (startPin && object1) object1->ropeJoints.push_back(startPin);
    if (endPin && object2) object2->ropeJoints.push_back(endPin);
}

std::shared_ptr<physics::Body> ChainRope::createSegment(const std::shared_ptr<physics::Body>& from,
                                                        const std::shared_ptr<physics::Body>& to, physics::Vec2 a,
                                                        physics::Vec2 b, bool pinStart) {
    // Must be read before links are added: only the first stretch finds the list empty, and only
    // its starting joint becomes startPin.
    const bool firstStretch = links.empty();
    const physics::Vec2 d{b.x - a.x, b.y - a.y};
    const double length = distance(a, b);
    // The length is not zero here, because pathOf keeps neighbouring points at least MIN_STRETCH
    // apart.
    const physics::Vec2 dir{d.x / length, d.y / length};
    const double angle = std::atan2(d.y, d.x);
    const int n = linksOf(length, chainWidth);
    // The stretch is shared out evenly: a length of 100 in 4 links gives 25, with link centres at
    // 12.5, 37.5, 62.5 and 87.5 and inner joints at 25, 50 and 75.
    const double spacing = length / n;
    auto along = [&](double t) { return physics::Vec2{a.x + dir.x * t, a.y + dir.y * t}; };

    const std::size_t firstLink = links.size();
    for (int i = 0; i < n; ++i) {
        std::shared_ptr<RopeLink> link = linkMaker_({spacing, chainHeight, along((i + 0.5) * spacing), angle}, *this);
        links.push_back(link->body);
        linkObjects.push_back(link);
        if (gameObjects) gameObjects->append(link);
    }
    if (pinStart && pinnable(from)) {
        auto j = pin(links[firstLink], from, a);
        if (firstStretch) startPin = j;
    }
    for (int i = 1; i < n; ++i)
        pin(links[firstLink + i], links[firstLink + i - 1], along(i * spacing));
    // Stretches before the last get a null body here, so endPin is set at most once.
    if (pinnable(to)) endPin = pin(links.back(), to, b);
    return links.back();
}

std::shared_ptr<physics::Joint> ChainRope::pin(const std::shared_ptr<physics::Body>& a,
                                               const std::shared_ptr<physics::Body>& b, physics::Vec2 at) {
    // Both anchors are the same world point in each body's own coordinates, so the bodies must
    // already stand in their places.
    std::shared_ptr<physics::Joint> joint = physics::PivotJoint::create(a, b, a->worldToLocal(at), b->worldToLocal(at));
    if (!joint) return nullptr;
    joint->setIgnoreContacts(true);
    if (world) world->addJoint(joint);
    joints.push_back(joint);
    return joint;
}

void ChainRope::createLinkList(GameObject* first, GameObject* last) {
    for (std::size_t i = 0; i < linkObjects.size(); ++i) {
        // A rope's outer links take the end objects as neighbours if those burn, else null; a lone
        // link may have both.
        linkObjects[i]->prevLink = i > 0 ? linkObjects[i - 1].get() : burnable(first);
        linkObjects[i]->nextLink = i + 1 < linkObjects.size() ? linkObjects[i + 1].get() : burnable(last);
    }
}

void ChainRope::onDestroy() {
    // The joints go before the links they hold together, and the lists are emptied only after both
    // loops have used them.
    for (const auto& joint : joints)
        removeConstraint(joint);
    for (const auto& link : linkObjects)
        link->destroy();
    joints.clear();
    links.clear();
    linkObjects.clear();
    startPin.reset();
    endPin.reset();
    object1 = object2 = nullptr;
    GameObject::onDestroy();
}
