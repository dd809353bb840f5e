#pragma once
#include "engine/RunContext.h"

#include <memory>
#include <vector>

class BitmapdataCustomClip;

// The one explosion service of the run: an explosive asks it for an explosion, which plays the
// animation and the sound and blasts the objects around it (pushed away, set on fire, and close to
// the centre, killed if they are monsters). Made by Main at start-up and updated on every frame,
// before the level; the level clears it in its teardown.
class ExplosionManager {
  public:
    static constexpr const char* SOUND = "ExplosionSound";

    // The manager of the run (set by the constructor, cleared by the destructor).
    static constinit inline ExplosionManager* const& instance = RunContext::current().explosions;

    ExplosionManager();
    ExplosionManager(const ExplosionManager&) = delete;
    ExplosionManager& operator=(const ExplosionManager&) = delete;
    ~ExplosionManager();

    // The sound, the animation at (x, y) in layer EPLOSION of the level's view, the blast, and one
    // more explosion on the play counter. Without a level view or a level, nothing at all (none).
    std::shared_ptr<BitmapdataCustomClip> add(double x, double y, double radius);
    // The blast over the current level's object list: every live object with a free dynamic body
    // strictly between 1 px and `radius` from the centre is pushed away, with an impulse of size
    // d x 30 ln((radius - d) / 30 + 1) at distance d, and lit if it burns and is not burning; a
    // monster within radius / sqrt(1.3) starts dying. An explosive it lights explodes inside the
    // walk, so a chain completes within one call.
    void addPhysicsExplosion(double x, double y, double radius);
    // Drops, in order, every animation whose last frame has become current (so it is never drawn).
    void update();
    // Stops and drops every animation.
    void clear();

    const std::vector<std::shared_ptr<BitmapdataCustomClip>>& animations() const { return sprites; }

  private:
    std::vector<std::shared_ptr<BitmapdataCustomClip>> sprites;
};
