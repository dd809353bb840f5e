/*
 * Passes joints on to the base class after switching the object to dynamic, a change that the
 * isDynamic flag limits to once per object.
 */
#include "engine/AttachableGameObject.h"

#include "platform/physics/Body.h"

AttachableGameObject::AttachableGameObject(std::string id, std::shared_ptr<physics::Body> b,
                                           std::shared_ptr<display::DisplayObject> s)
    : DynamicGameObject(std::move(id), std::move(b), std::move(s)) {}

std::optional<GameObject::JointRecord> AttachableGameObject::addJoint(physics::Vec2 anchor, std::string_view type,
                                                                       std::shared_ptr<physics::Body> otherBody,
                                                                       const JointRecord* shared) {
    // Comes before the base call, so that the body is already dynamic when the joint is made or
    // recorded.
    checkDynamic();
    return GameObject::addJoint(anchor, type, std::move(otherBody), shared);
}

void AttachableGameObject::checkDynamic() {
    if (isDynamic) return;
    makeDynamic();
    isDynamic = true;
}

void AttachableGameObject::makeDynamic() {
    if (body) body->setType(physics::BodyType::Dynamic);
}
