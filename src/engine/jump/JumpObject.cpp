/*
 * Drives the pusher's plate out and back along an axis fixed to its base. A click starts the
 * outward leg; each update then refreshes the plate's speed and the leg's end, and tests whether
 * that end has been reached, turning the plate at STROKE and stopping it at REST or HOLD. The
 * flags isMoving and movingBack hold the phase, and legEnd() and hasToStop() read them. The push
 * picture runs on its own frames, apart from the plate's motion.
 */
#include "engine/jump/JumpObject.h"

#include "engine/BodyTypes.h"
#include "engine/DevicePictures.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/StateClip.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

namespace {

physics::Material pusherMaterial() {
    physics::Material m;
    m.elasticity = 0.1;
    m.dynamicFriction = 0.8;
    m.staticFriction = 0.8;
    m.density = 51;
    return m;
}

// From the base towards the plate, in the base's frame.
constexpr physics::Vec2 OUTWARDS{0, -1};

} // namespace

JumpObject::JumpObject(std::string id, std::shared_ptr<display::DisplayObject> hitSprite)
    : AttachableGameObject(std::move(id), nullptr, std::move(hitSprite)) {
    if (!sprite) throw std::invalid_argument("JumpObject: no hit sprite");
    const double x = sprite->x(), y = sprite->y(), angle = sprite->rotation();
    baseShift = {0, BASE_DROP};
    body = physics::Body::create(physics::BodyType::Kinematic, {x, y + BASE_DROP});
    // Puts the plate REST from the base: with y = 100 the base stands at 100.5 and the plate at
    // 100 - (8.5 - 0.5) = 92, which is 8.5 apart.
    auto plateBody = physics::Body::create(physics::BodyType::Kinematic, {x, y - (REST - BASE_DROP)});
    if (!body || !plateBody) throw std::invalid_argument("JumpObject: its place is not a sane number");
    body->addShape(physics::Shape::box(80, 15, {}, 0, pusherMaterial()));
    plateBody->addShape(physics::Shape::box(80, 30, {}, 0, pusherMaterial()));
    setObjectOf(*body, this);
    setObjectOf(*plateBody, this);
    // Base and plate share the group, as they stand too close together to collide with each other.
    body->setGroup(BodyTypes::JUMP_GROUP());
    plateBody->setGroup(BodyTypes::JUMP_GROUP());
    mainBody = std::make_shared<DynamicGameObject>(ids.front(), plateBody);
    // Both bodies were created unturned. The plate is swung about the base's centre and the base
    // turned in place, which keeps their distance at REST.
    GameConst::rotateBodyPart(body->position(), angle, *plateBody);
    body->setAngle(transformAngleToWorld(angle));
    if (world) {
        world->addBody(body);
        world->addBody(plateBody);
    }
    // Made after the turn, when both bodies have their starting pose.
    plate_.emplace(body, plateBody, OUTWARDS);
    initPos = plateBody->position();
    // Turned only now, because the base was placed with the unturned drop.
    baseShift = GameConst::rotateVector(baseShift, angle);
    makeInteractive();
    auto idle = std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::jump, 0),
                                                 raster::BlendMode::Normal, this);
    auto push = std::make_shared<BitmapDrawClip>(DevicePictures::set(GameDataStore::jump, 1),
                                                 raster::BlendMode::Normal, this);
    // State 0 is the idle picture and state 1 the push; onClick() and updateGameObject() switch
    // between them by these indexes.
    addCustomClip(std::make_shared<StateClip>(this, std::vector<std::shared_ptr<CustomClip>>{idle, push},
                                              std::vector<int>{StateClip::ACTION_NONE, StateClip::ACTION_STOP}),
                  Renderer::OBJECTS);
    clip->blink();
}

StateClip* JumpObject::picture() const {
    return dynamic_cast<StateClip*>(clip.get());
}

std::optional<GameObject::JointRecord> JumpObject::addJoint(physics::Vec2 anchor, std::string_view type,
                                                             std::shared_ptr<physics::Body> otherBody,
                                                             const JointRecord* shared) {
    // The world's own static body is not regrouped, as it is not a part attached to this pusher.
    if (otherBody && !otherBody->isWorldStaticBody()) otherBody->setGroup(BodyTypes::JUMP_GROUP());
    return AttachableGameObject::addJoint(anchor, type, std::move(otherBody), shared);
}

double JumpObject::plateOut() const {
    return plate_ ? plate_->offset() : 0;
}

double JumpObject::legEnd() const {
    // Outwards the leg ends at 80; on the way back at 8 with a dynamic base, otherwise at 8.5.
    if (!movingBack) return STROKE;
    return isDynamic ? HOLD : REST;
}

bool JumpObject::hasToStop() const {
    if (!isMoving) return false;
    // Tests for reaching or passing the end, since a step seldom lands on it exactly. At 500 px/s
    // a step of 0.02 s covers 10 px, so the plate may go from 78.5 to 88.5 and miss 80.
    return movingBack ? plateOut() <= legEnd() : plateOut() >= legEnd();
}

void JumpObject::onClick(display::Event*) {
    // Noted before the check below, so that a click during a stroke counts too.
    isClicked = true;
    if (isMoving || !plate_ || !mainBody->body) return;
    // Starts the stroke from the exact holding offset when the base is carried about.
    if (isDynamic) plate_->place(HOLD);
    if (StateClip* p = picture()) p->setState(1);
    movingBack = false;
    isMoving = true;
    plate_->follow(speed);
    target = plate_->pointAt(STROKE);
    playSound("SwitchSound", 1);
    playSound("PusherSound", 1.3);
}

void JumpObject::updateGameObject() {
    AttachableGameObject::updateGameObject();
    if (!body) return;
    const physics::Vec2 b = body->position();
    if (sprite) {
        sprite->setX(b.x - baseShift.x);
        sprite->setY(b.y - baseShift.y);
    }
    // The picture is left alone while a teleport is under way.
    if (clip && !isTeleporting()) clip->sync(b.x - baseShift.x, b.y - baseShift.y, transformAngle(body->angle()));
    mainBody->updateGameObject();
    if (plate_ && mainBody->body) {
        // The plate keeps to its base: held against an attached base while it rests, on the base's
        // axis while it strikes (a base that does not move leaves the stroke as it is).
        if (isMoving) {
            plate_->follow(movingBack ? -speed : speed);
        } else if (isDynamic) {
            plate_->place(HOLD);
        }
        // Worked out anew each update, because a carried base takes the end point with it.
        target = plate_->pointAt(legEnd());
        if (hasToStop()) {
            if (movingBack) {
                // Sets the plate exactly at its resting offset, removing any overshoot of the last
                // step.
                plate_->place(isDynamic ? HOLD : REST);
                isMoving = false;
                movingBack = false;
            } else {
                // Pulls an overshoot back to exactly 80 and sends the plate inwards.
                plate_->place(STROKE, -speed);
                movingBack = true;
                // legEnd() depends on movingBack, so the target is taken again after the flag
                // changes.
                target = plate_->pointAt(legEnd());
            }
        }
    }
    // Frames count from 0: a push picture of 12 frames returns to idle at frame 11.
    if (StateClip* p = picture(); p && p->state() == 1 && p->frame() == p->total() - 1) p->setState(0);
}

void JumpObject::onDestroy() {
    isClicked = false;
    if (mainBody) mainBody->destroy();
    AttachableGameObject::onDestroy();
}
