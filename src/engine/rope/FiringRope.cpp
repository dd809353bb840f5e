/*
 * A chain rope at scale 1 that supplies a maker of FiringRopeLink links, which the base
 * constructor calls while it builds the chain.
 */
#include "engine/rope/FiringRope.h"

#include "engine/rope/FiringRopeLink.h"

FiringRope::FiringRope(std::string id, GameObject* object1, GameObject* object2, physics::Vec2 start,
                       physics::Vec2 end, const std::vector<physics::Vec2>& inner)
    : ChainRope(std::move(id), object1, object2, start, end, inner,
                [](const RopeLink::Shape& shape, ChainRope& rope) { return std::make_shared<FiringRopeLink>(shape, rope); }) {}
