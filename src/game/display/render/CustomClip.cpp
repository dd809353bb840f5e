/*
 * Holds what the clip variants share: drawing the child tree, the teleport, the blink and
 * destruction. Each clip adds its own position to the offset it hands down, so a child's position
 * is relative to its parent. A teleport glides the position and then jumps to the owner's target;
 * variants that add a growth, such as BitmapDrawClip, call trueEndTeleport when it is over.
 */
#include "game/display/render/CustomClip.h"

#include "engine/RunContext.h"
#include "game/display/render/ClipOwner.h"
#include "game/display/render/StateClip.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/TimelineDef.h"
#include "platform/tween/TweenEngine.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// The blink: a step of 0.2 s; the tint takes 2 steps, its removal 1 step after a delay of 1.1 steps.
constexpr double BLINK_STEP = 0.2;
constexpr int BLINK_COUNT = 5;

} // namespace

CustomClip::CustomClip(ClipOwner* object, double playSpeed) : object_(object), playSpeed_(playSpeed) {
    // NaN or infinity would spread into the frame counter, and converting such a value to int is
    // undefined.
    if (!std::isfinite(playSpeed)) throw std::invalid_argument("CustomClip: the play speed must be finite");
}

CustomClip::~CustomClip() = default;

const raster::ColorTransform& CustomClip::overTransform() {
    // White stays at 255 x 0.75 + 63.75 = 255 and black rises to 63.75, so no colour channel
    // leaves its range.
    static const raster::ColorTransform over{0.75, 0.75, 0.75, 1, 63.75, 63.75, 63.75, 0};
    return over;
}

tween::TweenEngine* CustomClip::tweenEngine() {
    return RunContext::current().tweens;
}

tween::TweenEngine& CustomClip::requireEngine(const char* what) {
    tween::TweenEngine* engine = tweenEngine();
    if (!engine) throw std::logic_error(std::string(what) + ": the run has no tween engine");
    return *engine;
}

void CustomClip::blinkSprite(const std::shared_ptr<display::DisplayObject>& displayObject) {
    if (!displayObject) return;
    auto& engine = requireEngine("blinkSprite");
    tween::TimelineDef pulses;
    for (int i = 0; i < BLINK_COUNT; ++i) {
        tween::DisplayTween tint(displayObject, 2 * BLINK_STEP);
        tint.tint(0xFFFFFF).ease(tween::Ease::LINEAR);
        tween::DisplayTween removal(displayObject, BLINK_STEP);
        removal.removeTint().delay(1.1 * BLINK_STEP).ease(tween::Ease::LINEAR);
        // Both tweens of a group start together, so a pulse lasts until the later one ends: 0.22 +
        // 0.2 = 0.42 s, and five pulses make 2.1 s. The removal sets in while the 0.4 s tint is
        // still running.
        pulses.group({tint, removal});
    }
    engine.start(std::move(pulses));
}

void CustomClip::sync(double x, double y, double /*angle*/) {
    setPos(x, y);
}

void CustomClip::onAnimationEnd() {
    // Stopping comes before the parent is told, so a parent that restarts the clip in its handler
    // is not overruled.
    if (stopAfterEnd_) stop();
    if (parent_) parent_->onChildAnimationEnd(*this);
}

void CustomClip::setPos(double x, double y) {
    x_ = x;
    y_ = y;
}

void CustomClip::addChild(std::shared_ptr<CustomClip> child) {
    if (!child) throw std::invalid_argument("CustomClip::addChild: the child is null");
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void CustomClip::render(raster::Bitmap& buffer, double offX, double offY) {
    renderChildren(buffer, offX, offY);
}

bool CustomClip::isDead() const {
    return isDestroyed_ || (object_ && object_->isDestroyed());
}

void CustomClip::renderChildren(raster::Bitmap& buffer, double offX, double offY) {
    const double ox = x_ + offX, oy = y_ + offY;
    // Compacts the list in place while drawing; indices stay valid if a child adds a sibling.
    std::size_t kept = 0;
    // The size is read again on each turn, so a child added during the pass is drawn in the same
    // pass.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->isDead()) {
            children_[i]->destroy();
            continue;
        }
        children_[i]->render(buffer, ox, oy);
        // Survivors move down in order: with A, a dead B and C, C goes from index 2 to 1 and the
        // resize cuts the tail.
        if (kept != i) children_[kept] = std::move(children_[i]);
        ++kept;
    }
    children_.resize(kept);
}

void CustomClip::playTeleportAnimation(double x, double y) {
    if (isDestroyed_ || !object_) return;
    auto& engine = requireEngine("playTeleportAnimation");
    // The lambdas hold a plain this, so the tween is bound to tweenTarget, the key by which
    // destroy ends it.
    engine.start(tween::TweenDef(tweenTarget(), ClipOwner::TELEPORT_TIME)
                     .to([this] { return x_; }, [this](double v) { x_ = v; }, x)
                     .to([this] { return y_; }, [this](double v) { y_ = v; }, y)
                     .onComplete([this] { endTeleport(); }));
}

void CustomClip::endTeleport() {
    if (isDestroyed_ || !object_) return;
    const display::Point target = object_->teleportTarget();
    setPos(target.x, target.y);
}

void CustomClip::trueEndTeleport() {
    if (auto* state = dynamic_cast<StateClip*>(parent_)) {
        state->trueEndTeleport();
        return;
    }
    if (object_) object_->teleportAtTarget();
}

void CustomClip::play() {
    isPlaying_ = true;
}

void CustomClip::stop() {
    isPlaying_ = false;
}

void CustomClip::stopAt(int /*frame*/) {
    isPlaying_ = false;
}

void CustomClip::playFrom(int /*frame*/) {
    isPlaying_ = true;
}

void CustomClip::destroy() {
    if (isDestroyed_) return;
    if (tween::TweenEngine* engine = tweenEngine()) engine->killTweensOf(tweenTarget());
    // Set before the children are destroyed, so a call that comes back to this clip meanwhile
    // returns at once.
    isDestroyed_ = true;
    for (auto& c : children_)
        c->destroy();
    children_.clear();
}
