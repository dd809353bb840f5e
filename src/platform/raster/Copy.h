#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntPoint.h"
#include "platform/raster/IntRect.h"

namespace raster {

// Copies the pixels of sourceRect of source into dest with the rectangle's top-left corner at
// destPoint. The copy is clipped to the source, to the destination and, when given, to the alpha
// source; nothing outside them is read or written.
//
// - Without mergeAlpha the pixels replace what is there, alpha included (an opaque destination
//   keeps alpha 0xFF).
// - With mergeAlpha they are laid over the destination (straight-alpha source-over).
// - With an alpha source, each source alpha is first multiplied by the alpha of the alpha source's
//   pixel at alphaPoint plus the same offset (alphaPoint is where sourceRect's corner falls in it).
//
// Source, alpha source and destination may be the same bitmap.
void copyPixels(Bitmap& dest, const Bitmap& source, const IntRect& sourceRect, IntPoint destPoint,
                const Bitmap* alphaSource = nullptr, IntPoint alphaPoint = {}, bool mergeAlpha = false);

} // namespace raster
