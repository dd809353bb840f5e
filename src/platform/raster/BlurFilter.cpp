#include "platform/raster/BlurFilter.h"

#include "platform/raster/BoxBlur.h"
#include "platform/raster/ColorBounds.h"
#include "platform/raster/PixelConvert.h"

#include <algorithm>

namespace raster {

using detail::BoxKernel;

IntPoint BlurFilter::reach() const {
    return {detail::boxReach(blurX, quality), detail::boxReach(blurY, quality)};
}

void BlurFilter::apply(Bitmap& bitmap, const IntRect& area) const {
    const IntRect clipped = area.intersection(bitmap.rect());
    const int passes = std::clamp(quality, 0, 15);
    const BoxKernel kx = BoxKernel::make(blurX), ky = BoxKernel::make(blurY);
    if (clipped.isEmpty() || passes == 0 || (kx.isIdentity() && ky.isIdentity())) return;
    const IntRect content = getColorBoundsRect(bitmap, clipped, 0xFF000000u, 0, false);
    if (content.isEmpty()) return;
    const IntPoint grow = reach();
    const IntRect r = content.inflated(grow.x, grow.y).intersection(clipped);

    // Rows go through as premultiplied words; the pipeline sees their bytes.
    detail::threadPipeline().run(
        r.height, r.width * 4, 4, kx, ky, passes,
        [&](int y, std::uint8_t* row) {
            premultiplyRow(bitmap.row(r.y + y) + r.x, reinterpret_cast<std::uint32_t*>(row), r.width);
        },
        [&](int y, const std::uint8_t* row) {
            unpremultiplyRow(reinterpret_cast<const std::uint32_t*>(row), bitmap.row(r.y + y) + r.x, r.width);
        });
    bitmap.keepOpaque(r);
}

} // namespace raster
