/*
 * Drives a pressure button made of two kinematic bodies, a base and a cap, tied together by a
 * sliding part. push() starts the sinking, updateGameObject() carries it on until hasToStop() sees
 * the full depth, and action() then pushes the linked platforms. isPushed is never cleared here,
 * which makes the press a single one. isMoving holds only during the sinking, and hasEndMovement
 * tells later updates at which depth to hold the cap.
 */
#include "engine/ButtonObject.h"

#include "engine/BodyTypes.h"
#include "engine/DevicePictures.h"
#include "engine/blocks/MovableBlock.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

namespace {

// From the cap into the base, in the base's frame.
constexpr physics::Vec2 INWARDS{0, 1};

} // namespace

ButtonObject::ButtonObject(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip, int art)
    : AttachableGameObject(std::move(id)) {
    // Without a placed clip the button stands at the origin with angle 0.
    const double x = placedClip ? placedClip->x() : 0, y = placedClip ? placedClip->y() : 0;
    const double angle = placedClip ? placedClip->rotation() : 0;
    body = physics::Body::create(physics::BodyType::Kinematic, {x, y}, transformAngleToWorld(angle));
    auto capBody = physics::Body::create(physics::BodyType::Kinematic, {x, y}, transformAngleToWorld(angle));
    if (!body || !capBody) throw std::invalid_argument("ButtonObject: its place is not a sane number");
    body->addShape(physics::Shape::box(62, 14, {0, 8.7}, 0, physics::Material::steel()));
    capBody->addShape(physics::Shape::box(43, 11, {0, -5}, 0, physics::Material::steel()));
    // Only the cap carries BUTTON, though both bodies name this object as their owner.
    capBody->addType(BodyTypes::BUTTON);
    setObjectOf(*body, this);
    setObjectOf(*capBody, this);
    body->setGroup(BodyTypes::BUTTON_GROUP());
    capBody->setGroup(BodyTypes::BUTTON_GROUP());
    if (world) {
        world->addBody(body);
        world->addBody(capBody);
    }
    // The holder shares the button's first id and wraps the cap body, so mainBody->body going null
    // tells that the cap is gone.
    mainBody = std::make_shared<DynamicGameObject>(ids.front(), capBody);
    cap_.emplace(body, capBody, INWARDS);
    if (placedClip) placedClip->removeFromParent();
    auto picture = std::make_shared<BitmapDrawClip>(
        DevicePictures::set(GameDataStore::buttons, art == RED ? RED : GREEN), raster::BlendMode::Normal, this);
    // Held on the first frame until push() plays the clip.
    picture->stopAt(0);
    addCustomClip(picture, Renderer::OBJECTS);
}

void ButtonObject::addPlatform(MovableBlock& platform) {
    // A plain pointer, not owned: the platform object must still exist when action() asks it
    // whether it is destroyed.
    platforms.push_back(&platform);
}

double ButtonObject::capDepth() const {
    return cap_ ? cap_->offset() : 0;
}

bool ButtonObject::hasToStop() const {
    return isMoving && capDepth() >= DEPTH;
}

void ButtonObject::push() {
    // Both flags are set before push() ends, so further touches during or after the sinking return
    // here.
    if (isPushed || isMoving || !cap_ || !mainBody->body) return;
    playSound("ButtonSound2", 1);
    // On a dynamic base the cap may have drifted, so it starts again from depth 0.
    if (isDynamic) cap_->place(0);
    isPushed = true;
    if (clip) clip->play();
    isMoving = true;
    cap_->follow(speed);
    target = cap_->pointAt(DEPTH);
}

void ButtonObject::action() {
    for (MovableBlock* platform : platforms)
        if (platform && !platform->isDestroyed()) platform->push();
}

std::optional<GameObject::JointRecord> ButtonObject::addJoint(physics::Vec2 anchor, std::string_view type,
                                                               std::shared_ptr<physics::Body> otherBody,
                                                               const JointRecord* shared) {
    // The world's static body is left out, since a group set on it would reach beyond this button.
    if (otherBody && !otherBody->isWorldStaticBody()) otherBody->setGroup(BodyTypes::BUTTON_GROUP());
    return AttachableGameObject::addJoint(anchor, type, std::move(otherBody), shared);
}

void ButtonObject::updateGameObject() {
    AttachableGameObject::updateGameObject();
    if (!body) return;
    mainBody->updateGameObject();
    if (cap_ && mainBody->body) {
        // The cap keeps to its base: held against an attached base (7 px in once pressed), on the
        // base's axis while it sinks (a base that does not move leaves the sinking as it is).
        if (isMoving) {
            cap_->follow(speed);
        } else if (isDynamic) {
            // At rest on a dynamic base the cap is put back in every update: at 7 after the press,
            // at 0 before it.
            cap_->place(hasEndMovement ? DEPTH : 0);
        }
        if (isMoving) target = cap_->pointAt(DEPTH);
        if (hasToStop()) {
            // A step can carry the cap past the end, for instance to 8.3, so it is set to exactly
            // 7. Clearing isMoving makes hasToStop() false, so action() runs once.
            cap_->place(DEPTH);
            isMoving = false;
            action();
            hasEndMovement = true;
        }
    }
    // Frames count from 0, so the last is totalFrames() - 1; stopping there keeps the pressed
    // picture.
    if (clip && clip->currentFrame() == clip->totalFrames() - 1) clip->stop();
}

void ButtonObject::onDestroy() {
    if (mainBody) mainBody->destroy();
    AttachableGameObject::onDestroy();
}
