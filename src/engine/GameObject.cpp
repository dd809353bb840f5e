/*
 * Implements what game objects share: the link from a physics body to its object, joints with
 * their markers, teleporting, mouse handling, sound, timers and one-time destruction. A body's
 * user data points back to its object, and the joint and portal code uses that to reach the other
 * side. Both partners may record the same joint, so releasing a body takes its joints out of the
 * world and makes the partners drop their records. Mouse listeners hold a bare pointer to the
 * object and timer handlers may too, so both onDestroy and the destructor cut them off.
 */
#include "engine/GameObject.h"

#include "art/Library.h"
#include "engine/CursorManager.h"
#include "engine/JointTypes.h"
#include "engine/Screen.h"
#include "engine/contact/DropContact.h"
#include "engine/contact/PortalContact.h"
#include "game/display/render/DrawCustomClip.h"
#include "game/display/render/Renderer.h"
#include "game/sound/SoundData.h"
#include "game/sound/SoundManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/MotorJoint.h"
#include "platform/physics/PivotJoint.h"
#include "platform/physics/Shape.h"
#include "platform/physics/WeldJoint.h"
#include "platform/physics/World.h"
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

void setCursor(const char* state) {
    if (CursorManager::instance) CursorManager::instance->setState(state);
}

} // namespace

const GameConst::Material* GameObject::getMaterialByType(std::string_view name) {
    return GameConst::materialByName(name);
}

void GameObject::initStaticVariables(physics::World* world, display::DisplayObjectContainer* stage,
                                     int screenWidth, int screenHeight) {
    // GameConst::world and GameConst::STAGE are views of these same slots, so they change with
    // this call.
    RunContext& run = RunContext::current();
    run.world = world;
    run.stage = stage;
    SCREEN_W = screenWidth;
    SCREEN_H = screenHeight;
}

void GameObject::setScreen(Screen* screen) {
    RunContext::current().screen = screen;
}

void GameObject::setGameArray(GameObjectList* list) {
    RunContext::current().gameObjects = list;
}

double GameObject::transformAngle(double radians) {
    // fmod keeps the sign, so the result lies between -360 and 360: 3 pi gives 180 and -3 pi gives
    // -180.
    return std::fmod(radians, 2 * std::numbers::pi) * GameConst::RAD_TO_DEG;
}

double GameObject::transformAngleToWorld(double degrees) {
    return degrees * GameConst::DEG_TO_RAD;
}

display::Point GameObject::getRealSize(display::DisplayObject& object) {
    return GameConst::getRealSize(object);
}

GameObject* GameObject::objectOf(const physics::Body& body) {
    // any_cast matches the exact type, so an empty slot, or a pointer stored as a derived class,
    // reads as null. setObjectOf stores the plain GameObject pointer expected here.
    GameObject* const* object = std::any_cast<GameObject*>(&body.userData());
    return object ? *object : nullptr;
}

GameObject* GameObject::objectOf(const physics::Shape& shape) {
    std::shared_ptr<physics::Body> body = shape.body();
    return body ? objectOf(*body) : nullptr;
}

void GameObject::setObjectOf(physics::Body& body, GameObject* object) {
    body.setUserData(object);
}

GameObject::GameObject(std::string id) {
    ids.push_back(std::move(id));
}

GameObject::~GameObject() {
    // An object deleted without destroy must still withdraw its listeners and timers, whose
    // handlers could otherwise run on a dead object.
    removeMouseRoutes();
    for (sys::Timer& t : timers_)
        t.stop();
}

void GameObject::setMotorJoint(std::shared_ptr<physics::MotorJoint> joint) {
    motor = std::move(joint);
    motorSpeed = motor ? motor->rate() : 0;
}

bool GameObject::isDynamicObject() const {
    // A dynamic body that is locked against moving or turning does not count.
    return body && body->isDynamic() && body->allowsMovement() && body->allowsRotation();
}

bool GameObject::isPortable() const {
    return state == NORMAL && isDynamicObject() && !isTeleporting_;
}

bool GameObject::isDrop() const {
    return dynamic_cast<const DropContact*>(this) != nullptr;
}

void GameObject::teleport(physics::Body& portalBody) {
    // An object held by a joint, made by it or by its partner, never teleports.
    if (!jointData.empty()) return;
    GameObject* portalObject = objectOf(portalBody);
    auto* portal = dynamic_cast<PortalContact*>(portalObject);
    if (!portal) return;
    const std::int64_t now = GameConst::getTimer();
    // The cooldown belongs to the portal object, not to the mouth that was touched, so where both
    // mouths belong to one object, arriving at the other does not send the body straight back. A
    // different portal can take it at once.
    for (const TeleportRecord& r : teleportTimes)
        if (r.portal == portalObject && now - r.time < PORTAL_COOLDOWN_MS) return;
    if (!isDrop()) RunContext::current().counters.teleportCount += 1;
    // Raised now although the body moves later: isPortable is false from here on, while the step
    // is still running.
    isTeleporting_ = true;
    teleportTimes.push_back({portalObject, now});
    const physics::Vec2 exit = portal->otherMouthPosition(portalBody);
    teleportTarget_ = {exit.x, exit.y};
    const bool animated = clip != nullptr;
    if (animated) {
        const physics::Vec2 entry = portalBody.position();
        clip->playTeleportAnimation(entry.x, entry.y);
    }
    portal->playAnim();
    // The world changes once the physics step is over (a collision rule calls this inside it): only
    // then, and only for a teleport that goes ahead, the ropes let go (each rope end leaves the world
    // once) and the body leaves the world until the animation ends, or, without an animation, moves
    // to the exit at once without ever leaving it.
    auto leave = [this, animated] {
        // Between the contact and the end of the step the object may have been destroyed or the
        // teleport completed; then the ropes and the body stay as they are.
        if (isDestroyed() || !isTeleporting_) return;
        for (const auto& joint : ropeJoints)
            removeConstraint(joint);
        if (!animated) {
            teleportAtTarget();
        } else if (body && body->isInWorld()) {
            body->world()->removeBody(body);
        }
    };
    if (world) {
        world->afterStep(std::move(leave));
    } else {
        leave();
    }
}

void GameObject::teleportAtTarget() {
    if (!isTeleporting_ || isDestroyed()) return;
    // Lowered first, so a repeated call moves nothing.
    isTeleporting_ = false;
    if (!body) return;
    body->setPosition({teleportTarget_.x, teleportTarget_.y});
    // After an animated teleport the body is outside the world and returns only here, already
    // placed at the exit. Without an animation it is still inside, and only its position has
    // changed.
    if (!body->isInWorld() && world) world->addBody(body);
}

void GameObject::addCustomClip(std::shared_ptr<CustomClip> newClip, int layer) {
    clip = std::move(newClip);
    // Without a screen or renderer the clip is still kept by the object, but it is not drawn.
    addClipToLevel(clip, layer);
}

void GameObject::addClipToLevel(const std::shared_ptr<CustomClip>& c, int layer) {
    if (!c) return;
    if (Screen* screen = Screen::instance; screen && screen->waterRenderer) screen->waterRenderer->addClipAt(c, layer);
}

// The body decides the position whenever there is one; the sprite, then the clip, answer only in
// its absence, and 0 stands for none of them.
double GameObject::x() const {
    if (body) return body->position().x;
    if (sprite) return sprite->x();
    return clip ? clip->x() : 0;
}

double GameObject::y() const {
    if (body) return body->position().y;
    if (sprite) return sprite->y();
    return clip ? clip->y() : 0;
}

void GameObject::updateGameObject() {
    syncJointClips();
}

void GameObject::destroy() {
    // destroying_ covers the time before state changes: an onDestroy that leads back here returns
    // instead of tearing the object down twice.
    if (state == DESTROYED || destroying_) return;
    destroying_ = true;
    onDestroy();
    state = DESTROYED;
    destroying_ = false;
}

// The order matters. The mouse routes go while the sprite still exists, because they are
// unsubscribed through it, and releaseBody runs before jointData is cleared, because it reads the
// records to find joints that are outside the world.
void GameObject::onDestroy() {
    stopSound();
    if (sprite) {
        sprite->removeFromParent();
        removeMouseRoutes();
        sprite.reset();
    }
    if (motor) {
        removeConstraint(motor);
        motor.reset();
    }
    teleportTimes.clear();
    if (clip) {
        clip->destroy();
        clip.reset();
    }
    releaseBody();
    for (JointRecord& r : jointData)
        if (r.clip) r.clip->destroy();
    jointData.clear();
    for (sys::Timer& t : timers_)
        t.stop();
    timers_.clear();
    life_.end();
    state = DESTROYED;
}

void GameObject::releaseBody() {
    if (!body) return;
    // Besides every constraint on the body (releaseBody(body)), the recorded joints that are not in
    // the world now (a frozen block's pivots) go, so that their partners forget them too.
    std::vector<std::shared_ptr<physics::Joint>> onBody = body->joints();
    // releaseJoint passes over this object when it notifies partners, so jointData does not change
    // under the loop. Joints found in onBody are left to the call below.
    for (const JointRecord& r : jointData)
        if (r.joint && std::find(onBody.begin(), onBody.end(), r.joint) == onBody.end()) releaseJoint(r.joint);
    releaseBody(body);
}

// Takes the pointer by reference and empties it, so a second call with the same pointer does
// nothing.
void GameObject::releaseBody(std::shared_ptr<physics::Body>& b) {
    if (!b) return;
    // Every constraint on the body goes: its own joints, those its partners made to it, rope ends,
    // the drag hand. Each joint partner forgets the joint, so no record names a removed joint.
    for (const auto& joint : b->joints())
        releaseJoint(joint);
    if (world && b->isInWorld()) world->removeBody(b);
    b.reset();
}

void GameObject::releaseJoint(const std::shared_ptr<physics::Joint>& joint) {
    removeConstraint(joint);
    for (const auto& end : {joint->bodyA(), joint->bodyB()}) {
        if (!end) continue;
        // This object's own record stays for its caller to clear, and an end whose body has no
        // object is passed over.
        if (GameObject* partner = objectOf(*end); partner && partner != this) partner->forgetJoint(*joint);
    }
}

void GameObject::forgetJoint(const physics::Joint& joint) {
    auto gone = [&joint](const JointRecord& r) { return r.joint.get() == &joint; };
    // Markers are destroyed before the records go, since erasing a record merely lets go of its
    // pointer.
    for (JointRecord& r : jointData)
        if (gone(r) && r.clip) r.clip->destroy();
    std::erase_if(jointData, gone);
}

void GameObject::removeConstraint(const std::shared_ptr<physics::Joint>& joint) {
    // A joint already out of the world is skipped, so the same one may be passed again, for
    // instance once by each partner.
    if (joint && joint->isInWorld()) joint->world()->removeJoint(joint);
}

void GameObject::makeInteractive() {
    // One set of listeners at a time: a second call changes nothing until removeMouseRoutes has
    // emptied the list.
    if (!sprite || !mouseRoutes_.empty()) return;
    if (auto* s = dynamic_cast<display::Sprite*>(sprite.get())) s->setButtonMode(true);
    using display::MouseEvent;
    // Each listener id is kept with its event type because removal needs both.
    mouseRoutes_ = {
        {MouseEvent::CLICK, sprite->addEventListener(MouseEvent::CLICK, [this](display::Event& e) { onClick(&e); })},
        {MouseEvent::ROLL_OVER,
         sprite->addEventListener(MouseEvent::ROLL_OVER, [this](display::Event& e) { onRollOver(&e); })},
        {MouseEvent::ROLL_OUT,
         sprite->addEventListener(MouseEvent::ROLL_OUT, [this](display::Event& e) { onRollOut(&e); })},
        {MouseEvent::MOUSE_DOWN,
         sprite->addEventListener(MouseEvent::MOUSE_DOWN, [this](display::Event& e) { onMouseDown(&e); })},
        {MouseEvent::MOUSE_UP,
         sprite->addEventListener(MouseEvent::MOUSE_UP, [this](display::Event& e) { onMouseUp(&e); })},
    };
}

void GameObject::removeMouseRoutes() {
    if (sprite)
        for (const auto& [type, id] : mouseRoutes_)
            sprite->removeEventListener(type, id);
    mouseRoutes_.clear();
}

void GameObject::onMouseDown(display::Event*) {
    RunContext::current().counters.clickCount += 1;
    setCursor(CursorManager::FIST);
}

void GameObject::onMouseUp(display::Event*) {
    setCursor(CursorManager::GRAB);
}

void GameObject::onRollOver(display::Event*) {
    setCursor(CursorManager::GRAB);
    if (clip) clip->tint();
}

void GameObject::onRollOut(display::Event*) {
    setCursor(CursorManager::STATIC);
    if (clip) clip->untint();
}

void GameObject::onClick(display::Event*) {}

// Joins this body to otherBody at a world point or, given shared, records a joint that the partner
// has already made. The maker gets its record back, and passing that to the partner's addJoint
// lets both sides know the joint. An empty result means either that nothing was joined or that an
// existing joint was just recorded.
std::optional<GameObject::JointRecord> GameObject::addJoint(physics::Vec2 anchor, std::string_view type,
                                                             std::shared_ptr<physics::Body> otherBody,
                                                             const JointRecord* shared) {
    if (shared) {
        // The other body is the one the maker's joint holds: the maker may have joined one of its
        // further bodies (an arc's post) rather than its main one.
        if (const auto& j = shared->joint; j && body) {
            if (j->bodyA() == body && j->bodyB()) otherBody = j->bodyB();
            if (j->bodyB() == body && j->bodyA()) otherBody = j->bodyA();
        }
        // The maker's record holds the joint's one marker, so this side stores none. The anchor is
        // kept in body coordinates, or as given when there is no body.
        jointData.push_back({shared->joint, std::move(otherBody), nullptr, body ? body->worldToLocal(anchor) : anchor});
        return std::nullopt;
    }
    if (!body || !world) return std::nullopt;
    const physics::Vec2 local = body->worldToLocal(anchor);
    std::shared_ptr<physics::Joint> joint;
    bool marked = true;
    if (type == JointTypes::MOTOR) {
        // A motor pins the body to the world's static body at the anchor. It gets no marker, keeps
        // its contacts, and ignores any second body passed in.
        joint = physics::PivotJoint::create(world->staticBody(), body, anchor, local);
        otherBody.reset();
        marked = false;
    } else if (type == JointTypes::REVOLUTE && otherBody) {
        // Both local anchors come from the same world point, so the joint starts satisfied and
        // does not jerk the bodies together.
        joint = physics::PivotJoint::create(body, otherBody, local, otherBody->worldToLocal(anchor));
    } else if (type == JointTypes::WEILD && otherBody) {
        // The present difference in angle becomes the one the weld holds: bodies at 10 and 40
        // degrees stay 30 apart.
        joint = physics::WeldJoint::create(body, otherBody, local, otherBody->worldToLocal(anchor),
                                           otherBody->angle() - body->angle());
    }
    // Unknown codes, and pivots or welds without a second body, join nothing.
    if (!joint) return std::nullopt;
    // Joined bodies that overlap at the anchor would otherwise push each other apart against the
    // joint.
    if (marked) joint->setIgnoreContacts(true);
    world->addJoint(joint);
    std::shared_ptr<CustomClip> marker;
    if (marked) {
        marker = std::make_shared<DrawCustomClip>(this, art::Library::instance().create(JOINT_MARKER_ART), anchor.x,
                                                  anchor.y);
        addClipToLevel(marker, Renderer::MONSTERS);
    }
    jointData.push_back({joint, std::move(otherBody), marker, local});
    return jointData.back();
}

void GameObject::syncJointClips() {
    if (!body) return;
    for (const JointRecord& r : jointData)
        if (r.clip) {
            // The marker follows the body's turn as well as its place: local anchor (10, 0) on a
            // body at (50, 50) turned by 90 degrees puts it at (50, 60).
            const physics::Vec2 p = body->localToWorld(r.localAnchor);
            r.clip->setPos(p.x, p.y);
        }
}

void GameObject::onSoundChange(bool effectsOn) {
    if (!effectsOn) {
        stopSound();
    } else if (!soundData) {
        renewSound();
    }
}

void GameObject::loopSound(const std::string& soundClass, double volume) {
    // The old sound ends first; otherwise its handle would be overwritten and nothing here could
    // stop it.
    stopSound();
    soundData = playSound(soundClass, volume);
    // Without a sound manager the handle is null and the object stays silent.
    if (soundData) soundData->enableLoop();
}

void GameObject::stopSound() {
    if (!soundData) return;
    soundData->destroy();
    soundData.reset();
}

std::shared_ptr<SoundData> GameObject::playSound(const std::string& soundClass, double volume) {
    SoundManager* sound = SoundManager::instance();
    return sound ? sound->addFx(soundClass, volume) : nullptr;
}

sys::Timer GameObject::startTimer(double delayMs, std::function<void()> handler, int repeatCount) {
    // Timers that have ended are dropped at each start, so the list does not grow with every use.
    // Those still running are stopped by onDestroy or the destructor.
    std::erase_if(timers_, [](const sys::Timer& t) { return !t.running(); });
    timers_.push_back(GameConst::GetTimer(std::move(handler), delayMs, repeatCount));
    return timers_.back();
}
