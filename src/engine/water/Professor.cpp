#include "engine/water/Professor.h"

#include "art/Library.h"
#include "engine/BodyTypes.h"
#include "engine/Screen.h"
#include "engine/water/LiquidSourceArt.h"
#include "engine/water/WaterFlow.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

constexpr const char* SPRITE_CLASSES[Professor::LOOKS] = {"Professor1Sprite", "Professor2Sprite", "Professor3Sprite",
                                                          "Professor4Sprite"};
constexpr double HEAD_X = -6, HEAD_Y = -17;
constexpr double HEAD_RADIUS = 14, HELMET_RADIUS = 19;
// The body's children before the helmet: legs, coat, head and face; the flying poses add the jets.
constexpr int HELMET_CHILD = 4, FLYING_HELMET_CHILD = 5;

display::MovieClip* clipAt(const display::DisplayObjectContainer* parent, int index) {
    if (!parent || index >= parent->numChildren()) return nullptr;
    return dynamic_cast<display::MovieClip*>(parent->getChildAt(index).get());
}
display::MovieClip* clipNamed(const display::DisplayObjectContainer* parent, const char* name) {
    return parent ? parent->getChildByName<display::MovieClip>(name).get() : nullptr;
}

// A polygon of the body, mirrored in x for a professor facing left.
std::shared_ptr<physics::Shape> polygon(std::vector<physics::Vec2> points, int facing) {
    for (physics::Vec2& p : points)
        p.x *= facing;
    auto shape = physics::Shape::polygon(points, physics::Material::steel());
    if (!shape) throw std::logic_error("Professor: a body shape was refused");
    return shape;
}

} // namespace

const char* Professor::spriteClass(int look) {
    return SPRITE_CLASSES[look];
}

Professor::Professor(std::string id, double x, double y, double handAngle, double amount, int look, bool helmet,
                     int facing, bool fire)
    : DynamicGameObject(std::move(id)), hasHelmet(helmet), handRotation(handAngle), isFire(fire) {
    if (look < 0 || look >= LOOKS) throw std::invalid_argument("Professor: look " + std::to_string(look) + " outside 0..3");
    facing = facing < 0 ? -1 : 1;

    // 1. The art of the look, at its place in the level view.
    art = art::Library::instance().createClip(spriteClass(look));
    art->setX(x);
    art->setY(y);
    art->setScaleX(facing);
    if (Screen* screen = Screen::instance; screen && screen->sprite) screen->sprite->addChild(art);

    // 2. The body: it stands where it is put, and things land on it.
    body = physics::Body::create(physics::BodyType::Dynamic, {x, y});
    if (!body) throw std::invalid_argument("Professor: the place is not a sane number");
    auto legs = polygon({{-30, 40}, {-26, 31}, {17, 31}, {19, 40}}, facing);
    legs->setSensor(true);
    legs->addType(BodyTypes::PROFESSOR_LEGS);
    body->addShape(legs);
    body->addShape(polygon({{-26, 31}, {-30, 9}, {-23, -2}, {8, -1}, {13, 31}}, facing));
    body->addShape(physics::Shape::circle(hasHelmet ? HELMET_RADIUS : HEAD_RADIUS, {HEAD_X * facing, HEAD_Y},
                                          physics::Material::steel()));
    body->setAllowMovement(false);
    body->setAllowRotation(false);
    setObjectOf(*body, this);
    if (world) world->addBody(body);

    // 3, 4. The glow; the base object over the body and the art; standing.
    sprite = art;
    setAnimationState(STAY_STATE);

    // 5. The flow: from the professor's place until the nozzle is known, after the first update.
    flow = std::make_shared<WaterFlow>(*this, handRotation - FLOW_TILT, x, y, amount, isFire, facing);

    // 6. Clicked as a whole, and marked as clickable.
    art->setMouseChildren(false);
    makeInteractive();
    LiquidSourceArt::decorate(art);
}

Professor::~Professor() = default;

void Professor::setAnimationState(int pose) {
    if (pose == currentState) return;
    currentState = pose;
    art->gotoAndStop(pose);
    // A pose shows its own arms: turned at once, so the nozzle read in this update is where the gun
    // points, not where an unturned arm would hold it.
    poseArms();
}

display::MovieClip* Professor::stateClip() const {
    return clipAt(art.get(), 0);
}

display::MovieClip* Professor::nozzle() const {
    return clipAt(clipNamed(clipNamed(stateClip(), "rhand"), "hand"), 0);
}

display::MovieClip* Professor::gauge() const {
    return clipAt(nozzle(), 0);
}

bool Professor::bodyAtEnd() const {
    const display::MovieClip* b = clipNamed(stateClip(), "body");
    return b && b->currentFrame() == b->totalFrames();
}

void Professor::updateGameObject() {
    if (isDestroyed()) return;
    DynamicGameObject::updateGameObject();
    flow->updateGameObject();
    applyPoseRules();
    // The nozzle as the hand stood at the last update, in the level's frame: the body's pose, not
    // the view's shake, places the liquid.
    display::Point from{body->position().x, body->position().y};
    if (display::MovieClip* n = nozzle()) {
        from = art->parent() ? n->localToAncestor({NOZZLE_X, NOZZLE_Y}, *art->parent())
                             : n->localToGlobal({NOZZLE_X, NOZZLE_Y});
        n->gotoAndStop(isFire ? 2 : 1);
    }
    LiquidSourceArt::showGauge(gauge(), *flow);
    flow->setPos(from.x, from.y);
    poseArms();
    std::erase_if(legTouches, [](GameObject* o) { return o->isDestroyed(); });
}

void Professor::applyPoseRules() {
    const bool flying = isFlying();
    if (currentState == PREPARE_STATE && bodyAtEnd()) setAnimationState(SHOOT_STATE);
    if ((currentState == SHOOT_STATE || currentState == PREPARE_STATE || currentState == FLY_SHOOT) &&
        flow->progress() == 0) {
        setAnimationState(flying ? FLY_STAY : BACK_STATE);
        flow->disable();
    }
    if (currentState == BACK_STATE && bodyAtEnd()) setAnimationState(STAY_STATE);
    if (currentState == STAY_STATE && flying) setAnimationState(FLY_STAY);
    if (currentState == SHOOT_STATE && flying) setAnimationState(FLY_SHOOT);
    if (currentState == FLY_SHOOT && !flying) setAnimationState(SHOOT_STATE);
    if (currentState == FLY_STAY && !flying) setAnimationState(STAY_STATE);
}

void Professor::poseArms() {
    display::MovieClip* pose = stateClip();
    if (!pose) return;
    const bool flyingPose = currentState == FLY_STAY || currentState == FLY_SHOOT;
    if (display::MovieClip* b = clipNamed(pose, "body")) {
        const int helmet = flyingPose ? FLYING_HELMET_CHILD : HELMET_CHILD;
        if (helmet < b->numChildren()) b->getChildAt(helmet)->setVisible(hasHelmet);
    }
    if (auto* rhand = clipNamed(pose, "rhand")) rhand->setRotation(handRotation);
    if (auto* lhand = clipNamed(pose, "lhand")) lhand->setRotation(BACK_ARM_TURN * handRotation);
}

void Professor::onClick(display::Event* event) {
    DynamicGameObject::onClick(event);
    flow->changeEnabled();
    playSound("SwitchSound");
    const bool pours = flow->isEnabled && flow->progress() > 0;
    if (pours)
        setAnimationState(isFlying() ? FLY_SHOOT : PREPARE_STATE);
    else
        setAnimationState(isFlying() ? FLY_STAY : BACK_STATE);
}

void Professor::onRollOver(display::Event* event) {
    DynamicGameObject::onRollOver(event);
    LiquidSourceArt::highlight(art);
}

void Professor::onRollOut(display::Event* event) {
    DynamicGameObject::onRollOut(event);
    LiquidSourceArt::unhighlight(*art);
}

void Professor::onSoundChange(bool effectsOn) {
    DynamicGameObject::onSoundChange(effectsOn);
    flow->onSoundChange(effectsOn);
}

void Professor::addLegPlatform(GameObject& platform) {
    if (std::find(legTouches.begin(), legTouches.end(), &platform) == legTouches.end()) legTouches.push_back(&platform);
}

void Professor::removeLegTouch(GameObject& platform) {
    std::erase(legTouches, &platform);
}

double Professor::waterLeft() const {
    return flow->waterLeft;
}

void Professor::onDestroy() {
    DynamicGameObject::onDestroy();
    flow->destroy();
}
