#include "engine/blocks/WoodenGameBlock.h"

#include "engine/BodyTypes.h"
#include "engine/DevicePictures.h"
#include "engine/RunContext.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/StateClip.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

namespace {

constexpr int PICTURE_STATES = 4;

// The wood's number, 1 to 5, from its type; 0 for any other type.
int woodNumber(std::string_view type) {
    if (type.size() != 5 || type.substr(0, 4) != "WOOD" || type[4] < '1' || type[4] > '5') return 0;
    return type[4] - '0';
}

std::shared_ptr<physics::Shape> shapeOf(int wood) {
    const physics::Material m = physics::Material::wood();
    switch (wood) {
    case 1: return physics::Shape::box(120, 30, {}, 0, m);
    case 2: return physics::Shape::box(240, 30, {}, 0, m);
    case 3: return physics::Shape::circle(40, {}, m);
    case 4: return physics::Shape::box(65, 60, {}, 0, m);
    default: return physics::Shape::polygon({{0, -38}, {38, 38}, {-38, 38}}, m);
    }
}

int checkedWood(std::string_view type) {
    const int wood = woodNumber(type);
    if (wood == 0) throw std::invalid_argument("WoodenGameBlock: \"" + std::string(type) + "\" is no wood type");
    return wood;
}

} // namespace

bool WoodenGameBlock::isWoodType(std::string_view type) {
    return woodNumber(type) != 0;
}

WoodenGameBlock::WoodenGameBlock(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip,
                                 std::string t)
    : DestroyableFireDynamicObject(std::move(id)), type(std::move(t)),
      BURN_TIME(BASE_BURN_TIME * (type == "WOOD3" ? DISC_BURN_FACTOR : 1)),
      mustBeStatic(type == "WOOD1" || type == "WOOD2") {
    const int wood = checkedWood(type);
    // 1. A dynamic body in the type's shape; a fixed block is a sensor until it turns static.
    const double x = placedClip ? placedClip->x() : 0, y = placedClip ? placedClip->y() : 0;
    const double angle = placedClip ? placedClip->rotation() : 0;
    body = physics::Body::create(physics::BodyType::Dynamic, {x, y}, transformAngleToWorld(angle));
    if (!body) throw std::invalid_argument("WoodenGameBlock: the block's place is not a sane number");
    auto shape = shapeOf(wood);
    if (mustBeStatic) shape->setSensor(true);
    body->addShape(shape);
    // 2. Every block, fixed or not, is dynamic now and so presses buttons.
    for (int t : {BodyTypes::LEGS_PLATFORM, BodyTypes::PORTABLE, BodyTypes::BUTTON_PUSHABLE, BodyTypes::FIRE})
        body->addType(t);
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    // 4. No countdown: the block burns by the clock.
    destroyTime = -1;
    // 5. The picture, one state per frame set of the wood's entry.
    const GameDataStore::FrameSets none;
    const auto wood_ = static_cast<std::size_t>(wood - 1);
    const GameDataStore::FrameSets& sets = wood_ < GameDataStore::woods.size() ? GameDataStore::woods[wood_] : none;
    std::vector<std::shared_ptr<CustomClip>> states;
    for (int s = 0; s < PICTURE_STATES; ++s)
        states.push_back(std::make_shared<BitmapDrawClip>(DevicePictures::set(sets, static_cast<std::size_t>(s)),
                                                          raster::BlendMode::Normal, this));
    addCustomClip(std::make_shared<StateClip>(this, std::move(states)), Renderer::WOOD);
    // 6. The placed clip goes: a wooden block takes no clicks.
    if (placedClip) placedClip->removeFromParent();
    // 7.
    initData = {body->position().x, body->position().y, body->angle()};
    synchronizeSprite(body.get(), nullptr, clip.get());
}

StateClip* WoodenGameBlock::picture() const {
    return dynamic_cast<StateClip*>(clip.get());
}

void WoodenGameBlock::turnStatic() {
    mustBeStatic = false;
    for (const auto& shape : body->shapes())
        shape->setSensor(false);
    body->setPosition({initData.x, initData.y});
    body->setAngle(initData.angle);
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
    body->setType(physics::BodyType::Static);
    for (const std::shared_ptr<physics::Joint>& joint : body->joints()) {
        const std::shared_ptr<physics::Body>& other = joint->bodyA() == body ? joint->bodyB() : joint->bodyA();
        if (!other || !other->isDynamic()) removeConstraint(joint);
    }
}

bool WoodenGameBlock::pictureAtLastFrame() const {
    const StateClip* p = picture();
    // A state without frames (no art in the cache) counts as played through.
    return !p || p->frame() >= p->total() - 1;
}

void WoodenGameBlock::updateGameObject() {
    if (isDestroyed()) return;
    if (mustBeStatic && body && body->isDynamic()) turnStatic();
    DestroyableFireDynamicObject::updateGameObject();
    StateClip* p = picture();
    if (!p) return;
    if (isPreparingToBurn && pictureAtLastFrame()) {
        p->setState(PICTURE_BURN);
        isPreparingToBurn = false;
    }
    // The end of the collapse is tested before it starts, so the collapse always plays in full.
    if (isPreparingForDestruction && pictureAtLastFrame()) {
        state = MUST_BE_DESTROYED;
        isPreparingForDestruction = false;
        // Burnt away: the achievement of burnt objects counts wood, as the built-in levels hold it.
        RunContext::current().counters.burnedObjects += 1;
    }
    if (isFiring() && state == NORMAL && p->state() != PICTURE_COLLAPSE && GameConst::timers &&
        static_cast<double>(GameConst::getTimer()) - burnTime > BURN_TIME) {
        p->setState(PICTURE_COLLAPSE);
        isPreparingForDestruction = true;
    }
}

void WoodenGameBlock::fireObject() {
    if (isFiring()) return;
    DestroyableFireDynamicObject::fireObject();
    burnTime = GameConst::timers ? static_cast<double>(GameConst::getTimer()) : 0;
    if (StateClip* p = picture()) p->setState(PICTURE_IGNITE);
    isPreparingToBurn = true;
    renewSound();
}

void WoodenGameBlock::renewSound() {
    if (isFiring() || isPreparingToBurn) loopSound("FireSound", FIRE_SOUND_VOLUME);
}
