#pragma once
#include "platform/display/Point.h"
#include "platform/raster/Bitmap.h"

namespace display {
class DisplayObject;
}

// Pictures of display objects as bitmaps with straight alpha, for the screens' fading snapshots and
// the cursor pictures. The art cache brings the full set of captures (BDUtils); these two are what
// the shell needs before it lands.
class ArtCapture {
  public:
    ArtCapture() = delete;

    // The rectangle (x, y, width, height) of what `object` shows in its parent's frame, transparent
    // where nothing is drawn.
    static raster::Bitmap region(const display::DisplayObject& object, int x, int y, int width, int height);
    // Everything `object` shows when scaled by `scale` under a neutral parent, cut to its
    // rounded-out bounds; `offset` receives the bitmap's corner relative to the registration point.
    static raster::Bitmap bounds(display::DisplayObject& object, double scale,
                                 display::Point* offset = nullptr);
};
