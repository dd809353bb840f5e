/*
 * Joins a static body, a live clip and a WaterFlow into one clickable liquid source. A click
 * toggles the flow and picks the shooting or the off pose; a drop taken in adds one to the supply
 * and starts the intake pose. Each update places the flow at the muzzle, runs it, ends a pose that
 * is over and sets the gauge last, so the gauge shows the supply as this frame left it. The
 * barrel's angle and muzzle are worked out from the clips each time and not stored.
 */
#include "engine/water/Cannon.h"

#include "engine/BodyTypes.h"
#include "engine/GameConst.h"
#include "engine/Screen.h"
#include "engine/water/LiquidSourceArt.h"
#include "engine/water/WaterFlow.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <stdexcept>

namespace {

using physics::Vec2;

std::shared_ptr<physics::Shape> polygon(const std::vector<Vec2>& points) {
    auto shape = physics::Shape::polygon(points, physics::Material::steel());
    if (!shape) throw std::logic_error("Cannon: a body shape was refused");
    return shape;
}

// The first child as a movie clip, or null when there is no parent, no child, or a child of
// another kind; gauge() chains two of these lookups and relies on the null.
display::MovieClip* firstClip(const display::DisplayObjectContainer* parent) {
    if (!parent || parent->numChildren() == 0) return nullptr;
    return dynamic_cast<display::MovieClip*>(parent->getChildAt(0).get());
}

} // namespace

Cannon::Cannon(std::string id, const std::shared_ptr<display::MovieClip>& placedArt, double amount)
    : AttachableGameObject(std::move(id)), art(placedArt) {
    if (!art) throw std::invalid_argument("Cannon: no art");
    mainSprite = art->getChildByName<display::MovieClip>("main");
    if (!mainSprite) throw std::invalid_argument("Cannon: the art has no barrel \"main\"");

    // 1. The body: the mount, and the barrel with its lips and mouth turned with `main` about the
    // body's origin and moved to the pivot.
    body = physics::Body::create(physics::BodyType::Static, {art->x(), art->y()},
                                 transformAngleToWorld(art->rotation()));
    if (!body) throw std::invalid_argument("Cannon: the place is not a sane number");
    body->addShape(polygon({{-16, -23}, {9, -11.5}, {9, 11.5}, {-15, 23}}));
    auto mouth = polygon({{41.8, -12.2}, {48.5, -13.35}, {48.5, 15.6}, {41.8, 16.45}});
    // A sensor notices overlaps without pushing, so drops can enter the mouth and do not bounce
    // off it.
    mouth->setSensor(true);
    mouth->addType(BodyTypes::CANNON);
    // The shapes take the barrel's turn once, here; a later turn of `main` alone would move the
    // flow and the picture but not the shapes.
    const double barrelTurn = transformAngleToWorld(mainSprite->rotation());
    for (const auto& shape : {polygon({{-11.4, 0}, {-7.8, -11.5}, {3.7, -17}, {40.4, -16}, {41.8, -12.2},
                                       {41.8, 16.5}, {40.4, 18.85}, {3.7, 19.8}, {-7.8, 14.1}}),
                              polygon({{40.4, -16}, {48.5, -13.4}, {41.8, -12.2}}),
                              polygon({{40.4, 18.9}, {41.8, 16.45}, {48.5, 15.6}}), mouth}) {
        // The turn comes before the move, so the barrel turns about its own pivot. With no turn,
        // the mouth's x range of 41.8 to 48.5 becomes 48.8 to 55.5 on the body.
        shape->transform(barrelTurn, {PIVOT_X, 0});
        body->addShape(shape);
    }
    setObjectOf(*body, this);
    if (world) world->addBody(body);

    // 2. Into the level view.
    if (Screen* screen = Screen::instance; screen && screen->sprite) screen->sprite->addChild(art);

    // 3. The base object over the body and the art, clicked as a whole; off.
    sprite = art;
    art->setMouseChildren(false);
    makeInteractive();
    // currentState starts at 0, which is no pose, so this first call does set the frame.
    setAnimationState(OFF_STATE);

    // 4. The flow, out of the muzzle along the barrel; 5. the glow and the blink.
    const display::Point from = muzzle();
    // The art has joined the view by now, so the muzzle can be given in the level's frame.
    waterFlow = std::make_shared<WaterFlow>(*this, barrelAngle(), from.x, from.y, amount, false, 1);
    LiquidSourceArt::decorate(art);
}

Cannon::~Cannon() = default;

void Cannon::setAnimationState(int pose) {
    // Asking for the current pose again leaves its clip alone, so a stream of drops does not set
    // the intake frame anew for each one.
    if (pose == currentState) return;
    currentState = pose;
    mainSprite->gotoAndStop(pose);
}

display::MovieClip* Cannon::stateClip() const {
    return firstClip(mainSprite.get());
}

display::MovieClip* Cannon::gauge() const {
    // The gauge lies two levels down: the pose clip is the first child of `main`, and the barrel
    // clip is the first child of the pose. A pose built otherwise yields null, which showGauge
    // accepts.
    const display::MovieClip* barrel = firstClip(stateClip());
    return barrel ? barrel->getChildByName<display::MovieClip>("indicator").get() : nullptr;
}

double Cannon::barrelAngle() const {
    // The barrel is nested in the art, so the two turns add up: art at 30 and `main` at -10 give
    // 20.
    return art->rotation() + mainSprite->rotation();
}

display::Point Cannon::muzzle() const {
    // In the level's frame: the body's pose places the drops, not the view's shake.
    return art->parent() ? mainSprite->localToAncestor({MUZZLE_X, MUZZLE_Y}, *art->parent())
                         : mainSprite->localToGlobal({MUZZLE_X, MUZZLE_Y});
}

void Cannon::updateGameObject() {
    if (isDestroyed()) return;
    AttachableGameObject::updateGameObject();
    // Read after the base update and before the flow's, so that the flow works from the barrel's
    // present place.
    const display::Point from = muzzle();
    waterFlow->updatePosition(barrelAngle(), from.x, from.y);
    waterFlow->updateGameObject();
    // The supply is checked after the flow has run, so a cannon that has just shot its last goes
    // off in the same frame.
    if (currentState == SHOOT_STATE && progress() == 0) {
        setAnimationState(OFF_STATE);
        waterFlow->disable();
    }
    // The pose ends on the first update more than 300 ms after the last drop. With drops at 1000
    // and 1200, it still holds at 1500 and ends after that.
    if (currentState == IN_STATE && GameConst::getTimer() - lastInTime > IN_POSE_MS) setAnimationState(OFF_STATE);
    LiquidSourceArt::showGauge(gauge(), *waterFlow);
}

void Cannon::onClick(display::Event* event) {
    AttachableGameObject::onClick(event);
    waterFlow->changeEnabled();
    playSound("SwitchSound");
    // The pose is chosen after the toggle, from the flow's new state; with an empty supply the
    // cannon stays in the off pose. A click also cuts the intake pose short.
    setAnimationState(waterFlow->isEnabled && progress() > 0 ? SHOOT_STATE : OFF_STATE);
}

void Cannon::tryAddWater(GameObject& drop) {
    // A shooting cannon refuses drops and leaves them untouched, so its own stream is not
    // swallowed as it leaves.
    if (currentState == SHOOT_STATE) return;
    // The drop is only marked here and not destroyed on the spot; one drop is worth one unit of
    // supply.
    drop.state = MUST_BE_DESTROYED;
    waterFlow->waterLeft += 1;
    setAnimationState(IN_STATE);
    lastInTime = GameConst::getTimer();
}

const GameObject* Cannon::flow() const {
    return waterFlow.get();
}

double Cannon::progress() const {
    return waterFlow->progress();
}

double Cannon::waterLeft() const {
    return waterFlow->waterLeft;
}

void Cannon::onRollOver(display::Event* event) {
    AttachableGameObject::onRollOver(event);
    LiquidSourceArt::highlight(art);
}

void Cannon::onRollOut(display::Event* event) {
    AttachableGameObject::onRollOut(event);
    LiquidSourceArt::unhighlight(*art);
}

void Cannon::onSoundChange(bool effectsOn) {
    AttachableGameObject::onSoundChange(effectsOn);
    waterFlow->onSoundChange(effectsOn);
}

void Cannon::onDestroy() {
    AttachableGameObject::onDestroy();
    // The flow is the cannon's own object and has to be ended together with it.
    waterFlow->destroy();
}
