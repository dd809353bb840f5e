/*
 * Turns a placed picture into a falling box: the body takes the picture's size, place and turn,
 * and the same picture stays on as the box's sprite. Every update runs the base step first and
 * then tests whether the box has left its allowed area.
 */
#include "engine/blocks/DynamicRectangle.h"

#include "engine/BodyTypes.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

DynamicRectangle::DynamicRectangle(std::string id, std::shared_ptr<display::DisplayObject> placedClip,
                                   const std::string& /*material*/, double density, double friction)
    : DynamicGameObject(std::move(id)) {
    if (!placedClip) throw std::invalid_argument("DynamicRectangle: no picture");
    const display::Point size = getRealSize(*placedClip);
    physics::Material m;
    m.elasticity = 0;
    m.dynamicFriction = friction;
    m.staticFriction = friction;
    m.density = density;
    body = physics::Body::create(physics::BodyType::Dynamic, {placedClip->x(), placedClip->y()},
                                 transformAngleToWorld(placedClip->rotation()));
    if (!body) throw std::invalid_argument("DynamicRectangle: the box's place is not a sane number");
    body->addShape(physics::Shape::box(size.x, size.y, {}, 0, m));
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    body->addType(BodyTypes::BUTTON_PUSHABLE);
    // The clip is handed over only after its size and pose have been read, because the move leaves
    // `placedClip` null. The update that follows then already finds both body and sprite.
    sprite = std::move(placedClip);
    updateGameObject();
}

void DynamicRectangle::updateGameObject() {
    DynamicGameObject::updateGameObject();
    if (checkPosition()) state = MUST_BE_DESTROYED;
}
