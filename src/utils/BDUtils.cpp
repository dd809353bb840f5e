/*
 * Draws display objects into ARGB bitmaps and reports where each bitmap's corner lies in the
 * drawing's coordinates. Captures by bounds go through one routine that fixes the region, draws,
 * and cuts the result to its visible pixels if asked; it has a slower path for when drawToArea
 * returns false. The functions that capture a clip frame by frame step it and repeat that single
 * capture, adding one bitmap and one offset per frame. Wrapped captures borrow the clip from
 * GameConst::getEmptyClip for the length of the call.
 */
#include "utils/BDUtils.h"

#include "engine/GameConst.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/DrawToBitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/raster/ColorBounds.h"
#include "platform/raster/Copy.h"
#include "utils/CaptureRegion.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Puts the object into the scratch clip for the length of a wrapped capture, and takes both out
// again afterwards, also when the drawing throws.
class ScratchWrap {
  public:
    explicit ScratchWrap(const std::shared_ptr<display::DisplayObject>& object)
        : clip_(GameConst::getEmptyClip()), object_(object) {
        clip_.addChild(object_);
    }
    ~ScratchWrap() {
        // The object is removed only while the scratch clip is still its parent, in case it was
        // moved during the drawing.
        if (object_->parent() == &clip_) clip_.removeChild(object_.get());
        clip_.removeFromParent();
    }
    // A copied guard would run the removal twice, the first time possibly while the capture still
    // needs the object in place.
    ScratchWrap(const ScratchWrap&) = delete;
    ScratchWrap& operator=(const ScratchWrap&) = delete;
    display::MovieClip& clip() { return clip_; }

  private:
    display::MovieClip& clip_;
    // Holding a share keeps the object alive until the destructor has taken it out of the clip.
    std::shared_ptr<display::DisplayObject> object_;
};

// The transparent white every capture starts from.
constexpr std::uint32_t CLEAR = 0x00FFFFFFu;

// The capture as the steps describe it: a transparent bitmap over the region, the drawing laid on,
// then cut to its visible pixels.
BDUtils::Frame captureThroughBitmap(display::DisplayObject& container, const raster::IntRect& r,
                                    raster::IntPoint* offset, bool trim) {
    auto bitmap = std::make_shared<raster::Bitmap>(r.width, r.height, true, CLEAR);
    display::drawToBitmap(*bitmap, container, display::Matrix::translation(-r.x, -r.y));
    raster::IntRect crop = bitmap->rect();
    if (trim) {
        // The mask keeps only the alpha byte, so the white stored under transparent pixels does
        // not count as content.
        crop = raster::getColorBoundsRect(*bitmap, 0xFF000000u, 0u, false);
        // A drawing with nothing visible still gives a 1x1 bitmap at the region's corner, not one
        // without a size.
        if (crop.isEmpty()) crop = {0, 0, 1, 1};
        // The crop lies within the bitmap, so equal areas mean there is nothing to cut and the
        // copy can be skipped.
        if (crop.area() != bitmap->rect().area()) {
            auto cropped = std::make_shared<raster::Bitmap>(crop.width, crop.height, true, CLEAR);
            raster::copyPixels(*cropped, *bitmap, crop, {0, 0});
            bitmap = std::move(cropped);
        }
    }
    if (offset) *offset = {r.x + crop.x, r.y + crop.y};
    return bitmap;
}

// Lays pixels onto transparent white as the normal blend does: a pixel with any alpha replaces it.
void layOnClear(std::uint32_t* out, const std::uint32_t* in, int n) {
    // The colour bits of a pixel without alpha are dropped: 0x00123456 becomes 0x00FFFFFF, while
    // 0x80123456 is copied unchanged. Empty pixels therefore look the same wherever they came
    // from.
    for (int i = 0; i < n; ++i)
        out[i] = (in[i] >> 24) ? in[i] : CLEAR;
}

BDUtils::Frame capture(display::DisplayObject& container, raster::IntPoint* offset, bool trim, int pad) {
    const raster::IntRect r = CaptureRegion::of(container.getBounds(), pad, BDUtils::MAX_EXTENT);
    // The same pixels, made without the region-sized bitmap: the cut is found in the drawing's own
    // pixels and only it is copied out.
    BDUtils::Frame bitmap;
    // Relative to the region's corner, not to the registration point; without trim it stays the
    // whole region.
    raster::IntRect crop{0, 0, r.width, r.height};
    const bool drawn = display::drawToArea(
        container, display::Matrix::translation(-r.x, -r.y), r.width, r.height,
        [&](const raster::Bitmap& pixels, const raster::IntRect& area) {
            if (trim) {
                const raster::IntRect seen = raster::getColorBoundsRect(
                    pixels, {0, 0, area.width, area.height}, 0xFF000000u, 0u, false);
                // The bounds found count from the corner of `area`, so they are shifted to count
                // from the region's: area.x 30 and seen.x 4 give crop.x 34.
                crop = seen.isEmpty() ? raster::IntRect{0, 0, 1, 1}
                                      : raster::IntRect{seen.x + area.x, seen.y + area.y, seen.width, seen.height};
            }
            bitmap = std::make_shared<raster::Bitmap>(crop.width, crop.height, true, CLEAR);
            // Untrimmed, the crop can reach beyond the drawn area; the pixels out there keep
            // CLEAR. Each row pointer below subtracts its own bitmap's corner, because the two
            // bitmaps start at different points of the region.
            const raster::IntRect copy = crop.intersection(area);
            for (int y = copy.y; y < copy.bottom(); ++y)
                layOnClear(bitmap->row(y - crop.y) + (copy.x - crop.x), pixels.row(y - area.y) + (copy.x - area.x),
                           copy.width);
        });
    // The drawing is made afresh here, from the same region, so both paths measure the offset from
    // the same corner.
    if (!drawn) return captureThroughBitmap(container, r, offset, trim);
    if (!bitmap) { // nothing shows
        if (trim) crop = {0, 0, 1, 1};
        bitmap = std::make_shared<raster::Bitmap>(crop.width, crop.height, true, CLEAR);
    }
    // Back to the drawing's coordinates: a region starting at x -20 whose first visible column is
    // 5 gives an offset of -15.
    if (offset) *offset = {r.x + crop.x, r.y + crop.y};
    return bitmap;
}

void nextFrameInside(display::DisplayObjectContainer& container) {
    for (int i = 0; i < container.numChildren(); ++i) {
        auto child = container.getChildAt(i);
        if (auto* clip = dynamic_cast<display::MovieClip*>(child.get())) {
            // Frames count from 1: on frame 2 of 3 the clip goes to 3, and on frame 3 it goes back
            // to 1.
            const int next = clip->currentFrame() >= clip->totalFrames() ? 1 : clip->currentFrame() + 1;
            clip->gotoAndStop(next);
        }
        // This comes after the step, so the recursion visits the children the clip holds on its
        // new frame.
        if (auto* inner = dynamic_cast<display::DisplayObjectContainer*>(child.get()))
            nextFrameInside(*inner);
    }
}

} // namespace

BDUtils::Frame BDUtils::getBitmapdataBySprite(const std::shared_ptr<display::DisplayObject>& object,
                                              raster::IntPoint* offset, bool trim, int pad, bool wrap) {
    if (!object) throw std::invalid_argument("BDUtils::getBitmapdataBySprite: the object is null");
    if (!wrap) return capture(*object, offset, trim, pad);
    // A named local, so that it is destroyed only after capture has returned; the object stays in
    // the scratch clip while it is drawn.
    ScratchWrap scratch(object);
    return capture(scratch.clip(), offset, trim, pad);
}

std::vector<BDUtils::Frame> BDUtils::getBitmapdataByFrames(const std::shared_ptr<display::MovieClip>& clip,
                                                           std::vector<raster::IntPoint>& offsets,
                                                           bool trim) {
    if (!clip) throw std::invalid_argument("BDUtils::getBitmapdataByFrames: the clip is null");
    std::vector<Frame> frames;
    const int total = clip->totalFrames();
    for (int f = 1; f <= total; ++f) {
        clip->gotoAndStop(f);
        raster::IntPoint offset;
        frames.push_back(getBitmapdataBySprite(clip, &offset, trim, 0, true));
        // The list is not cleared, so one list can gather the offsets of several clips; offsets[i]
        // belongs to frames[i] only if it came in empty. If a later capture throws, the offsets
        // already added stay although the frames are lost.
        offsets.push_back(offset);
    }
    return frames;
}

std::vector<BDUtils::Frame>
BDUtils::getBitmapdataByFramesParent(const std::shared_ptr<display::DisplayObject>& root,
                                     display::MovieClip& child, std::vector<raster::IntPoint>& offsets,
                                     bool trim, int pad, bool nestedStepping) {
    if (!root) throw std::invalid_argument("BDUtils::getBitmapdataByFramesParent: the root is null");
    std::vector<Frame> frames;
    const int total = child.totalFrames();
    for (int f = 1; f <= total; ++f) {
        child.gotoAndStop(f);
        raster::IntPoint offset;
        frames.push_back(getBitmapdataBySprite(root, &offset, trim, pad, false));
        offsets.push_back(offset);
        // Stepping after the capture lets the first frame show the nested clips as they stood. It
        // also runs after the last one, so a child of 4 frames makes four steps.
        if (nestedStepping) deepNextFrame(child);
    }
    return frames;
}

void BDUtils::deepNextFrame(display::DisplayObjectContainer& clip) {
    nextFrameInside(clip);
}

void BDUtils::deepStop(display::DisplayObject& clip) {
    // Unlike deepNextFrame, this acts on the clip passed in as well, and then goes on to its
    // children.
    if (auto* mc = dynamic_cast<display::MovieClip*>(&clip)) mc->stop();
    auto* container = dynamic_cast<display::DisplayObjectContainer*>(&clip);
    if (!container) return;
    for (int i = 0; i < container->numChildren(); ++i)
        deepStop(*container->getChildAt(i));
}

BDUtils::Frame BDUtils::getRegionBySprite(const std::shared_ptr<display::DisplayObject>& object,
                                          raster::IntPoint* offset, const display::Rectangle& region) {
    if (!object) throw std::invalid_argument("BDUtils::getRegionBySprite: the object is null");
    const double w = std::ceil(region.width), h = std::ceil(region.height);
    // The sizes are tested as !(w >= 1) because a NaN fails each comparison and is refused this
    // way, where w < 1 would let it through. The limit of 1e9 keeps the corner within int for the
    // casts below.
    if (!std::isfinite(region.x) || !std::isfinite(region.y) || !(w >= 1) || !(h >= 1) ||
        w > raster::Bitmap::MAX_SIDE || h > raster::Bitmap::MAX_SIDE || std::abs(region.x) > 1e9 ||
        std::abs(region.y) > 1e9)
        throw std::invalid_argument("BDUtils::getRegionBySprite: the region has no drawable size");
    // Drawing the holder instead of the object is what makes the object's own position and scale
    // count, as the scratch clip does for wrapped captures.
    auto holder = std::make_shared<display::Sprite>();
    holder->addChild(object);
    // The corner is rounded down, also below zero: -3.5 becomes -4. The shift and the reported
    // offset use the same rounded values, so they agree.
    const double left = std::floor(region.x), top = std::floor(region.y);
    auto bitmap = std::make_shared<raster::Bitmap>(int(w), int(h), true, 0x00FFFFFFu);
    display::drawToBitmap(*bitmap, *holder, display::Matrix::translation(-left, -top));
    if (offset) *offset = {int(left), int(top)};
    return bitmap;
}

BDUtils::Frame BDUtils::generateAlphaBitmapdata(double alpha, int width, int height) {
    auto bitmap = std::make_shared<raster::Bitmap>(width, height, true, 0u);
    fillAlphaBitmapdata(*bitmap, alpha);
    return bitmap;
}

void BDUtils::fillAlphaBitmapdata(raster::Bitmap& bitmap, double alpha) {
    const double scaled = alpha * 255;
    // NaN is sorted out first, since clamp would pass it on and its conversion to int is
    // undefined. The fraction is cut, not rounded: alpha 0.5 gives 127.5 and so 127, while 2.0 is
    // held to 255.
    const int a = std::isnan(scaled) ? 0 : int(std::clamp(scaled, 0.0, 255.0));
    bitmap.fillRect(bitmap.rect(), (std::uint32_t(a) << 24) | 0xFFFFFFu);
}
