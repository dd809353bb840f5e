/*
 * Builds a plank body from a placed picture, pins it to the world's static body and switches its
 * freedom to turn. The constructor leaves it locked; onHandConnect unlocks it, and each update
 * locks or unlocks it again by whether the level's active hand has the body at either end.
 */
#include "engine/JointedRectangle.h"

#include "engine/level/Level.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

JointedRectangle::JointedRectangle(std::string id, std::shared_ptr<display::DisplayObject> placedClip,
                                   display::Point size, physics::Vec2 pin)
    : DynamicGameObject(std::move(id)) {
    if (!placedClip) throw std::invalid_argument("JointedRectangle: no picture");
    body = physics::Body::create(physics::BodyType::Dynamic, {placedClip->x(), placedClip->y()},
                                 transformAngleToWorld(placedClip->rotation()));
    if (!body) throw std::invalid_argument("JointedRectangle: the plank's place is not a sane number");
    body->addShape(physics::Shape::box(size.x, size.y, {}, 0, physics::Material::steel()));
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    isDragable = true;
    placedClip->setMouseEnabled(false);
    if (world) {
        // The pin is a world point and {0, 0} the plank's own centre.
        fixJoint = physics::PivotJoint::create(world->staticBody(), body, pin, {0, 0});
        if (fixJoint) world->addJoint(fixJoint);
    }
    sprite = std::move(placedClip);
    hold(false);
}

bool JointedRectangle::isHeld() const {
    const Level* l = level;
    return l && l->hand && l->hand->isActive() && body && (l->hand->bodyA() == body || l->hand->bodyB() == body);
}

void JointedRectangle::updateGameObject() {
    DynamicGameObject::updateGameObject();
    hold(isHeld());
}

void JointedRectangle::onHandConnect() {
    DynamicGameObject::onHandConnect();
    // Frees the plank at once, without waiting for the next update to find it held.
    hold(true);
}

// While not held, the plank may not turn: zeroing its speeds once an update would still let a
// steady load turn it a little in every step. Its pin keeps it in place.
void JointedRectangle::hold(bool held) {
    if (!body) return;
    // hold runs on every update, so the setting is written only when it changes.
    if (body->allowsRotation() != held) body->setAllowRotation(held);
    if (!held) {
        body->setVelocity({0, 0});
        body->setAngularVelocity(0);
    }
}
