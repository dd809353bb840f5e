/*
 * Creates bitmaps and writes their pixels while holding opaque ones at full alpha. The
 * constructor, setPixel32 and fillRect OR alphaForce() into what they store; keepOpaque restores
 * the rule after rows were written directly. Coordinates are tested or clipped before they reach
 * row(), which does no checking itself.
 */
#include "platform/raster/Bitmap.h"

#include "platform/raster/RasterError.h"

#include <algorithm>
#include <string>

namespace raster {

Bitmap::Bitmap(int width, int height, bool transparent, std::uint32_t fillColour)
    : width_(width), height_(height), transparent_(transparent) {
    // Both limits count: 8192 x 2048 is exactly MAX_PIXELS and passes, 8192 x 4096 throws. Testing
    // first means a refused size allocates nothing.
    if (width < 0 || height < 0 || width > MAX_SIDE || height > MAX_SIDE ||
        std::int64_t{width} * height > MAX_PIXELS) {
        throw RasterError("bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
                          " is out of range (each side 0 to " + std::to_string(MAX_SIDE) + ", at most " +
                          std::to_string(MAX_PIXELS) + " pixels)");
    }
    pixels_.assign(std::size_t(width) * std::size_t(height), fillColour | alphaForce());
}

Bitmap Bitmap::clone() const {
    Bitmap copy;
    copy.width_ = width_;
    copy.height_ = height_;
    copy.transparent_ = transparent_;
    copy.pixels_ = pixels_;
    return copy;
}

std::uint32_t Bitmap::getPixel32(int x, int y) const {
    // A stored transparent black pixel also reads as 0, so the result alone does not show that a
    // position was outside.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return row(y)[x];
}

void Bitmap::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    row(y)[x] = argb | alphaForce();
}

void Bitmap::fillRect(const IntRect& rect, std::uint32_t argb) {
    const IntRect r = rect.intersection(this->rect());
    const std::uint32_t value = argb | alphaForce();
    for (int y = r.y; y < r.bottom(); ++y)
        std::fill_n(row(y) + r.x, r.width, value);
}

// Only alpha changes, nothing is blended: 0x80FF0000 becomes 0xFFFF0000.
void Bitmap::keepOpaque(const IntRect& rect) {
    if (transparent_) return;
    const IntRect r = rect.intersection(this->rect());
    for (int y = r.y; y < r.bottom(); ++y) {
        std::uint32_t* p = row(y) + r.x;
        for (int x = 0; x < r.width; ++x)
            p[x] |= 0xFF000000u;
    }
}

} // namespace raster
