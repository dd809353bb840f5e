/*
 * Draws frames of a shared frame set through a sprite holding one bitmap, so rotation, scale and
 * colour set on the sprite reach the buffer. A render puts the current frame into the bitmap,
 * draws the sprite and then advances the counter for the next render. In a teleport the base class
 * moves the position while this class shrinks and turns the sprite, and the growth that follows
 * reports the end when it completes.
 */
#include "game/display/render/BitmapDrawClip.h"

#include "game/display/render/ClipOwner.h"
#include "game/display/render/SpriteDraw.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/TweenEngine.h"

#include <cmath>

BitmapDrawClip::BitmapDrawClip(std::shared_ptr<const BitmapdataFrameSet> frameSet,
                               raster::BlendMode blendMode, ClipOwner* object, double playSpeed)
    : BitmapdataCustomClip(std::move(frameSet), object, playSpeed),
      sprite_(std::make_shared<display::Sprite>()), bitmap_(std::make_shared<display::Bitmap>(nullptr, true)),
      blendMode_(blendMode) {
    sprite_->addChild(bitmap_);
}

BitmapDrawClip::~BitmapDrawClip() {
    // The growth tween calls back into this clip: it must not outlive it.
    if (auto* engine = tweenEngine(); engine && sprite_) engine->killTweensOf(sprite_);
}

void BitmapDrawClip::sync(double x, double y, double angle) {
    setPos(x, y);
    if (sprite_) sprite_->setRotation(angle);
}

void BitmapDrawClip::blink() {
    if (sprite_) blinkSprite(sprite_);
}

void BitmapDrawClip::tint() {
    if (!sprite_) return;
    // Only colour tweens (a blink) give way: a teleport's shrink and turn must run on to its arrival.
    if (auto* engine = tweenEngine()) engine->killTintsOf(sprite_);
    sprite_->setColorTransform(overTransform());
}

void BitmapDrawClip::untint() {
    if (sprite_) sprite_->setColorTransform({});
}

void BitmapDrawClip::showFrame() {
    const auto& frame = frameSet_->getFramePtr(currentFrame_);
    if (bitmap_->bitmapData() != frame) bitmap_->setBitmapData(frame);
    const raster::IntPoint s = frameSet_->getShift(currentFrame_);
    bitmap_->setX(s.x);
    bitmap_->setY(s.y);
}

void BitmapDrawClip::stepFrame() {
    if (totalFrames_ <= 0) return;
    // playFrom writes both counters, so the test below sees the new frame. With 10 frames at speed
    // 1, frame 8 steps to 9 and signals the end, and frame 9 steps to fmod(10, 10) = 0.
    playFrom(int(std::fmod(realFrame_ + playSpeed(), double(totalFrames_))));
    if (isPlaying_ && currentFrame_ == totalFrames_ - 1) onAnimationEnd();
}

void BitmapDrawClip::render(raster::Bitmap& buffer, double offX, double offY) {
    // A hidden clip neither advances nor draws its children, unlike the base class, which still
    // renders the children.
    if (!visible() || !sprite_) return;
    if (frameSet_ && !frameSet_->isEmpty()) {
        showFrame();
        SpriteDraw::draw(buffer, *sprite_, x() + offX, y() + offY, blendMode_, true);
    }
    if (isPlaying_) stepFrame();
    renderChildren(buffer, offX, offY);
}

void BitmapDrawClip::playTeleportAnimation(double x, double y) {
    if (isDestroyed() || !object()) return;
    // The glide lasts as long as the shrink, and its completion calls the virtual endTeleport, so
    // the shrink needs no handler of its own.
    BitmapdataCustomClip::playTeleportAnimation(x, y);
    requireEngine("playTeleportAnimation")
        .start(tween::DisplayTween(sprite_, ClipOwner::TELEPORT_TIME).scale(0).rotation(rotation_ + 360));
}

void BitmapDrawClip::endTeleport() {
    if (isDestroyed() || !object()) return;
    // Moves the clip to the exit before the growth starts, so the sprite reappears there.
    BitmapdataCustomClip::endTeleport();
    if (!sprite_) return;
    requireEngine("endTeleport")
        .start(tween::DisplayTween(sprite_, ClipOwner::TELEPORT_TIME)
                   .scale(1)
                   .rotation(rotation_ + 360)
                   .onComplete([this] { trueEndTeleport(); }));
}

void BitmapDrawClip::destroy() {
    if (isDestroyed()) return;
    // The sprite is the key by which its tweens are found, so they are ended before it is
    // released. The base call then ends the tweens of the position.
    if (auto* engine = tweenEngine(); engine && sprite_) engine->killTweensOf(sprite_);
    bitmap_.reset();
    sprite_.reset();
    BitmapdataCustomClip::destroy();
}
