#include "platform/raster/Threshold.h"

#include "platform/raster/ColorBounds.h"
#include "platform/raster/RasterTestSupport.h"

#include <gtest/gtest.h>

using namespace raster;

TEST(Threshold, EachOperationOnTheBlueChannel) {
    Bitmap src(3, 1, true, 0);
    src.setPixel32(0, 0, 0xFF000010); // blue 16
    src.setPixel32(1, 0, 0xFF000020); // blue 32
    src.setPixel32(2, 0, 0xFF000030); // blue 48
    struct Case {
        const char* op;
        const char* passes; // which of the three pixels pass against 32
    };
    for (const Case c : {Case{"<", "100"}, Case{"<=", "110"}, Case{">", "001"}, Case{">=", "011"},
                         Case{"==", "010"}, Case{"!=", "101"}}) {
        Bitmap dest(3, 1, true, 0x11111111);
        const std::int64_t n = threshold(dest, src, src.rect(), {0, 0}, *thresholdOpFromString(c.op), 0x20,
                                         0xFFAA00FF, 0xFF, false);
        int expected = 0;
        for (int x = 0; x < 3; ++x) {
            const bool pass = c.passes[x] == '1';
            expected += pass;
            EXPECT_EQ(dest.getPixel32(x, 0), pass ? 0xFFAA00FFu : 0x11111111u) << c.op << " pixel " << x;
        }
        EXPECT_EQ(n, expected) << c.op;
    }
    EXPECT_FALSE(thresholdOpFromString("=<"));
    EXPECT_FALSE(thresholdOpFromString(""));
}

TEST(Threshold, ComparesMaskedValuesUnsignedAndCanCopyTheSource) {
    Bitmap src(2, 1, true, 0x10FFFFFF);
    src.setPixel32(1, 0, 0xF0000000);
    Bitmap dest(2, 1, true, 0);
    // 0xF0... is above 0x80... as an unsigned value; the colour channels are masked away.
    threshold(dest, src, src.rect(), {0, 0}, ThresholdOp::Greater, 0x80123456, 0xFF00FF00, 0xFF000000, true);
    EXPECT_EQ(dest.getPixel32(0, 0), 0x10FFFFFFu); // failed: copied
    EXPECT_EQ(dest.getPixel32(1, 0), 0xFF00FF00u);
}

TEST(Threshold, ClipsToBothBitmapsAtAnyOffset) {
    const Bitmap src = test::pattern(9, 7, 4);
    struct Case {
        IntRect rect;
        IntPoint at;
    };
    for (const Case c :
         {Case{{0, 0, 9, 7}, {0, 0}}, Case{{-3, -2, 20, 20}, {2, -1}}, Case{{4, 3, 9, 9}, {-5, 4}},
          Case{{0, 0, 9, 7}, {8, 5}}, Case{{0, 0, 9, 7}, {-9, 0}}}) {
        Bitmap dest(8, 6, true, 0x01020304), expected(8, 6, true, 0x01020304);
        std::int64_t count = 0;
        for (int y = 0; y < c.rect.height; ++y) {
            for (int x = 0; x < c.rect.width; ++x) {
                const int sx = c.rect.x + x, sy = c.rect.y + y, dx = c.at.x + x, dy = c.at.y + y;
                if (!src.rect().contains(sx, sy) || !expected.rect().contains(dx, dy)) continue;
                if ((src.getPixel32(sx, sy) & 0xFF) < 170) {
                    expected.setPixel32(dx, dy, 0xFFD175FF);
                    ++count;
                }
            }
        }
        EXPECT_EQ(threshold(dest, src, c.rect, c.at, ThresholdOp::Less, 170, 0xFFD175FF, 0xFF), count)
            << c.rect;
        EXPECT_EQ(test::maxDifference(dest, expected), 0) << c.rect;
    }
    Bitmap empty;
    EXPECT_EQ(threshold(empty, src, src.rect(), {0, 0}, ThresholdOp::Less, 170, 0), 0);
}

TEST(Threshold, LiquidTonesLayerInOrder) {
    // Three passes into one result: a later pass overwrites an earlier one where both pass.
    Bitmap work(3, 1, true, 0xFFFFFFFF);
    work.setPixel32(0, 0, 0xFF0000A0); // blue 160: passes 170 only
    work.setPixel32(1, 0, 0xFF000080); // blue 128: passes all three
    Bitmap out(3, 1, true, 0);
    threshold(out, work, work.rect(), {0, 0}, ThresholdOp::Less, 170, 0xFFD175FF, 0xFF);
    threshold(out, work, work.rect(), {0, 0}, ThresholdOp::Less, 157, 0xFF8B00CE, 0xFF);
    threshold(out, work, work.rect(), {0, 0}, ThresholdOp::Less, 144, 0xFFAA00FF, 0xFF);
    EXPECT_EQ(out.getPixel32(0, 0), 0xFFD175FFu);
    EXPECT_EQ(out.getPixel32(1, 0), 0xFFAA00FFu);
    EXPECT_EQ(out.getPixel32(2, 0), 0u);
}

TEST(Threshold, SourceMayBeTheDestination) {
    Bitmap b(4, 1, true, 0);
    for (int x = 0; x < 4; ++x)
        b.setPixel32(x, 0, std::uint32_t(x));
    // Each pixel is tested as it was before the call, even though the shifted writes land on it.
    threshold(b, b, {0, 0, 3, 1}, {1, 0}, ThresholdOp::GreaterEqual, 1, 0xFFFFFFFF, 0xFF, true);
    EXPECT_EQ(b.getPixel32(1, 0), 0u);
    EXPECT_EQ(b.getPixel32(2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(b.getPixel32(3, 0), 0xFFFFFFFFu);
}

TEST(ColorBounds, FindsAndExcludes) {
    Bitmap b(10, 8, true, 0xFFFFFFFF);
    EXPECT_EQ(getColorBoundsRect(b, 0xFFFFFFFF, 0xFFFFFFFF, false), IntRect{});
    EXPECT_EQ(getColorBoundsRect(b, 0xFFFFFFFF, 0xFFFFFFFF, true), (IntRect{0, 0, 10, 8}));
    b.setPixel32(3, 2, 0xFF0000FF);
    b.setPixel32(7, 5, 0x00FFFFFF);
    b.setPixel32(5, 6, 0xFFFFFFFE);
    // Every pixel that is not exactly opaque white.
    EXPECT_EQ(getColorBoundsRect(b, 0xFFFFFFFF, 0xFFFFFFFF, false), (IntRect{3, 2, 5, 5}));
    // Pixels with alpha: all of them but one.
    EXPECT_EQ(getColorBoundsRect(b, 0xFF000000, 0, false), (IntRect{0, 0, 10, 8}));
    // Blue exactly 0xFF among the pixels with full alpha.
    EXPECT_EQ(getColorBoundsRect(b, 0xFF0000FF, 0xFF0000FF, true), (IntRect{0, 0, 10, 8}));
    EXPECT_EQ(getColorBoundsRect(b, 0x00FFFFFF, 0x0000FF, true), (IntRect{3, 2, 1, 1}));
    // Limited to an area.
    EXPECT_EQ(getColorBoundsRect(b, {4, 0, 6, 8}, 0xFFFFFFFF, 0xFFFFFFFF, false), (IntRect{5, 5, 3, 2}));
    EXPECT_EQ(getColorBoundsRect(Bitmap{}, 0, 0, true), IntRect{});
}
