#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/BlendMode.h"
#include "platform/raster/ColorTransform.h"
#include "platform/raster/IntRect.h"
#include "platform/raster/Matrix.h"

#include <optional>

namespace raster {

struct DrawOptions {
    ColorTransform colorTransform;
    BlendMode blendMode = BlendMode::Normal;
    // Destination pixels outside this rectangle are left alone.
    std::optional<IntRect> clipRect;
    // Bilinear filtering; without it each destination pixel takes the source pixel under its centre.
    bool smoothing = false;
};

// Draws source into dest through matrix (source pixel coordinates to destination coordinates).
// A destination pixel is drawn when its centre maps inside the source; with smoothing, within half
// a pixel of it, the source fading to transparent over that half pixel. Only those pixels are
// visited. The colour transform applies to each sampled (straight) pixel before blending.
// A singular or non-finite matrix draws nothing, and so does one that shrinks the source below a
// millionth of a pixel.
void draw(Bitmap& dest, const Bitmap& source, const Matrix& matrix, const DrawOptions& options = {});

} // namespace raster
