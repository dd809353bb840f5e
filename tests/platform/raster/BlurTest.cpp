/*
 * Checks the box blur against a slow reference and against values that can be worked out by hand.
 * A width becomes a kernel of whole-number weights, and the filter runs it along both axes as many
 * times as its quality says. Colours are averaged in proportion to their alpha, so transparent
 * pixels spread no colour. The single-channel variant is held to the result of the full blur,
 * which makes the full blur the standard for both.
 */
#include "platform/raster/BlurFilter.h"

#include "platform/raster/BoxBlur.h"
#include "platform/raster/RasterTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace raster;
using raster::detail::BoxKernel;

namespace {

// The taps of a box of width `amount`: 1 for the inner taps, the remaining fraction at each end.
std::vector<double> boxTaps(double amount) {
    if (amount <= 1) return {1};
    // For 4.5, half is 1.75 and r is 2, so the ends weigh 0.75 and the taps 0.75, 1, 1, 1, 0.75
    // add up to 4.5 again. Since amount is above 1 here, r is at least 1.
    const double half = (amount - 1) / 2;
    const int r = int(std::ceil(half));
    std::vector<double> taps(std::size_t(2 * r + 1), 1.0);
    taps.front() = taps.back() = half - (r - 1);
    return taps;
}

double totalAlpha(const Bitmap& b) {
    double sum = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            sum += b.getPixel32(x, y) >> 24;
    return sum;
}

} // namespace

TEST(BoxKernel, WidthsBecomeTaps) {
    struct Case {
        double amount;
        int radius;
        std::uint32_t inner, edge, divisor;
    };
    // The weights are the taps scaled to whole numbers: 4.5 gives 4 inside and 3 at the ends, and
    // 3 x 4 + 2 x 3 = 18 is the divisor. Widths above 255 are cut to 255, and NaN means no blur.
    const Case cases[] = {
        {0, 0, 1, 1, 1},        {1, 0, 1, 1, 1},
        {2, 1, 2, 1, 4},        {3, 1, 1, 1, 3},
        {9, 4, 1, 1, 9},        {18, 9, 2, 1, 36},
        {4.5, 2, 4, 3, 18},     {255, 127, 1, 1, 255},
        {1000, 127, 1, 1, 255}, {std::numeric_limits<double>::quiet_NaN(), 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const BoxKernel k = BoxKernel::make(c.amount);
        EXPECT_EQ(k.radius, c.radius) << c.amount;
        if (k.radius == 0) continue;
        EXPECT_EQ(k.inner, c.inner) << c.amount;
        EXPECT_EQ(k.edge, c.edge) << c.amount;
        EXPECT_EQ(k.divisor, c.divisor) << c.amount;
    }
    // The reach is the radius times the number of passes: 9 x 2 = 18 and 4 x 2 = 8.
    EXPECT_EQ((BlurFilter{18, 9, 2}.reach()), (IntPoint{18, 8}));
}

TEST(BlurFilter, MatchesReferenceConvolution) {
    const Bitmap src = test::pattern(37, 23, 11);
    struct Case {
        double bx, by;
        int quality;
    };
    // Plain, fractional, one axis only, wider than the picture, and a box wide enough to divide exactly.
    for (const Case c : {Case{9, 9, 2}, Case{2, 4.5, 1}, Case{18, 18, 2}, Case{5, 1, 3}, Case{0, 7, 1},
                         Case{60, 3, 1}, Case{201, 201, 1}}) {
        Bitmap fast = src.clone();
        BlurFilter{c.bx, c.by, c.quality}.apply(fast);
        const Bitmap slow = test::referenceBlur(src, boxTaps(c.bx), boxTaps(c.by), c.quality);
        // Two levels of difference are allowed, because the fast version rounds to 8 bits after
        // each pass.
        EXPECT_LE(test::maxVisibleDifference(fast, slow), 2) << c.bx << " x " << c.by << " q" << c.quality;
    }
}

TEST(BlurFilter, KeepsTotalAlphaAwayFromTheEdges) {
    Bitmap b(80, 60, true, 0);
    // The nearest border is 20 px away and each pass spreads 9 px, so two passes lose nothing over
    // the edge.
    b.fillRect({30, 20, 12, 9}, 0xFF2080C0);
    b.fillRect({36, 25, 10, 10}, 0x80FF0000);
    const double before = totalAlpha(b);
    BlurFilter{18, 18, BlurFilter::MEDIUM}.apply(b);
    EXPECT_NEAR(totalAlpha(b), before, before * 0.005); // rounding to 8 bits each pass
    EXPECT_LT(b.getPixel32(36, 24) >> 24, 255u);        // it did spread
}

TEST(BlurFilter, UniformAreasStayExactAndTransparentPixelsLendNoColour) {
    Bitmap b(40, 40, true, 0x0000FF00); // transparent green
    b.fillRect({10, 10, 20, 20}, 0xFFC03010);
    // The radius is 2, taken three times. The pixel at (20, 20) therefore sees 14 to 26, well
    // inside the square's 10 to 29.
    BlurFilter{5, 5, 3}.apply(b);                 // reach 6
    EXPECT_EQ(b.getPixel32(20, 20), 0xFFC03010u); // far enough inside to see only the square
    const std::uint32_t edge = b.getPixel32(10, 20);
    EXPECT_GT(edge >> 24, 0u);
    EXPECT_LT(edge >> 24, 255u);
    // Colour is compared with alpha divided out again, so the edge fades in alpha while its red
    // and green stay those of the square.
    EXPECT_NEAR(int(edge >> 16 & 0xFF), 0xC0, 1);
    EXPECT_NEAR(int(edge >> 8 & 0xFF), 0x30, 1); // no green from the transparent pixels
    EXPECT_EQ(b.getPixel32(0, 0), 0x0000FF00u);  // out of reach: untouched
}

TEST(BlurFilter, StaysInsideItsArea) {
    Bitmap b(20, 10, true, 0xFFFFFFFF);
    b.fillRect({8, 4, 2, 2}, 0xFF000000);
    const IntRect area{1, 1, 16, 8};
    // The radius is 4, so at (1, 1) only 5 of 9 columns and 5 of 9 rows lie inside the area, which
    // leaves about 31 % of the alpha.
    BlurFilter{9, 9, 1}.apply(b, area);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (!area.contains(x, y)) {
                EXPECT_EQ(b.getPixel32(x, y), 0xFFFFFFFFu) << x << ", " << y;
            }
        }
    }
    // Beyond the area counts as transparent: colours inside stay true, alpha falls at its edge.
    EXPECT_LT(b.getPixel32(1, 1) >> 24, 255u);
    EXPECT_EQ(b.getPixel32(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    // The window around (9, 5) covers the black square, which shows that the blur did run inside
    // the area.
    EXPECT_LT(b.getPixel32(9, 5) & 0xFF, 0xFFu);
}

TEST(BlurFilter, NothingToDo) {
    const Bitmap src = test::pattern(9, 9);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // No passes, widths of at most 1 and NaN must all leave the pixels bit for bit. Even a trip
    // through premultiplied form would be too much, since it loses colour at low alpha.
    for (const BlurFilter f : {BlurFilter{9, 9, 0}, BlurFilter{1, 1, 3}, BlurFilter{nan, nan, 2}}) {
        Bitmap b = src.clone();
        f.apply(b);
        EXPECT_EQ(test::maxDifference(b, src), 0);
    }
    Bitmap b = src.clone();
    // An area outside the picture and one of negative width both count as empty.
    BlurFilter{}.apply(b, {20, 20, 5, 5});
    BlurFilter{}.apply(b, {2, 2, -5, 5});
    EXPECT_EQ(test::maxDifference(b, src), 0);
    Bitmap empty;
    BlurFilter{}.apply(empty);
    Bitmap clear(5, 5, true, 0x00FF00FF);
    BlurFilter{}.apply(clear);
    // Nothing visible to blur, so the hidden colour must survive too.
    EXPECT_EQ(clear.getPixel32(2, 2), 0x00FF00FFu);
}

TEST(BlurFilter, OpaqueBitmapStaysOpaque) {
    Bitmap b(12, 12, false, 0xFF000000);
    b.fillRect({4, 4, 4, 4}, 0xFFFFFFFF);
    BlurFilter{3, 3, 1}.apply(b);
    // The window reaches past the corner, where pixels count as transparent, yet an opaque bitmap
    // must keep full alpha.
    EXPECT_EQ(b.getPixel32(0, 0) >> 24, 0xFFu);
    // 255 / 9 = 28.3, rounded to 28, or 0x1C.
    EXPECT_EQ(b.getPixel32(3, 3), 0xFF1C1C1Cu); // 1 of 9 white
}

TEST(BlurFilter, OneChannelComesOutAsTheFullBlurMakesIt) {
    // Opaque, partly and fully transparent pixels; odd widths leave tails to the vector loops.
    Bitmap src = test::pattern(53, 29, 5);
    src.fillRect({3, 3, 7, 5}, 0x00FFFFFF);
    src.fillRect({20, 10, 11, 9}, 0xFF101020);
    const IntRect area{2, 1, 45, 26};
    // The shift picks the colour byte: 0 for blue, 8 for green, 16 for red.
    for (const int shift : {0, 8, 16}) {
        for (const BlurFilter f :
             {BlurFilter{18, 18, 2}, BlurFilter{4.5, 3, 3}, BlurFilter{1, 9, 1}, BlurFilter{9, 9, 0}}) {
            Bitmap full = src.clone();
            f.apply(full, area);
            int rows = 0;
            f.blurChannel(src, area, shift, [&](int y, const std::uint8_t* values) {
                // Rows must arrive from top to bottom without gaps, and each holds the area's
                // width in values, starting at its left edge.
                ASSERT_EQ(y, area.y + rows++);
                for (int i = 0; i < area.width; ++i) {
                    const std::uint32_t p = full.getPixel32(area.x + i, y);
                    // Where the blurred alpha is 0 the full blur may keep a hidden colour, but the
                    // single channel gives 0.
                    ASSERT_EQ(values[i], (p >> 24) ? (p >> shift & 0xFF) : 0u)
                        << area.x + i << ", " << y << " shift " << shift << " blur " << f.blurX << " x "
                        << f.blurY;
                }
            });
            // Catches missing rows, which the checks inside the callback could not notice.
            EXPECT_EQ(rows, area.height);
        }
    }
}
