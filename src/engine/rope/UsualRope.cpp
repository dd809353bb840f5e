/*
 * Hands ChainRope a factory for its links. The factory holds its own copy of the type, because the
 * member `type` is initialised only after the base class.
 */
#include "engine/rope/UsualRope.h"

#include "engine/rope/UsualRopeLink.h"

UsualRope::UsualRope(std::string id, GameObject* object1, GameObject* object2, physics::Vec2 start,
                     physics::Vec2 end, const std::vector<physics::Vec2>& inner, const std::string& t)
    : ChainRope(
          std::move(id), object1, object2, start, end, inner,
          [t](const RopeLink::Shape& shape, ChainRope& rope) { return std::make_shared<UsualRopeLink>(shape, rope, t); },
          WIDTH_SCALE, t == "METAL" ? 1 : 2),
      type(t) {}
