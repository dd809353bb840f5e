/*
 * Plays a frame set by copying pixels straight into the buffer. realFrame_ gathers the play speed
 * with its fraction, and currentFrame_ is its whole part, wrapped into range, which picks the
 * frame to test and copy. A visible clip is drawn first and stepped afterwards, while stopAt and
 * playFrom set both counters together.
 */
#include "game/display/render/BitmapdataCustomClip.h"

#include "engine/GameConst.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/raster/Copy.h"

#include <cmath>
#include <stdexcept>

BitmapdataCustomClip::BitmapdataCustomClip(std::shared_ptr<const BitmapdataFrameSet> frameSet,
                                           ClipOwner* object, double playSpeed)
    : CustomClip(object, playSpeed), frameSet_(std::move(frameSet)) {
    if (!frameSet_) throw std::invalid_argument("BitmapdataCustomClip: the frame set is null");
    totalFrames_ = frameSet_->totalFrames();
}

int BitmapdataCustomClip::wrapFrame(int frame) const {
    if (totalFrames_ <= 0) return 0;
    // The remainder takes the sign of the dividend, so negatives are shifted up: with 8 frames, -3
    // becomes 5 and 10 becomes 2.
    const int m = frame % totalFrames_;
    return m < 0 ? m + totalFrames_ : m;
}

bool BitmapdataCustomClip::isOnScreen(double x, double y) const {
    if (!frameSet_ || frameSet_->isEmpty()) return false;
    const raster::Bitmap& f = frameSet_->getFrame(currentFrame_);
    return !(x > GameConst::SCREEN_W || x + f.width() < 0 || y > GameConst::SCREEN_H ||
             y + f.height() < 0);
}

void BitmapdataCustomClip::copyFrame(raster::Bitmap& buffer, double offX, double offY) const {
    if (!frameSet_ || frameSet_->isEmpty()) return;
    const raster::IntPoint s = frameSet_->getShift(currentFrame_);
    const double left = x() + offX + s.x, top = y() + offY + s.y;
    if (!isOnScreen(left, top)) return;
    const raster::Bitmap& f = frameSet_->getFrame(currentFrame_);
    // The nearest whole pixel, as for the unturned frames of BitmapDrawClip.
    raster::copyPixels(buffer, f, f.rect(), {int(std::floor(left + 0.5)), int(std::floor(top + 0.5))},
                       nullptr, {}, true);
}

void BitmapdataCustomClip::stepFrame() {
    if (totalFrames_ <= 0) return;
    realFrame_ += playSpeed();
    if (realFrame_ >= totalFrames_) {
        // fmod keeps the overshoot: with 10 frames at speed 1.5, 9 becomes 10.5 and wraps to 0.5.
        realFrame_ = std::fmod(realFrame_, double(totalFrames_));
        onAnimationEnd();
    }
    // Derived after the end handler has run, so a handler that calls stopAt or playFrom decides
    // the frame shown next.
    currentFrame_ = wrapFrame(int(realFrame_));
}

void BitmapdataCustomClip::render(raster::Bitmap& buffer, double offX, double offY) {
    if (visible()) {
        copyFrame(buffer, offX, offY);
        if (isPlaying_) stepFrame();
    }
    renderChildren(buffer, offX, offY);
}

void BitmapdataCustomClip::stopAt(int frame) {
    CustomClip::stopAt(frame);
    currentFrame_ = wrapFrame(frame);
    realFrame_ = currentFrame_;
}

void BitmapdataCustomClip::playFrom(int frame) {
    CustomClip::playFrom(frame);
    currentFrame_ = wrapFrame(frame);
    realFrame_ = currentFrame_;
}

void BitmapdataCustomClip::destroy() {
    if (isDestroyed()) return;
    CustomClip::destroy();
    frameSet_.reset();
}
