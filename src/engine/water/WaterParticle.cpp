/*
 * Carries one drop from its launch to its end. The constructor makes the body, joins the flow's
 * list and gives the launch impulse; after that updateGameObject drives burning, the pull of
 * hungry monsters and the flight of an eaten drop. An ending is requested by setting state to
 * MUST_BE_DESTROYED, and onDestroy or the destructor takes the drop off its flow's list. Once
 * moveToMouth has run, mouthPos and not the body says where the drop is shown.
 */
#include "engine/water/WaterParticle.h"

#include "engine/BodyTypes.h"
#include "engine/GameConst.h"
#include "engine/contact/CannonContact.h"
#include "engine/contact/MonsterContact.h"
#include "engine/level/Level.h"
#include "engine/water/WaterFlow.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"
#include "platform/system/Random.h"
#include "platform/tween/TweenDef.h"
#include "platform/tween/TweenEngine.h"

namespace {

std::shared_ptr<physics::Body> dropBody(double x, double y) {
    auto body = physics::Body::create(physics::BodyType::Dynamic, {x, y});
    // A refused place leaves the drop without a body, which is why the methods below test body
    // before using it.
    if (!body) return nullptr;
    physics::Material material;
    material.elasticity = 0.2;
    material.dynamicFriction = 0;
    material.staticFriction = 0;
    material.density = 0.01;
    auto circle = physics::Shape::circle(WaterParticle::SIZE / 2, {}, material);
    circle->setFilter(WaterParticle::FILTER_GROUP, WaterParticle::FILTER_MASK);
    body->addShape(circle);
    body->addType(BodyTypes::LIQUID);
    body->addType(BodyTypes::FIELDABLE);
    body->addType(BodyTypes::PORTABLE);
    return body;
}

int firstFrame(const WaterFlow* flow) {
    // Tested first because the next line reads the flow's owner. An owner that is not a
    // CannonContact gets the professor's starting age.
    if (!flow) return WaterParticle::FIRST_FRAME_PLACED;
    return dynamic_cast<const CannonContact*>(&flow->owner) ? WaterParticle::FIRST_FRAME_CANNON
                                                            : WaterParticle::FIRST_FRAME_PROFESSOR;
}

} // namespace

WaterParticle::WaterParticle(double x, double y, physics::Vec2 direction, WaterFlow* flow)
    : DestroyableFireDynamicObject("", dropBody(x, y)), frame(firstFrame(flow)), flow_(flow) {
    destroyTime = DROP_DESTROY_TIME;
    fireTime = DROP_FIRE_TIME;
    // Done before the early return below, so a drop without a body is listed too. A flow already
    // destroyed answers by clearing flow_ at once.
    if (flow_) flow_->addParticle(*this);
    if (GameConst::timers) startTime = GameConst::getTimer();
    if (!body) return;
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    if (direction.x != 0 || direction.y != 0) {
        // A launch a little off the flow's aim, so that a stream does not stack drops exactly.
        const double u = GameConst::random ? GameConst::random->nextDouble() : 0.5;
        // Maps u from 0..1 to -1..1 and scales it by the spread of about 0.083 degrees: u = 0.75
        // turns the launch by about 0.041 degrees, and the fallback 0.5 does not turn it at all.
        const double turn = (2 * u - 1) * LAUNCH_SPREAD * GameConst::DEG_TO_RAD;
        body->applyImpulse((direction * Level::TIME_STEP).rotated(turn));
    }
}

WaterParticle::~WaterParticle() {
    // Covers a drop freed without passing through onDestroy, which would otherwise leave a
    // dangling pointer in the flow's list. After onDestroy flow_ is already null and nothing
    // happens here.
    if (flow_) flow_->removeParticle(*this);
}

bool WaterParticle::isPortable() const {
    return !isFiring() && DestroyableFireDynamicObject::isPortable();
}

void WaterParticle::fireObject() {
    // Counted before the base call, while isFiring() can still tell a fresh ignition from a
    // repeated one.
    if (!isFiring()) RunContext::current().counters.waterBurned += 1;
    DestroyableFireDynamicObject::fireObject();
}

const GameObject* WaterParticle::flow() const {
    return flow_;
}

std::int64_t WaterParticle::getLiveTime() const {
    return GameConst::getTimer() - startTime;
}

void WaterParticle::expand() {
    if (isExpanded) return;
    isExpanded = true;
    if (body) body->addType(BodyTypes::FIRE_LIQUID);
}

bool WaterParticle::checkPosition() const {
    if (!body) return false;
    const physics::Vec2 p = body->position();
    // The bounds themselves are still inside: a centre at x = 710 stays, one at 710.5 goes.
    return p.x < MIN_X || p.x > MAX_X || p.y < MIN_Y || p.y > MAX_Y;
}

void WaterParticle::updateGameObject() {
    ++frame;
    // An eaten drop keeps its body (its last place stays readable) but leaves the world, once.
    if (isMovingToMouth_ && body && body->isInWorld() && world) world->removeBody(body);
    DestroyableFireDynamicObject::updateGameObject();
    if (isMovingToMouth_ && clip) {
        // The clip follows mouthPos, which the tween moves; the body is out of the world and stays
        // where the drop was eaten.
        clip->setPos(mouthPos.x, mouthPos.y);
        if (clip->currentFrame() == clip->totalFrames() - 1) {
            clip->stop();
            state = MUST_BE_DESTROYED;
        }
    }
    // FIRE_LIQUID is added here and not in fireObject, so a drop set alight between updates gets
    // the type at its next one. Coming after the base update, this also catches a drop that
    // ignited during it.
    if (isFiring() && !isExpanded) expand();
    if (checkPosition()) state = MUST_BE_DESTROYED;
    // Comes last because it reads the state that the checks above may just have set.
    if (!isFiring() && !isMovingToMouth_ && state != MUST_BE_DESTROYED) pullTowardsHungryMonsters();
}

void WaterParticle::pullTowardsHungryMonsters() {
    Level* current = Level::instance;
    if (!current || !body || !body->isInWorld()) return;
    const physics::Vec2 at = body->position();
    for (GameObject* m : current->monsters) {
        auto* monster = dynamic_cast<MonsterContact*>(m);
        if (!monster || !m->body || !monster->isHungry()) continue;
        const physics::Vec2 d = m->body->position() - at;
        const double distance = d.length();
        // A drop exactly on the monster's centre has no direction to be pulled in: it is not pulled.
        if (distance > PULL_REACH || distance <= 0) continue;
        // Dividing by the distance makes the pull equally strong anywhere in reach: for d = (30,
        // 40) the distance is 50 and the impulse (0.018, 0.024), of length 0.03. The pulls of
        // several hungry monsters add up.
        body->applyImpulse(d * (PULL / distance));
    }
}

void WaterParticle::moveToMouth(GameObject& monster) {
    if (isMovingToMouth_ || isDestroyed()) return;
    // Set at once, while the body stays in the world until the next update; a second monster
    // touching the drop before then is turned away by the test above.
    isMovingToMouth_ = true;
    if (body) mouthPos = body->position();
    if (const GameDataStore::FrameSet& set = GameDataStore::separateParticle; set && !set->isEmpty()) {
        auto flight = std::make_shared<BitmapDrawClip>(set, raster::BlendMode::Normal, this);
        flight->setStopAfterEnd(true);
        addCustomClip(flight, Renderer::MONSTERS);
        flight->setPos(mouthPos.x, mouthPos.y);
    } else {
        // Without the flight's picture there is nothing to watch: the drop goes at its next update.
        state = MUST_BE_DESTROYED;
    }
    const double turn = monster.body ? monster.body->angle() : 0;
    // Turning the offset by the monster's angle keeps the target on the same part of a tilted
    // monster. Draws of 10 and 2 give (-20, 2) before the turn. The target is worked out once, so
    // the flight does not follow a monster that moves.
    const physics::Vec2 offset =
        physics::Vec2{-30.0 + GameConst::getInt(60), double(GameConst::getInt(5))}.rotated(turn);
    const physics::Vec2 target = physics::Vec2{monster.x(), monster.y()} + offset;
    tween::TweenEngine* engine = RunContext::current().tweens;
    // With no tween engine the drop jumps straight to its target. The flight's end does not depend
    // on the tween either way: updateGameObject ends it by the clip's frame.
    if (!engine) {
        mouthPos = target;
        return;
    }
    // The tween drives this drop's fields: it ends when the drop is destroyed.
    engine->start(tween::TweenDef(tweenTarget(), MOUTH_FLIGHT_TIME)
                      .to([this] { return mouthPos.x; }, [this](double v) { mouthPos.x = v; }, target.x)
                      .to([this] { return mouthPos.y; }, [this](double v) { mouthPos.y = v; }, target.y));
}

void WaterParticle::onDestroy() {
    DestroyableFireDynamicObject::onDestroy();
    // A drop pushed out by the flow's limit arrives here with flow_ already null, so it leaves the
    // list alone.
    if (flow_) flow_->removeParticle(*this);
}
