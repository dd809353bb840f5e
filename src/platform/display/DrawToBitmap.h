#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Matrix.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/Draw.h"

#include <functional>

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

// The drawing drawToBitmap would lay onto a fully transparent width x height bitmap (normal blend,
// no options), without that bitmap: `use` gets the straight-alpha pixels of the part the drawing
// can reach (`area`, in the bitmap's pixels; the area's top-left corner is pixel (0, 0) of
// `pixels`, whose other pixels are not part of it), and is not called when nothing can show. Every
// pixel outside `area` would stay as it was. Returns false, calling nothing, for a source that
// drawToBitmap lays on bitmap by bitmap (a tree of plain containers and bitmaps): draw that one
// with drawToBitmap.
bool drawToArea(DisplayObject& source, const Matrix& matrix, int width, int height,
                const std::function<void(const raster::Bitmap& pixels, const raster::IntRect& area)>& use);

} // namespace display
