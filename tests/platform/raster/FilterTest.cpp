#include "platform/raster/ColorAdjust.h"
#include "platform/raster/ColorMatrixFilter.h"
#include "platform/raster/GlowFilter.h"

#include "platform/raster/RasterTestSupport.h"

#include <gtest/gtest.h>

using namespace raster;

TEST(ColorMatrixFilter, AppliesRowsWithOffsetsAndHoldsToRange) {
    ColorMatrixFilter swap;
    // red <- blue, green <- green x 2 + 10, blue <- red, alpha <- alpha x 0.5
    swap.matrix = {0, 0, 1, 0, 0, 0, 2, 0, 0, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0.5, 0};
    EXPECT_EQ(swap.apply(0x80102030), 0x40304A10u);
    EXPECT_EQ(swap.apply(0xFF00C000), 0x8000FF00u); // green held to 255
    // concat applies its argument first.
    ColorMatrixFilter darker;
    darker.matrix = {0.5, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 0.5, 0, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(swap.concat(darker).apply(0xFF102030), swap.apply(darker.apply(0xFF102030)));
    EXPECT_EQ(darker.concat(swap).apply(0xFF102030), 0x80182508u); // swapped first, then halved

    Bitmap b(3, 1, true, 0x80102030);
    swap.apply(b, {1, 0, 5, 1});
    EXPECT_EQ(b.getPixel32(0, 0), 0x80102030u);
    EXPECT_EQ(b.getPixel32(2, 0), 0x40304A10u);
}

TEST(ColorAdjust, SettingsInTheirUnits) {
    const std::uint32_t p = 0xC0406080;
    EXPECT_EQ(adjustColor(0, 0, 0, 0).apply(p), p);
    EXPECT_EQ(adjustColor(20, 0, 0, 0).apply(p), 0xC0547494u);   // 20 levels added
    EXPECT_EQ(adjustColor(-300, 0, 0, 0).apply(p), 0xC000001Cu); // held to -100
    // Contrast -100 flattens to mid grey; +100 multiplies distances from it by 10.
    EXPECT_EQ(adjustColor(0, -100, 0, 0).apply(p), 0xC0808080u);
    EXPECT_EQ(adjustColor(0, 100, 0, 0).apply(0xFF7E8082), 0xFF6C8094u);
    // Saturation -100 is grey of the pixel's luminance.
    const std::uint32_t grey = adjustColor(0, 0, -100, 0).apply(p);
    EXPECT_EQ(grey >> 16 & 0xFF, grey & 0xFF);
    EXPECT_EQ(grey >> 8 & 0xFF, grey & 0xFF);
    EXPECT_NEAR(int(grey & 0xFF), int(0.3086 * 0x40 + 0.6094 * 0x60 + 0.082 * 0x80 + 0.5), 1);
    // A turn of the hue keeps greys and, turned back, the colour.
    EXPECT_EQ(adjustColor(0, 0, 0, 120).apply(0xFF808080), 0xFF808080u);
    const std::uint32_t turned = adjustColor(0, 0, 0, 90).apply(0xFFC04020);
    EXPECT_NE(turned, 0xFFC04020u);
    EXPECT_LE(test::maxDifference(Bitmap(1, 1, true, adjustColor(0, 0, 0, -90).apply(turned)),
                                  Bitmap(1, 1, true, 0xFFC04020)),
              12);
    // Alpha is never touched; nonsense counts as nothing.
    EXPECT_EQ(adjustColor(50, 50, 50, 50).apply(0x33000000) >> 24, 0x33u);
    EXPECT_EQ(adjustColor(std::nan(""), std::nan(""), std::nan(""), std::nan("")).apply(p), p);
}

TEST(GlowFilter, OuterGlowLiesUnderThePictureAndFades) {
    Bitmap b(30, 30, true, 0);
    b.fillRect({10, 10, 10, 10}, 0xFF0000FF);
    const GlowFilter glow{0x00FF00, 1, 4, 4, 2, 1, false, false};
    EXPECT_EQ(glow.reach(), (IntPoint{2, 2}));
    glow.apply(b);
    EXPECT_EQ(b.getPixel32(15, 15), 0xFF0000FFu); // the picture stays on top
    // Width 4 is the taps 1/8, 1/4, 1/4, 1/4, 1/8. Next to the square 3/8 of them cover it, doubled by
    // the strength; one further only the outermost 1/8; at a corner that in both directions.
    EXPECT_EQ(b.getPixel32(9, 15), 0xC000FF00u);
    EXPECT_EQ(b.getPixel32(8, 15), 0x4000FF00u);
    EXPECT_EQ(b.getPixel32(7, 15), 0u);
    EXPECT_EQ(b.getPixel32(8, 8) >> 24, 0x08u);

    Bitmap k(30, 30, true, 0);
    k.fillRect({10, 10, 10, 10}, 0xFF0000FF);
    GlowFilter knock = glow;
    knock.knockout = true;
    knock.alpha = 0.5;
    knock.apply(k);
    EXPECT_EQ(k.getPixel32(15, 15) >> 24, 0u);
    EXPECT_EQ(k.getPixel32(9, 15), 0x6000FF00u); // half of 0xC0
}

TEST(GlowFilter, InnerGlowShinesInFromTheEdgesWithinThePicture) {
    Bitmap b(30, 30, true, 0);
    b.fillRect({10, 10, 10, 10}, 0xFF0000FF);
    GlowFilter glow{0xFF0000, 1, 4, 4, 1, 1, true, false};
    glow.apply(b);
    EXPECT_EQ(b.getPixel32(15, 15), 0xFF0000FFu);    // beyond the reach from the edges
    const std::uint32_t edge = b.getPixel32(10, 15); // 3/8 of the taps outside
    EXPECT_EQ(edge >> 24, 0xFFu);
    EXPECT_NEAR(int(edge >> 16 & 0xFF), 96, 1);
    EXPECT_NEAR(int(edge & 0xFF), 159, 1);
    EXPECT_EQ(b.getPixel32(9, 15), 0u); // nothing outside the picture

    // Against the area's edges the outside counts as transparent, so the glow shines in there too.
    Bitmap full(6, 6, true, 0xFF000000);
    GlowFilter{0xFFFFFF, 1, 3, 3, 1, 1, true, true}.apply(full);
    EXPECT_EQ(full.getPixel32(0, 2), 0x55FFFFFFu); // knockout: only the glow, a third of the taps
    EXPECT_EQ(full.getPixel32(2, 2) >> 24, 0u);
}

TEST(GlowFilter, NothingToGlow) {
    Bitmap clear(8, 8, true, 0x00FFFFFF);
    GlowFilter{}.apply(clear);
    EXPECT_EQ(clear.getPixel32(4, 4), 0x00FFFFFFu);
    Bitmap empty;
    GlowFilter{}.apply(empty);
}
