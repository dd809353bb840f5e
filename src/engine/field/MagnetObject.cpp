/*
 * Builds a magnet from two bodies at one pose, a static solid base and a kinematic sensor for the
 * field, each with its own picture. The pose is read from the hit sprite, so construction throws
 * without one. Afterwards action pushes a single drop, updateGameObject keeps the field picture on
 * the field body, and a click matches the looped sound to the enabled state.
 */
#include "engine/field/MagnetObject.h"

#include "engine/DevicePictures.h"
#include "engine/level/Level.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

namespace {

// The horseshoe, in the body's frame, and the fan of its field below it.
const std::vector<physics::Vec2> BASE{{-18, 39.5}, {-25, 33.5}, {-28, 20.5}, {-23, 3.5}, {-10, -7.5}, {0, -8.5},
                                      {10, -7.5},  {23, 3.5},   {28, 20.5},  {25, 33.5}, {18, 39.5}};
// The near edge lies at y 28, one unit past the pull point at PULL_Y 27, so that point is just
// outside the fan.
const std::vector<physics::Vec2> FIELD{{-96, 28}, {-87, 73}, {-64.5, 104.5}, {-36, 121}, {0, 127},
                                       {36, 121}, {64.5, 104.5}, {87, 73},   {96, 28}};

} // namespace

// Any t other than BLUE gives RED, which keeps the picture indexes below within 0 to 3.
MagnetObject::MagnetObject(std::string id, std::shared_ptr<display::DisplayObject> hitSprite, int t)
    : FieldObject(std::move(id), std::move(hitSprite)), type(t == BLUE ? BLUE : RED) {
    if (!sprite) throw std::invalid_argument("MagnetObject: no hit sprite");
    const physics::Vec2 at{sprite->x(), sprite->y()};
    const double angle = sprite->rotation();
    body = physics::Body::create(physics::BodyType::Static, at, transformAngleToWorld(angle));
    fieldBody = physics::Body::create(physics::BodyType::Kinematic, at, transformAngleToWorld(angle));
    if (!body || !fieldBody) throw std::invalid_argument("MagnetObject: its place is not a sane number");
    body->addShape(physics::Shape::polygon(BASE, physics::Material::steel()));
    setObjectOf(*body, this);
    auto field = physics::Shape::polygon(FIELD, physics::Material::steel());
    // A sensor reports overlaps without a collision response, so drops pass through the field
    // while the base stays solid.
    field->setSensor(true);
    fieldBody->addShape(field);
    if (world) {
        world->addBody(body);
        world->addBody(fieldBody);
    }
    // Pictures come in pairs: red uses 0 for the body and 1 for the field, blue uses 2 and 3.
    auto fieldPicture = std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::magnets, 1 + 2 * type),
                                                         raster::BlendMode::Normal, this);
    fieldPicture->sync(at.x, at.y, angle);
    addClipToLevel(fieldPicture, Renderer::WIND);
    fieldSprites.push_back(fieldPicture);
    setUpField();
    addCustomClip(std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::magnets, 2 * type),
                                                   raster::BlendMode::Normal, this),
                  Renderer::OBJECTS);
    clip->blink();
}

physics::Vec2 MagnetObject::pullPoint() const {
    return body ? body->localToWorld({0, PULL_Y}) : physics::Vec2{};
}

void MagnetObject::action(GameObject& drop) {
    // Of one size at any distance; a drop right on the pull point gets no push.
    physics::Vec2 d = (pullPoint() - drop.body->position()).withLength(PULL) *
                      (Level::TIME_STEP * Level::TIME_STEP_FACTOR);
    // The negative factor reverses the direction: leaving time scaling aside, a pull of length 10
    // becomes a push of length 7.
    if (type == BLUE) d = d * -PUSH_SHARE;
    drop.body->applyImpulse(d);
}

void MagnetObject::updateGameObject() {
    FieldObject::updateGameObject();
    if (!fieldBody || !sprite || fieldSprites.empty()) return;
    const physics::Vec2 p = fieldBody->position();
    fieldSprites.front()->sync(p.x, p.y, sprite->rotation());
}

void MagnetObject::onClick(display::Event* event) {
    FieldObject::onClick(event);
    isClicked = true;
    // Read after the base handler, so the sound follows the state it left.
    if (isEnabled()) {
        renewSound();
    } else {
        stopSound();
    }
}

void MagnetObject::renewSound() {
    if (isEnabled() && !soundData) loopSound("MagnetLoop2Sound", 1.1);
}

void MagnetObject::onDestroy() {
    isClicked = false;
    FieldObject::onDestroy();
}
