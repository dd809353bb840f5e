/*
 * Builds an electric arc between two placed posts and keeps its sensor band, pictures, timers and
 * burn list in step with them. The constructor checks the input before it makes a body, then lays
 * out the band, the arc's picture and the posts. start() turns the arc on, from the constructor or
 * from a later update, and onBlink() then switches phases by timer. Each update copies the post
 * bodies' places to their clips, refits the band through placeBand() and marks touched burnables.
 * active_ ties these together: the picture, the sound and the burning follow it.
 */
#include "engine/light/LightingObject.h"

#include "engine/BodyTypes.h"
#include "engine/FiringDynamicObject.h"
#include "engine/GameConst.h"
#include "engine/JointTypes.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/Shape.h"
#include "platform/physics/WeldJoint.h"
#include "platform/physics/World.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

const std::array<physics::Vec2, 5> LightingObject::points = {
    {{-31, 22.5}, {-12.5, -20}, {0, -24.7}, {12.5, -20}, {31, 22.5}}};

namespace {

double length(physics::Vec2 v) {
    return std::hypot(v.x, v.y);
}

// The band's centre, direction (radians) and length between two tips; never shorter than the least.
struct Span {
    physics::Vec2 middle;
    double angle;
    double length;
};
// Tips at (0, 0) and (30, 40) give the middle (15, 20), an angle of about 0.93 and a length of 50.
// If the tips meet, atan2(0, 0) yields 0 and the length is held at 1, so the result stays usable.
Span spanOf(physics::Vec2 a, physics::Vec2 b) {
    const physics::Vec2 v{b.x - a.x, b.y - a.y};
    return {{(a.x + b.x) / 2, (a.y + b.y) / 2},
            std::atan2(v.y, v.x),
            std::max(length(v), LightingObject::MIN_BAND_LENGTH)};
}

// NaN and infinity are refused along with phases that are too short, so a phase that passes can be
// handed to a timer.
bool isPhase(double ms) {
    return std::isfinite(ms) && ms >= LightingObject::MIN_PHASE_MS;
}

} // namespace

// Turns TIP by the post's angle and adds the centre. With a quarter turn (c = 0, s = 1) a post at
// (100, 200) has its band end at (118, 200).
physics::Vec2 LightingObject::tipOf(physics::Vec2 centre, double degrees) {
    const double a = transformAngleToWorld(degrees);
    const double c = std::cos(a), s = std::sin(a);
    return {centre.x + TIP.x * c - TIP.y * s, centre.y + TIP.x * s + TIP.y * c};
}

LightingObject::LightingObject(std::string id, const std::shared_ptr<display::DisplayObject>& post1,
                               const std::shared_ptr<display::DisplayObject>& post2, double active, double passive,
                               double startDelay)
    : AttachableGameObject(std::move(id)), activeTime(active * 1000), passiveTime(passive * 1000),
      delay(startDelay * 1000) {
    // The seconds have become milliseconds by now. An active time of 0 skips the test of the
    // passive time, since no blinking follows; a negative or NaN active time fails both halves of
    // its own test and throws.
    if (!post1 || !post2) throw std::invalid_argument("LightingObject: both posts must be placed");
    // A blinking arc needs both phases: a repeating timer of no length would flip it on every tick.
    if (!(activeTime == 0 || isPhase(activeTime)) || (activeTime > 0 && !isPhase(passiveTime)))
        throw std::invalid_argument("LightingObject: a blinking arc is on and off for at least 50 ms each");
    const physics::Vec2 e1 = tipOf({post1->x(), post1->y()}, post1->rotation());
    const physics::Vec2 e2 = tipOf({post2->x(), post2->y()}, post2->rotation());
    // The negated comparison also catches NaN: a tip with a NaN coordinate makes the length NaN,
    // for which >= is false.
    if (!(length({e2.x - e1.x, e2.y - e1.y}) >= MIN_BAND_LENGTH))
        throw std::invalid_argument("LightingObject: the tips of the two posts coincide");

    // The band: a kinematic sensor between the tips.
    const Span span = spanOf(e1, e2);
    body = physics::Body::create(physics::BodyType::Kinematic, span.middle, span.angle);
    if (!body) throw std::invalid_argument("LightingObject: the posts' places are not sane numbers");
    // Must equal the length the box is built with, because placeBand() later scales the shape by
    // the ratio to this value.
    lastSize_ = span.length;
    auto band = physics::Shape::box(lastSize_, BAND_THICKNESS, {}, 0, physics::Material::glass());
    band->setSensor(true);
    body->addShape(band);
    body->addType(BodyTypes::ELECTRO);
    setObjectOf(*body, this);
    if (world) world->addBody(body);

    // The arc's picture, owned by nobody: the arc destroys it itself.
    lighting_ = std::make_shared<BitmapDrawClip>(GameDataStore::setAt(GameDataStore::electros, 1));
    addClipToLevel(lighting_, Renderer::OBJECTS);
    lighting_->setVisible(false);

    bodies_ = {makePost(*post1), makePost(*post2)};
    for (const auto& post : bodies_)
        if (world) world->addBody(post);

    clip = std::make_shared<BitmapDrawClip>(GameDataStore::setAt(GameDataStore::electros, 0),
                                            raster::BlendMode::Normal, this);
    clip->sync(post1->x(), post1->y(), post1->rotation());
    addClipToLevel(clip, Renderer::OBJECTS);
    clip2_ = std::make_shared<BitmapDrawClip>(GameDataStore::setAt(GameDataStore::electros, 0),
                                              raster::BlendMode::Normal, this);
    clip2_->sync(post2->x(), post2->y(), post2->rotation());
    addClipToLevel(clip2_, Renderer::OBJECTS);

    // start() shows lighting_, so it can run only after that clip exists. Another delay is
    // measured from startTime by updateGameObject().
    if (delay == 0) start();
    startTime = GameConst::getTimer();
    placeBand();
}

// Turns a placed display object into a static body, converting its rotation to the world's angle.
// The polygon's points are in the post's own frame, so they need no shift to where it stands.
std::shared_ptr<physics::Body> LightingObject::makePost(const display::DisplayObject& placed) const {
    auto post =
        physics::Body::create(physics::BodyType::Static, {placed.x(), placed.y()}, transformAngleToWorld(placed.rotation()));
    if (!post) throw std::invalid_argument("LightingObject: the posts' places are not sane numbers");
    post->addShape(physics::Shape::polygon({points.begin(), points.end()}, physics::Material::steel()));
    return post;
}

void LightingObject::start() {
    active_ = true;
    // With an active time of 0 no timer is made and the arc stays on.
    if (activeTime > 0) blinkTimer = startTimer(activeTime, [this] { onBlink(); }, 0);
    lighting_->setVisible(true);
    // Ends the waiting: updateGameObject() would otherwise call start() again at its next pass.
    delay = 0;
    renewSound();
}

void LightingObject::onBlink() {
    active_ = !active_;
    // The next switch is counted from this tick, a phase's length away.
    blinkTimer.stop();
    // The phases may differ in length, so each switch replaces the timer. With 2 s on and 0.5 s
    // off the ticks come after 2000 ms, then 500 ms, then 2000 ms.
    blinkTimer = startTimer(active_ ? activeTime : passiveTime, [this] { onBlink(); }, 0);
    lighting_->setVisible(active_);
    if (active_)
        renewSound();
    else
        stopSound();
}

// Does nothing in an off phase, so a renewal asked for then leaves the arc silent.
void LightingObject::renewSound() {
    if (active_) loopSound(SOUND);
}

// The list holds bare pointers that updateGameObject() reads, so an object must be taken out
// before it is freed.
void LightingObject::addFireTouch(GameObject& burnable) {
    fireTouches_.push_back(&burnable);
}

// Drops every entry equal to the pointer, so one removal undoes repeated adds; an object not in
// the list changes nothing.
void LightingObject::removeFireTouch(GameObject& burnable) {
    std::erase(fireTouches_, &burnable);
}

void LightingObject::updateGameObject() {
    // With startTime 10000 and a delay of 1500 the arc starts at the first update after 11500, and
    // that same update already burns what it touches.
    if (delay > 0 && GameConst::getTimer() - startTime > delay) start();
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        // The bodies lead and the clips follow, so a post that a joint has set moving carries its
        // picture along.
        const physics::Vec2 p = bodies_[i]->position();
        (i == 0 ? clip.get() : static_cast<CustomClip*>(clip2_.get()))
            ->sync(p.x, p.y, transformAngle(bodies_[i]->angle()));
    }
    placeBand();
    // What lies in the band catches fire at its own next update while the arc is on.
    if (!active_) return;
    for (GameObject* o : fireTouches_)
        if (auto* burnable = dynamic_cast<FiringDynamicObject*>(o); burnable && !burnable->isDestroyed() && !burnable->isFiring())
            burnable->mustBeFired = true;
}

// Refits the band and its picture to where the posts are now. The early return covers an arc whose
// posts onDestroy() has cleared.
void LightingObject::placeBand() {
    if (!body || bodies_.size() != 2) return;
    const Span span = spanOf(bodies_[0]->localToWorld(TIP), bodies_[1]->localToWorld(TIP));
    const double degrees = span.angle * GameConst::RAD_TO_DEG;
    // Only the picture's stretch is capped: a band 700 long shows it at scale 2, one 1400 long at
    // 3 instead of 4, while the sensor keeps its full length.
    lighting_->sync(span.middle.x, span.middle.y, degrees);
    if (const auto& container = lighting_->sprite())
        container->setScaleX(std::min(span.length / ART_LENGTH, MAX_ART_SCALE));
    body->setPosition(span.middle);
    body->setAngle(span.angle);
    // Scaling is relative to the present shape: from 100 to 150 the factor is 1.5 along the band,
    // its thickness unchanged. lastSize_ must be renewed with it, and the least length keeps the
    // divisor above zero.
    if (span.length != lastSize_) {
        for (const auto& shape : body->shapes())
            shape->scale(span.length / lastSize_, 1);
        lastSize_ = span.length;
    }
}

std::optional<GameObject::JointRecord> LightingObject::addJoint(physics::Vec2 anchor, std::string_view type,
                                                                 std::shared_ptr<physics::Body> otherBody,
                                                                 const JointRecord* shared) {
    // The maker's joint holds the arc already: a second one would fight it.
    if (shared || !world || bodies_.size() != 2) return std::nullopt;
    auto distance = [&anchor](const std::shared_ptr<physics::Body>& post) {
        const physics::Vec2 p = post->position();
        return length({p.x - anchor.x, p.y - anchor.y});
    };
    const std::shared_ptr<physics::Body>& post = distance(bodies_[0]) < distance(bodies_[1]) ? bodies_[0] : bodies_[1];
    const physics::Vec2 local = post->worldToLocal(anchor);
    std::shared_ptr<physics::Joint> joint;
    if (type == JointTypes::MOTOR) {
        // A motor pins the post to the world itself, so the partner is dropped and the record
        // names none.
        joint = physics::PivotJoint::create(world->staticBody(), post, anchor, local);
        otherBody.reset();
    } else if (type == JointTypes::REVOLUTE && otherBody) {
        joint = physics::PivotJoint::create(post, otherBody, local, otherBody->worldToLocal(anchor));
    } else if (type == JointTypes::WEILD && otherBody) {
        joint = physics::WeldJoint::create(post, otherBody, local, otherBody->worldToLocal(anchor),
                                           otherBody->angle() - post->angle());
    }
    // An unknown type, or a revolute or weld without a partner, ends here with the post still
    // static.
    if (!joint) return std::nullopt;
    post->setType(physics::BodyType::Dynamic);
    if (otherBody) joint->setIgnoreContacts(true);
    world->addJoint(joint);
    return JointRecord{joint, std::move(otherBody), nullptr, local};
}

// Releases what this class adds to its base: the posts, the second post's clip and the arc's
// picture. The timer's callback holds a bare `this`, so it must not tick once the arc is gone.
void LightingObject::onDestroy() {
    fireTouches_.clear();
    for (auto& post : bodies_)
        releaseBody(post);
    bodies_.clear();
    AttachableGameObject::onDestroy();
    if (clip2_) clip2_->destroy();
    if (lighting_) lighting_->destroy();
    blinkTimer.stop();
}
