/*
 * Draws a display object it shares with others and, if that object is a MovieClip, keeps its
 * timeline on the clip's own frame counter. A render draws first and, while playing, steps the
 * counter and passes the new frame to the timeline. Play, stop and frame jumps change the base
 * state and then repeat the change on the timeline. The object is held for the clip's whole life,
 * so the methods use it without a null test.
 */
#include "game/display/render/DrawCustomClip.h"

#include "game/display/render/ClipOwner.h"
#include "game/display/render/SpriteDraw.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <stdexcept>

DrawCustomClip::DrawCustomClip(ClipOwner* object, std::shared_ptr<display::DisplayObject> sprite, double x,
                               double y, double scaleX, double scaleY, double rotation)
    : CustomClip(object), sprite_(std::move(sprite)) {
    if (!sprite_) throw std::invalid_argument("DrawCustomClip: the display object is null");
    // A plain pointer is enough, because sprite_ keeps the object alive as long as the clip.
    timeline_ = dynamic_cast<display::MovieClip*>(sprite_.get());
    setPos(x, y);
    sprite_->setScaleX(scaleX);
    sprite_->setScaleY(scaleY);
    sprite_->setRotation(rotation);
    realFrame_ = 1;
    // A live object always shows at least one frame; a count of 0 would make the end loop spin.
    totalFrames_ = timeline_ ? std::max(1, timeline_->totalFrames()) : 1;
}

DrawCustomClip::~DrawCustomClip() {
    // The object can outlive this clip, and the growth tween's handler holds a plain this, so the
    // tweens are ended here even if destroy was never called.
    if (auto* engine = tweenEngine()) engine->killTweensOf(sprite_);
}

void DrawCustomClip::sync(double x, double y, double angle) {
    setPos(x, y);
    sprite_->setRotation(angle);
}

void DrawCustomClip::blink() {
    blinkSprite(sprite_);
}

void DrawCustomClip::tint() {
    // Only colour tweens (a blink) give way: a teleport's shrink and turn must run on to its arrival.
    if (auto* engine = tweenEngine()) engine->killTintsOf(sprite_);
    sprite_->setColorTransform(overTransform());
}

void DrawCustomClip::untint() {
    sprite_->setColorTransform({});
}

int DrawCustomClip::clampFrame(int frame) const {
    // Frames out of range stick to the nearest end instead of wrapping: with 4 frames, 0 gives 1
    // and 9 gives 4. The bounds are valid because totalFrames_ is at least 1.
    return std::clamp(frame, 1, totalFrames_);
}

void DrawCustomClip::stepFrame() {
    realFrame_ += playSpeed();
    // The constructor leaves the play speed at its default of 1. With 12 frames, 12 steps to 13,
    // signals the end and returns to 1 when looping, or stays on 12 with stopAfterEnd.
    while (int(realFrame_) > totalFrames_) {
        onAnimationEnd();
        if (stopAfterEnd()) {
            if (timeline_) timeline_->gotoAndStop(totalFrames_);
            currentFrame_ = totalFrames_;
            realFrame_ = totalFrames_;
        } else if (isPlaying_) {
            realFrame_ -= totalFrames_;
        } else {
            // The end handler can stop the clip without stopAfterEnd; holding the last frame then
            // also ends the loop.
            realFrame_ = totalFrames_;
        }
    }
    currentFrame_ = int(realFrame_);
    if (!timeline_) return;
    if (isPlaying_)
        timeline_->gotoAndPlay(currentFrame_);
    else
        timeline_->gotoAndStop(currentFrame_);
}

void DrawCustomClip::render(raster::Bitmap& buffer, double offX, double offY) {
    // The object is still there after destroy, so the destroyed state has to be tested or it would
    // go on being drawn.
    if (!visible() || isDestroyed()) return;
    SpriteDraw::draw(buffer, *sprite_, x() + offX, y() + offY, blendMode_, false);
    if (isPlaying_) stepFrame();
    renderChildren(buffer, offX, offY);
}

void DrawCustomClip::playTeleportAnimation(double x, double y) {
    if (isDestroyed() || !object()) return;
    CustomClip::playTeleportAnimation(x, y);
    requireEngine("playTeleportAnimation")
        .start(tween::DisplayTween(sprite_, ClipOwner::TELEPORT_TIME).scale(0).rotation(rotation_ + 360));
}

void DrawCustomClip::endTeleport() {
    if (isDestroyed() || !object()) return;
    // The jump to the exit comes first, so the object grows there, and the owner hears of the end
    // when the growth completes.
    CustomClip::endTeleport();
    requireEngine("endTeleport")
        .start(tween::DisplayTween(sprite_, ClipOwner::TELEPORT_TIME)
                   .scale(1)
                   .rotation(rotation_ + 360)
                   .onComplete([this] { trueEndTeleport(); }));
}

void DrawCustomClip::play() {
    CustomClip::play();
    if (timeline_) timeline_->play();
}

void DrawCustomClip::stop() {
    CustomClip::stop();
    if (timeline_) timeline_->stop();
}

void DrawCustomClip::stopAt(int frame) {
    CustomClip::stopAt(frame);
    // The counter follows the live object, so the next render carries on from there.
    currentFrame_ = clampFrame(frame);
    realFrame_ = currentFrame_;
    if (timeline_) timeline_->gotoAndStop(currentFrame_);
}

void DrawCustomClip::playFrom(int frame) {
    CustomClip::playFrom(frame);
    currentFrame_ = clampFrame(frame);
    realFrame_ = currentFrame_;
    if (timeline_) timeline_->gotoAndPlay(currentFrame_);
}

void DrawCustomClip::destroy() {
    if (isDestroyed()) return;
    if (auto* engine = tweenEngine()) engine->killTweensOf(sprite_);
    CustomClip::destroy();
}
