#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/Draw.h"

namespace display {

// Draws `source` into `dest` through `matrix` (from the source's own frame to the bitmap's pixels).
// The source is drawn as the root of a tree of its own: its own placement, alpha, colour transform,
// filters, mask, blend mode and visibility are left out, while everything inside it counts. The
// options then apply to the whole drawing: its colour transform multiplies every colour drawn, the
// blend mode lays it onto the bitmap's pixels (straight alpha), clipRect limits the pixels touched,
// and smoothing filters every bitmap inside the source as if each had its smoothing flag on.
// A matrix that cannot be drawn through (singular, not finite) draws nothing.
void drawToBitmap(raster::Bitmap& dest, DisplayObject& source, const Matrix& matrix = Matrix(),
                  const raster::DrawOptions& options = {});

} // namespace display
