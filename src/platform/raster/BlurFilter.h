#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntPoint.h"
#include "platform/raster/IntRect.h"

#include <cstdint>
#include <type_traits>

namespace raster {

// A box blur. blurX and blurY are the widths of the box in pixels (0 to 255; up to 1 leaves that
// axis alone, 9 averages 4 pixels on each side, a width that is not an odd whole number weights
// the two outermost taps by the fraction). quality is the number of passes (0 to 15): 1 is a box,
// 2 a tent, 3 close to a Gaussian.
struct BlurFilter {
    static constexpr int LOW = 1, MEDIUM = 2, HIGH = 3;

    double blurX = 4;
    double blurY = 4;
    int quality = LOW;

    // How far the blur spreads a pixel, in whole pixels on each side.
    IntPoint reach() const;

    // Blurs the part of area that lies in the bitmap, in place. Everything outside the area counts
    // as transparent; colours are weighted by alpha, so transparent pixels lend no colour. Only the
    // pixels with alpha, grown by reach(), are worked on; pixels that come out fully transparent
    // are stored as 0x00000000.
    void apply(Bitmap& bitmap, const IntRect& area) const;
    void apply(Bitmap& bitmap) const { apply(bitmap, bitmap.rect()); }

    // The same blur of one colour channel only, handed out row by row instead of written back, at
    // about half the work of apply(): for passes that read nothing else of the blurred picture (a
    // threshold on that channel). `shift` picks the channel: 0 blue, 8 green, 16 red. For each row
    // of the area (clipped to the bitmap) from the top down, row(y, values) receives the bitmap row
    // y and the channel of the area's pixels as apply() would leave it (0 where the alpha comes out
    // 0), one byte per pixel, as many as the area is wide. The bitmap is not changed.
    template <class Row>
    void blurChannel(const Bitmap& bitmap, const IntRect& area, int shift, Row&& row) const {
        using R = std::remove_reference_t<Row>;
        blurChannel(
            bitmap, area, shift,
            [](void* c, int y, const std::uint8_t* values) { (*static_cast<R*>(c))(y, values); },
            const_cast<void*>(static_cast<const void*>(&row)));
    }

  private:
    using RowFn = void (*)(void* context, int y, const std::uint8_t* values);
    void blurChannel(const Bitmap& bitmap, const IntRect& area, int shift, RowFn row, void* context) const;
};

} // namespace raster
