#pragma once
#include "platform/raster/IntRect.h"

#include <cstdint>
#include <vector>

namespace raster {

// A width x height picture of 32-bit pixels 0xAARRGGBB with straight (unpremultiplied) alpha,
// stored row by row without padding. A bitmap that is not transparent keeps every alpha at 0xFF:
// whatever is written into it is made opaque. Bitmaps are moved, never copied by accident: use
// clone() for a copy.
class Bitmap {
  public:
    static constexpr int MAX_SIDE = 8192;
    static constexpr std::int64_t MAX_PIXELS = std::int64_t{1} << 24;

    // An empty 0 x 0 bitmap.
    Bitmap() = default;
    // Every pixel set to fillColour (made opaque when not transparent). Throws RasterError for a
    // negative size, a side above MAX_SIDE or more than MAX_PIXELS pixels. 0 x n is allowed.
    Bitmap(int width, int height, bool transparent, std::uint32_t fillColour);

    Bitmap(Bitmap&&) noexcept = default;
    Bitmap& operator=(Bitmap&&) noexcept = default;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    Bitmap clone() const;

    int width() const { return width_; }
    int height() const { return height_; }
    bool transparent() const { return transparent_; }
    bool isEmpty() const { return width_ == 0 || height_ == 0; }
    IntRect rect() const { return {0, 0, width_, height_}; }

    // 0 outside the bitmap.
    std::uint32_t getPixel32(int x, int y) const;
    // Ignored outside the bitmap.
    void setPixel32(int x, int y, std::uint32_t argb);
    // Fills the part of rect that lies in the bitmap.
    void fillRect(const IntRect& rect, std::uint32_t argb);

    // Rows are width() pixels long and follow each other directly.
    std::uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const std::uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }

    // The mask that writers OR into pixels: 0xFF000000 for an opaque bitmap, else 0.
    std::uint32_t alphaForce() const { return transparent_ ? 0u : 0xFF000000u; }
    // Makes the pixels of rect opaque if the bitmap is not transparent (after an operation wrote
    // straight alpha into it).
    void keepOpaque(const IntRect& rect);

  private:
    int width_ = 0;
    int height_ = 0;
    bool transparent_ = true;
    std::vector<std::uint32_t> pixels_;
};

} // namespace raster
