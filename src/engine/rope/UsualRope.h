#pragma once
#include "engine/rope/ChainRope.h"

#include <string>

// A metal chain that never burns: "METAL" the thin one, any other type the thick one (links at
// most 26.4 px apart, 6 or 12 px thick).
class UsualRope : public ChainRope {
  public:
    static constexpr double WIDTH_SCALE = 0.8;
    // The spacing of its links at most, for a path's link count.
    static constexpr double SPACING = CHAIN_WIDTH * WIDTH_SCALE;

    UsualRope(std::string id, GameObject* object1, GameObject* object2, physics::Vec2 start, physics::Vec2 end,
              const std::vector<physics::Vec2>& inner, const std::string& type);

    const std::string type;
};
