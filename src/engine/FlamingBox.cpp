/*
 * Turns a placed picture into a dynamic wooden body and finishes its burn-out in two steps. The
 * constructor checks the picture, place and size before the body enters the world, so a rejected
 * box leaves nothing there. Later, destroyAfterTimer only raises a flag, which updateGameObject
 * consumes after the base update.
 */
#include "engine/FlamingBox.h"

#include "engine/BodyTypes.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

FlamingBox::FlamingBox(std::string id, std::shared_ptr<display::DisplayObject> picture)
    : DestroyableFireDynamicObject(std::move(id)) {
    if (!picture) throw std::invalid_argument("FlamingBox: no picture");
    // Measured unturned, so a tilted picture does not inflate the box; art of 110 by 55 gives 100
    // by 50.
    const display::Point size = getRealSize(*picture);
    width = size.x / ART_MARGIN;
    height = size.y / ART_MARGIN;
    physics::Material m;
    m.elasticity = GameConst::WOOD.restitution;
    m.dynamicFriction = GameConst::WOOD.friction;
    m.staticFriction = GameConst::WOOD.friction;
    m.density = GameConst::WOOD.density;
    body = physics::Body::create(physics::BodyType::Dynamic, {picture->x(), picture->y()},
                                 transformAngleToWorld(picture->rotation()));
    if (!body) throw std::invalid_argument("FlamingBox: the box's place is not a sane number");
    auto shape = physics::Shape::box(width, height, {}, 0, m);
    if (!shape) throw std::invalid_argument("FlamingBox: the art has no size");
    body->addShape(shape);
    body->addType(BodyTypes::FIRE);
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    sprite = std::move(picture);
}

void FlamingBox::fireObject() {
    if (isFiring()) return;
    DestroyableFireDynamicObject::fireObject();
}

void FlamingBox::destroyAfterTimer() {
    isWaitingForDestruction = true;
}

void FlamingBox::updateGameObject() {
    DestroyableFireDynamicObject::updateGameObject();
    if (!isWaitingForDestruction) return;
    // Lowered before the base call, so one mark completes one burn-out.
    isWaitingForDestruction = false;
    DestroyableFireDynamicObject::destroyAfterTimer();
}
