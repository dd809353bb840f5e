/*
 * Covers the limits of the bitmap and the arithmetic of its pixel conversion. Pixels are 32-bit
 * values with alpha in the top byte and colour stored straight, not multiplied by alpha. Sizes out
 * of range throw, while reads and writes outside the picture are simply ignored.
 */
#include "platform/raster/Bitmap.h"
#include "platform/raster/PixelConvert.h"
#include "platform/raster/RasterError.h"

#include <gtest/gtest.h>

using namespace raster;

TEST(Bitmap, RefusesSizesOutOfRange) {
    struct Case {
        int w, h;
    };
    // The last case has two allowed sides and is still refused, so the area is limited as well as
    // each side.
    for (const Case c : {Case{-1, 5}, Case{5, -1}, Case{Bitmap::MAX_SIDE + 1, 1},
                         Case{1, Bitmap::MAX_SIDE + 1}, Case{Bitmap::MAX_SIDE, Bitmap::MAX_SIDE}}) {
        EXPECT_THROW(Bitmap(c.w, c.h, true, 0), RasterError) << c.w << " x " << c.h;
    }
    // A zero side is allowed and gives an empty bitmap, whose reads return 0.
    const Bitmap empty(0, 7, true, 0);
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_EQ(empty.getPixel32(0, 0), 0u);
    EXPECT_NO_THROW(Bitmap(Bitmap::MAX_SIDE, 2, true, 0));
}

TEST(Bitmap, OpaqueBitmapKeepsEveryAlphaAtFull) {
    Bitmap b(3, 2, false, 0x00112233);
    EXPECT_EQ(b.getPixel32(2, 1), 0xFF112233u);
    b.setPixel32(0, 0, 0x10445566);
    // Reaches past the 3 x 2 picture and is clipped to (1..2, 1).
    b.fillRect({1, 1, 5, 5}, 0x00778899);
    EXPECT_EQ(b.getPixel32(0, 0), 0xFF445566u);
    EXPECT_EQ(b.getPixel32(1, 1), 0xFF778899u);
    EXPECT_EQ(b.getPixel32(1, 0), 0xFF112233u);

    Bitmap t(2, 2, true, 0x00112233);
    t.setPixel32(1, 1, 0x10445566);
    // A transparent bitmap keeps the colour even under alpha 0.
    EXPECT_EQ(t.getPixel32(0, 0), 0x00112233u);
    EXPECT_EQ(t.getPixel32(1, 1), 0x10445566u);
}

TEST(Bitmap, AccessOutsideIsHarmlessAndFillClips) {
    Bitmap b(4, 3, true, 0);
    b.setPixel32(-1, 0, 0xFFFFFFFF);
    // In pixels packed row after row, x = 4 would land on (0, 1); the count below would reveal
    // that.
    b.setPixel32(4, 0, 0xFFFFFFFF);
    b.setPixel32(0, 3, 0xFFFFFFFF);
    EXPECT_EQ(b.getPixel32(-1, -1), 0u);
    b.fillRect({-2, -2, 4, 3}, 0xAABBCCDD); // covers (0..1, 0)
    b.fillRect({10, 10, 5, 5}, 0xFFFFFFFF);
    b.fillRect({0, 0, -3, 2}, 0xFFFFFFFF);
    int filled = 0;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            filled += b.getPixel32(x, y) != 0;
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(b.getPixel32(1, 0), 0xAABBCCDDu);
}

TEST(Bitmap, CloneIsIndependent) {
    Bitmap a(2, 2, true, 0x11223344);
    Bitmap b = a.clone();
    b.setPixel32(0, 0, 0);
    EXPECT_EQ(a.getPixel32(0, 0), 0x11223344u);
    EXPECT_EQ(b.width(), 2);
    EXPECT_TRUE(b.transparent());
}

TEST(PixelConvert, PremultipliesAndBack) {
    // For 0x80FF8040 the green gives 128 x 128 / 255 = 64, or 0x40. Going back, 64 x 255 / 128 =
    // 127.5 has to round up to 0x80. Alpha 0 loses its colour for good.
    const std::uint32_t straight[] = {0xFF102030, 0x80FF8040, 0x00FFFFFF, 0x01FF0000, 0x40000000};
    const std::uint32_t premultiplied[] = {0xFF102030, 0x80804020, 0x00000000, 0x01010000, 0x40000000};
    std::uint32_t row[5];
    premultiplyRow(straight, row, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row[i], premultiplied[i]) << i;
    unpremultiplyRow(row, row, 5); // in place
    const std::uint32_t back[] = {0xFF102030, 0x80FF8040, 0x00000000, 0x01FF0000, 0x40000000};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(row[i], back[i]) << i;
    const std::uint32_t invalid = 0x10FF0000; // a channel above its alpha
    // 255 x 255 / 16 is about 4064, so the result must be clamped to 255 or it would spill into
    // the neighbouring bits.
    unpremultiplyRow(&invalid, row, 1);
    EXPECT_EQ(row[0], 0x10FF0000u);
}
