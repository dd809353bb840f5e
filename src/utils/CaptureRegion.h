#pragma once
#include "platform/display/Rectangle.h"
#include "platform/raster/IntRect.h"

// The whole-pixel area that a capture covers, in the captured container's coordinates: the bounds
// grown by the padding, from the pixel holding their left (top) edge to the pixel holding their
// right (bottom) edge, so that art starting at a fractional pixel keeps its last column and row.
// A width or height of exactly 0 counts as 1; bounds that are not finite count as empty. The area
// is held within +-extent of the registration point on each axis and is never smaller than 1 x 1.
class CaptureRegion {
  public:
    CaptureRegion() = delete;

    static raster::IntRect of(const display::Rectangle& bounds, int pad, double extent);
};
