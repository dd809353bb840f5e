#pragma once
#include "engine/rope/ChainRope.h"

// A fuse: a rope of links that burn one after another (FiringRopeLink), links at most 33 px apart
// and 6 px thick.
class FiringRope : public ChainRope {
  public:
    static constexpr double SPACING = CHAIN_WIDTH;

    FiringRope(std::string id, GameObject* object1, GameObject* object2, physics::Vec2 start, physics::Vec2 end,
               const std::vector<physics::Vec2>& inner);
};
