#pragma once
#include "platform/display/Rectangle.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntPoint.h"

#include <memory>
#include <vector>

namespace display {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace display

// Captures of display objects into bitmaps, each with its offset from the registration point, and
// the small raster helpers of the art cache. A capture draws into a transparent bitmap that covers
// the object's rounded-out bounds, optionally padded and trimmed to its visible pixels.
class BDUtils {
  public:
    BDUtils() = delete;

    using Frame = std::shared_ptr<raster::Bitmap>;

    // A capture covers at most this far from the registration point on each axis, so that art
    // placed from level data far out (or sized absurdly) cannot ask for a giant bitmap; what lies
    // beyond is cut off.
    static constexpr double MAX_EXTENT = 2048;

    // What the object shows now. Without wrap the object's own placement plays no part; with wrap it
    // is drawn as the only child of the shared scratch clip, so its position, scale, rotation,
    // alpha, colour transform and filters count (and it is left without a parent). `offset`, when
    // given, receives the bitmap's corner relative to the registration point.
    static Frame getBitmapdataBySprite(const std::shared_ptr<display::DisplayObject>& object,
                                       raster::IntPoint* offset = nullptr, bool trim = false, int pad = 0,
                                       bool wrap = false);
    // One capture (wrapped, no padding) per top-level frame of the clip, frame 1 first; the offsets
    // are appended to `offsets`. The clip is left at its last frame, without a parent.
    static std::vector<Frame> getBitmapdataByFrames(const std::shared_ptr<display::MovieClip>& clip,
                                                    std::vector<raster::IntPoint>& offsets, bool trim = true);
    // One capture of `root` (not wrapped) per frame of `child`, a timeline clip inside it; with
    // nested stepping the clips inside `child` advance one frame after each capture. The child is
    // left at its last frame.
    static std::vector<Frame> getBitmapdataByFramesParent(const std::shared_ptr<display::DisplayObject>& root,
                                                          display::MovieClip& child,
                                                          std::vector<raster::IntPoint>& offsets,
                                                          bool trim = true, int pad = 4,
                                                          bool nestedStepping = false);
    // Advances every timeline clip inside `clip` by one frame (looping each at its own length),
    // depth first; `clip` itself keeps its frame.
    static void deepNextFrame(display::DisplayObjectContainer& clip);
    // Stops `clip` (if it is a timeline clip) and every timeline clip inside it.
    static void deepStop(display::DisplayObject& clip);
    // Exactly the given rectangle of what the object shows, its own placement included; the object
    // is moved into a holder of its own, off the display. A region of no finite, drawable size is
    // refused (std::invalid_argument).
    static Frame getRegionBySprite(const std::shared_ptr<display::DisplayObject>& object,
                                   raster::IntPoint* offset, const display::Rectangle& region);

    // A bitmap of white pixels of alpha int(alpha x 255), held to 0..255.
    static Frame generateAlphaBitmapdata(double alpha, int width, int height);
    static void fillAlphaBitmapdata(raster::Bitmap& bitmap, double alpha);
};
