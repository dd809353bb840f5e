/*
 * Creates each interaction group on the first request and returns that same shared instance to
 * every later caller.
 */
#include "engine/BodyTypes.h"

#include "platform/physics/InteractionGroup.h"

const std::shared_ptr<physics::InteractionGroup>& BodyTypes::BUTTON_GROUP() {
    static const auto group = std::make_shared<physics::InteractionGroup>();
    return group;
}

const std::shared_ptr<physics::InteractionGroup>& BodyTypes::JUMP_GROUP() {
    static const auto group = std::make_shared<physics::InteractionGroup>();
    return group;
}
