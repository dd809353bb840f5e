#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/BlendMode.h"

namespace display {
class DisplayObject;
}

// Draws a display object into a frame buffer as the only child of a neutral parent standing at
// (x, y): the object's own placement, alpha, colour transform, mask and filters all count.
//
// A tree of plain containers and bitmaps (no vector drawing, mask, filter or blend mode anywhere
// in it), the usual case of the clips that show pre-rendered frames, is drawn straight with the
// raster draw, bitmap by bitmap (a bitmap that is neither turned nor scaled snaps to the nearest
// whole pixel, as the copied frames of BitmapdataCustomClip do); anything else goes through the display
// runtime inside the shared scratch clip. Neither path allocates.
class SpriteDraw {
  public:
    SpriteDraw() = delete;

    static void draw(raster::Bitmap& buffer, display::DisplayObject& object, double x, double y,
                     raster::BlendMode blendMode, bool smoothing);

    // Whether `object` takes the raster path.
    static bool isPlain(const display::DisplayObject& object);
};
