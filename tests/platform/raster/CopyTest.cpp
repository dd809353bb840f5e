/*
 * Checks copyPixels against results worked out by hand and, in one sweep over clipped rectangles,
 * against referenceCopy, a slow version computed pixel by pixel. The sweep's pictures come from
 * pattern, which is deterministic, so a failure repeats. Since copyPixels writes into its
 * destination, each run of the sweep starts from a fresh clone. The hand cases demand exact
 * pixels, while the sweep lets a channel be one step off.
 */
#include "platform/raster/Copy.h"

#include "platform/raster/RasterTestSupport.h"

#include <gtest/gtest.h>

using namespace raster;
using raster::test::pattern;

namespace {

// Pixel by pixel from the definition: clip, multiply by the alpha source, replace or lay over.
Bitmap referenceCopy(const Bitmap& dest, const Bitmap& src, IntRect rect, IntPoint at, const Bitmap* alp,
                     IntPoint alpAt, bool merge) {
    Bitmap out = dest.clone();
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            const int sx = rect.x + x, sy = rect.y + y, dx = at.x + x, dy = at.y + y;
            if (!src.rect().contains(sx, sy) || !dest.rect().contains(dx, dy)) continue;
            std::uint32_t p = src.getPixel32(sx, sy);
            if (alp) {
                // Outside the alpha source the destination stays untouched. Counting the alpha
                // there as 0 would differ: without merge it would store a transparent pixel.
                if (!alp->rect().contains(alpAt.x + x, alpAt.y + y)) continue;
                // The product is at most 255 x 255 / 255 = 255, so the rounded value fits the top
                // byte; 0xFF with 0x80 gives 128.
                const double a = (p >> 24) * (alp->getPixel32(alpAt.x + x, alpAt.y + y) >> 24) / 255.0;
                p = (p & 0xFFFFFF) | std::uint32_t(std::floor(a + 0.5)) << 24;
            }
            out.setPixel32(
                dx, dy,
                merge ? test::packRounded(test::over(test::unpack(p), test::unpack(dest.getPixel32(dx, dy))))
                      : p);
        }
    }
    return out;
}

} // namespace

TEST(CopyPixels, ReplacesExactlyWithoutMerge) {
    const Bitmap src = pattern(5, 4);
    Bitmap dest(6, 6, true, 0xFF000000);
    // The block lands on x 2 to 4 and y 3 to 4, so the checks take its first and last pixels and
    // one neighbour just outside on either side.
    copyPixels(dest, src, {1, 1, 3, 2}, {2, 3});
    EXPECT_EQ(dest.getPixel32(2, 3), src.getPixel32(1, 1));
    EXPECT_EQ(dest.getPixel32(4, 4), src.getPixel32(3, 2));
    EXPECT_EQ(dest.getPixel32(1, 3), 0xFF000000u);
    EXPECT_EQ(dest.getPixel32(5, 4), 0xFF000000u);
}

TEST(CopyPixels, BlendsStraightAlphaByHand) {
    struct Case {
        std::uint32_t src, dst, expected;
    };
    // In the last row alpha is 0.502 + 0.502 x 0.498 = 0.752, or 0xC0. Colours are divided by that
    // alpha: red 255 x 0.502 / 0.752 = 170, blue 255 x 0.25 / 0.752 = 85.
    const Case cases[] = {
        {0x80FF0000, 0xFF0000FF, 0xFF80007F}, // half red over opaque blue
        {0x80FF0000, 0x00000000, 0x80FF0000}, // over nothing: the source as it is
        {0x00FF0000, 0x400000FF, 0x400000FF}, // transparent source: unchanged
        {0xFF00FF00, 0x400000FF, 0xFF00FF00}, // opaque source: replaces
        {0x80FF0000, 0x800000FF, 0xC0AA0055}, // both half: alpha 0.75, red 2/3
    };
    for (const Case& c : cases) {
        Bitmap s(1, 1, true, c.src), d(1, 1, true, c.dst);
        copyPixels(d, s, s.rect(), {0, 0}, nullptr, {}, true);
        EXPECT_EQ(d.getPixel32(0, 0), c.expected) << std::hex << c.src << " over " << c.dst;
    }
}

TEST(CopyPixels, AlphaSourceMultipliesSourceAlpha) {
    Bitmap s(2, 1, true, 0xFFFF0000), alpha(3, 1, true, 0xFF000000);
    alpha.setPixel32(1, 0, 0x80FFFFFF);
    alpha.setPixel32(2, 0, 0x00FFFFFF);
    Bitmap d(2, 1, true, 0xFF0000FF);
    // Reading the alpha source from x = 1 skips its opaque first pixel; if the offset were
    // ignored, the first result would be plain red.
    copyPixels(d, s, s.rect(), {0, 0}, &alpha, {1, 0}, true);
    EXPECT_EQ(d.getPixel32(0, 0), 0xFF80007Fu);
    EXPECT_EQ(d.getPixel32(1, 0), 0xFF0000FFu);
    // Without merge the multiplied alpha is stored.
    Bitmap r(2, 1, true, 0);
    copyPixels(r, s, s.rect(), {0, 0}, &alpha, {1, 0}, false);
    EXPECT_EQ(r.getPixel32(0, 0), 0x80FF0000u);
    EXPECT_EQ(r.getPixel32(1, 0), 0x00FF0000u);
}

TEST(CopyPixels, MatchesReferenceWhereverRectanglesFall) {
    // Rows of odd widths and random alphas take the four-pixel and the single-pixel paths.
    const Bitmap src = pattern(23, 9, 7), alpha = pattern(20, 12, 9);
    Bitmap opaque = pattern(21, 11, 3);
    opaque.fillRect({0, 0, 21, 5}, 0xFF336699);
    struct Case {
        IntRect rect;
        IntPoint at, alphaAt;
    };
    // The fifth case leaves one source pixel, (22, 8), on destination (0, 0); its place in the
    // alpha source, (41, 19), is outside, so with alpha nothing is drawn. The last two cases miss
    // the destination and have no width.
    const Case cases[] = {
        {{0, 0, 23, 9}, {0, 0}, {0, 0}},      {{-5, -3, 40, 40}, {-2, 1}, {1, -1}},
        {{3, 2, 19, 6}, {-4, -1}, {-3, 2}},   {{0, 0, 23, 9}, {15, 8}, {0, 0}},
        {{0, 0, 23, 9}, {-22, -8}, {19, 11}}, {{0, 0, 23, 9}, {30, 0}, {0, 0}},
        {{2, 2, 0, 5}, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (int variant = 0; variant < 4; ++variant) {
            const bool merge = variant & 1;
            const Bitmap* alp = variant & 2 ? &alpha : nullptr;
            Bitmap dest = opaque.clone();
            const Bitmap expected = referenceCopy(dest, src, c.rect, c.at, alp, c.alphaAt, merge);
            copyPixels(dest, src, c.rect, c.at, alp, c.alphaAt, merge);
            EXPECT_LE(test::maxDifference(dest, expected), 1) << c.rect << " variant " << variant;
        }
    }
}

TEST(CopyPixels, EmptyBitmapsAndOpaqueDestinations) {
    Bitmap empty, small(2, 2, true, 0x12345678);
    copyPixels(empty, small, small.rect(), {0, 0});
    copyPixels(small, empty, {0, 0, 5, 5}, {0, 0}, nullptr, {}, true);
    EXPECT_EQ(small.getPixel32(1, 1), 0x12345678u);

    Bitmap opaque(2, 1, false, 0xFF000000);
    // A bitmap without transparency stores alpha 0xFF; the colour channels arrive unscaled by the
    // source's alpha 0x12.
    copyPixels(opaque, small, small.rect(), {0, 0});
    EXPECT_EQ(opaque.getPixel32(0, 0), 0xFF345678u);
}

TEST(CopyPixels, OverlappingCopyWithinOneBitmapReadsTheOldPixels) {
    Bitmap b(6, 1, true, 0);
    for (int x = 0; x < 6; ++x)
        b.setPixel32(x, 0, 0xFF000000u | std::uint32_t(x));
    // Copying left to right in place would fail: x = 2 would already hold 0 when it is read for x
    // = 4, which must become 2.
    copyPixels(b, b, {0, 0, 4, 1}, {2, 0});
    for (int x = 2; x < 6; ++x)
        EXPECT_EQ(b.getPixel32(x, 0), 0xFF000000u | std::uint32_t(x - 2));
}
