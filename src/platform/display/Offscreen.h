#pragma once
#include "platform/raster/Bitmap.h"

#include <cairo.h>

namespace display {

// A reusable drawing area for effects that need the pixels of a drawing: a Cairo surface to draw
// into and a straight-alpha raster copy of it for the raster operations. It grows when a larger
// area is asked for and is otherwise reused, so an effect drawn every frame allocates nothing.
class Offscreen {
  public:
    Offscreen() = default;
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // A context for a transparent width x height area at the surface's origin, clipped to it, with
    // the identity matrix; nullptr when the area cannot be made (too large, no memory).
    cairo_t* begin(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    // The area's pixels, straight alpha, in the top-left width x height of the bitmap (which may be
    // larger); commit() writes them back into the surface.
    raster::Bitmap& pixels();
    void commit();

    // The surface, its area at the origin; only the area holds the drawing.
    cairo_surface_t* surface() const { return surface_; }

  private:
    void release();

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    raster::Bitmap bitmap_;
    int width_ = 0, height_ = 0;
};

} // namespace display
