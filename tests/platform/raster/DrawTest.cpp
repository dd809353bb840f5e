/*
 * Checks draw on several routes: whole-pixel moves, smoothed and nearest sampling, blend modes,
 * clipping and drawing a bitmap into itself. Where results are hard to work out by hand, the same
 * picture is drawn twice, by draw and by referenceDraw, onto equal backgrounds, and the two are
 * compared within a small tolerance. The row functions beneath the smoothed drawing are called
 * directly and must agree bit for bit. ColorTransform, which draw takes as an option, is checked
 * on its own at the end.
 */
#include "platform/raster/Draw.h"
#include "platform/raster/Pixel.h"
#include "platform/raster/SmoothRun.h"

#include "platform/raster/RasterTestSupport.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

using namespace raster;
using raster::test::maxDifference;
using raster::test::pattern;

namespace {

const Matrix TURNED = Matrix::translation(20.3, 14.7) * Matrix::rotation(30 * std::numbers::pi / 180) *
                      Matrix::scaling(1.7, 1.3);

} // namespace

TEST(Draw, TurnedScaledAndTintedMatchesReference) {
    // Over an opaque background without a tint, the smoothed drawing goes the fixed-point way;
    // tinted, or over pixels that are not opaque, it takes the exact form.
    const Bitmap src = pattern(12, 9, 5);
    const ColorTransform tint{0.8, 1.1, 0.6, 0.9, 10, -5, 20, 0};
    const Matrix shrunk = Matrix::translation(7.3, 30.1) * Matrix::rotation(-2.5) * Matrix::scaling(0.45, 0.6);
    const Matrix quarter = Matrix::translation(30.5, 3.25) * Matrix::rotation(std::numbers::pi / 2);
    for (const Matrix& m : {TURNED, shrunk, quarter}) {
        for (const ColorTransform& ct : {ColorTransform{}, tint}) {
            for (const bool smoothing : {true, false}) {
                // Three kinds of background are needed because the choice of route depends on the
                // pixels below, and because the result's alpha enters the division only where the
                // background is not opaque.
                for (const std::uint32_t background : {0xFF204060u, 0x00000000u, 0x80A0B0C0u}) {
                    Bitmap fast(48, 40, true, background), slow(48, 40, true, background);
                    DrawOptions o;
                    o.colorTransform = ct;
                    o.smoothing = smoothing;
                    draw(fast, src, m, o);
                    test::referenceDraw(slow, src, m, ct, smoothing);
                    // Compared premultiplied, because over a transparent background faint edge
                    // pixels have poorly defined colours: at alpha 1 a channel that is off by 255
                    // counts as a difference of only 1.
                    EXPECT_LE(test::maxVisibleDifference(fast, slow), 2)
                        << "smoothing " << smoothing << ", tinted " << !ct.isIdentity() << " on " << std::hex
                        << background << ", matrix a " << m.a;
                }
            }
        }
    }
}

TEST(Draw, TheFixedPointFormIsTheSameOnEveryProcessor) {
    // Rows of samples over opaque, transparent and mixed pixels below, of every length around the
    // eight the vector form takes at a time.
    const Bitmap src = pattern(13, 11, 9);
    // Samples are read from a premultiplied copy with a transparent border one pixel wide, hence
    // 13 + 2 by 11 + 2 and the + 1 on both coordinates below. A channel of 200 at alpha 128 is
    // stored as 100. The copy has to outlive framed, which is given its pixel pointer.
    Bitmap framedCopy(15, 13, true, 0);
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 13; ++x) {
            const std::uint32_t p = src.getPixel32(x, y), a = p >> 24;
            auto pm = [&](int s) { return pixel::div255((p >> s & 0xFF) * a) << s; };
            framedCopy.setPixel32(x + 1, y + 1, a << 24 | pm(16) | pm(8) | pm(0));
        }
    const smooth::Framed framed{framedCopy.data(), 15, 13};
    std::uint32_t seed = 77;
    for (int n = 1; n <= 19; ++n) {
        for (int below = 0; below < 3; ++below) {
            seed = seed * 1664525u + 1013904223u;
            // Diagonal through the copy: every tap inside.
            const std::int64_t u = (std::int64_t{1} << 32) + seed % (1u << 31), v = std::int64_t{1} << 31;
            // Positions count in 1/2^32 of a pixel. The steps shrink as n grows so that the last
            // sample stays inside: with n = 19, du is half a pixel, and 18 steps from a start
            // below 1.5 end below 10.5.
            const std::int64_t du = (std::int64_t{10} << 32) / (n + 1), dv = (std::int64_t{11} << 32) / (n + 2);
            std::vector<std::uint32_t> plain;
            // The third kind puts a translucent pixel at every third place. As 3 does not divide
            // 8, these fall at 0, 3 and 6 in the first group of eight and at 1, 4 and 7 in the
            // second.
            for (int k = 0; k < n; ++k)
                plain.push_back(below == 0 ? 0xFF336699u : below == 1 ? 0u : (k % 3 ? 0xFF102030u : 0x40FFFFFFu));
            // Copied before either call, since both functions blend into the row they are given
            // and must start from the same pixels.
            std::vector<std::uint32_t> chosen = plain;
            const smooth::Row row{framed, src, u, v, du, dv, n};
            smooth::layRowPlain(plain.data(), row);
            smooth::layRow(chosen.data(), row);
            EXPECT_EQ(plain, chosen) << n << " samples, below kind " << below;
        }
    }
}

TEST(Draw, NearestScalingRepeatsPixels) {
    Bitmap src(2, 1, true, 0xFF112233);
    src.setPixel32(1, 0, 0x80445566);
    Bitmap dest(5, 2, true, 0);
    // Pixel centres are mapped back: x = 3 gives 3.5 / 2 = 1.75, so source pixel 1, while x = 4
    // gives 2.25, past the source's width of 2, and stays clear.
    draw(dest, src, Matrix::scaling(2, 2));
    EXPECT_EQ(dest.getPixel32(0, 0), 0xFF112233u);
    EXPECT_EQ(dest.getPixel32(1, 1), 0xFF112233u);
    EXPECT_EQ(dest.getPixel32(3, 1), 0x80445566u);
    EXPECT_EQ(dest.getPixel32(4, 0), 0u);
}

TEST(Draw, WholePixelTranslationsKeepPixelsExact) {
    // These take the copying path; smoothed or not, each source pixel lands whole on one pixel.
    const Bitmap src = test::pattern(7, 5);
    for (const bool smoothing : {false, true}) {
        Bitmap fast(10, 10, true, 0xFF808080), slow(10, 10, true, 0xFF808080);
        DrawOptions o;
        o.smoothing = smoothing;
        // Source row 0 falls above the destination, so (4, 0) shows source pixel (0, 1). Smoothing
        // changes nothing here, because each centre maps onto a source centre and a single tap
        // gets the full weight.
        draw(fast, src, Matrix::translation(4, -1), o);
        test::referenceDraw(slow, src, Matrix::translation(4, -1), {}, smoothing);
        EXPECT_LE(maxDifference(fast, slow), 1);
        EXPECT_EQ(fast.getPixel32(4, 0), test::packRounded(test::over(test::unpack(src.getPixel32(0, 1)),
                                                                      test::unpack(0xFF808080))));
    }
}

TEST(Draw, TouchesOnlyCoveredPixelsWithinTheClip) {
    // The alpha blend mode clears the alpha of every pixel it visits under transparent source
    // pixels, so it shows exactly which pixels were visited.
    const Bitmap src(6, 6, true, 0x00000000);
    for (const bool smoothing : {false, true}) {
        Bitmap dest(40, 40, true, 0xFFFFFFFF);
        DrawOptions o;
        o.blendMode = BlendMode::Alpha;
        o.smoothing = smoothing;
        o.clipRect = IntRect{0, 0, 40, 22};
        draw(dest, src, TURNED, o);
        const Matrix inv = *TURNED.inverted();
        // Bilinear taps reach half a pixel past the source's edges, so smoothing visits centres
        // from -0.5 up to, but not including, 6.5 in source coordinates.
        const double pad = smoothing ? 0.5 : 0;
        int visited = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const double u = inv.mapX(x + 0.5, y + 0.5), v = inv.mapY(x + 0.5, y + 0.5);
                const bool covered = u >= -pad && v >= -pad && u < 6 + pad && v < 6 + pad && y < 22;
                const bool cleared = dest.getPixel32(x, y) >> 24 == 0;
                EXPECT_EQ(cleared, covered) << x << ", " << y << (smoothing ? " smoothed" : "");
                visited += cleared;
            }
        }
        // Guards against a hollow pass: without it, a mistake that left nothing covered and
        // nothing cleared would satisfy the loop.
        EXPECT_GT(visited, 30);
    }
}

TEST(Draw, BlendModesByHand) {
    struct Case {
        BlendMode mode;
        std::uint32_t src, dst, expected;
    };
    // Add holds 0x80 + 0xA0 at 0xFF. Multiply gives 128 x 64 / 255 = 32, or 0x20. In the
    // translucent Add row the sum is held to 255 and then laid over 16 at alpha 0.502, giving 128
    // + 8 = 136, or 0x88. Erase leaves 255 - 64 = 191 of the alpha, or 0xBF, and Alpha keeps 64.
    const Case cases[] = {
        {BlendMode::Normal, 0x80FF0000, 0xFF0000FF, 0xFF80007F},
        {BlendMode::Add, 0xFF808080, 0xFFA01000, 0xFFFF9080},
        {BlendMode::Multiply, 0xFF808080, 0xFFFF4000, 0xFF802000},
        {BlendMode::Screen, 0xFF808080, 0xFFFF0000, 0xFFFF8080},
        {BlendMode::Multiply, 0xFF808080, 0x00FF4000, 0xFF808080}, // no backdrop: the source
        {BlendMode::Add, 0x80FFFFFF, 0xFF101010, 0xFF888888},      // half of the sum laid over
        {BlendMode::Erase, 0x40FFFFFF, 0xFF123456, 0xBF123456},
        {BlendMode::Alpha, 0x40FFFFFF, 0xFF123456, 0x40123456},
    };
    for (const Case& c : cases) {
        Bitmap s(1, 1, true, c.src), d(1, 1, true, c.dst);
        DrawOptions o;
        o.blendMode = c.mode;
        // The only pixel's centre maps back to 0.25, still inside the source pixel, so without
        // smoothing its colour is sampled unchanged and exact results can be expected.
        draw(d, s, Matrix::translation(0.25, 0), o); // not a whole-pixel move: the general path
        EXPECT_EQ(d.getPixel32(0, 0), c.expected)
            << int(c.mode) << " " << std::hex << c.src << " on " << c.dst;
    }
}

TEST(Draw, RefusesDegenerateInputQuietly) {
    const Bitmap src = pattern(4, 4);
    Bitmap dest(8, 8, true, 0xFF000000);
    const double nan = std::numeric_limits<double>::quiet_NaN(),
                 inf = std::numeric_limits<double>::infinity();
    // These matrices have no inverse, hold values that are not finite, cover no pixel centre, or
    // give coordinates far beyond the range of int, where converting a double to int is undefined
    // in C++.
    for (const Matrix& m :
         {Matrix{0, 0, 0, 0, 1, 1}, Matrix{1, 0, 0, 1, nan, 0}, Matrix{inf, 0, 0, 1, 0, 0},
          Matrix{1e-9, 0, 0, 1e-9, 2, 2}, Matrix::translation(1e12, -1e12), Matrix::scaling(1e9, 1e9)}) {
        draw(dest, src, m);
    }
    Bitmap empty;
    draw(empty, src, Matrix{});
    draw(dest, empty, Matrix{});
    int changed = 0;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            changed += dest.getPixel32(x, y) != 0xFF000000u;
    // Only the huge scale draws (its corner pixel covers the whole bitmap).
    EXPECT_EQ(changed, 64 * (src.getPixel32(0, 0) >> 24 != 0));
}

TEST(Draw, IntoItself) {
    Bitmap b = pattern(6, 6);
    // Taken before b is overwritten, so that the expected picture is drawn from a source separate
    // from its destination.
    const Bitmap before = b.clone();
    draw(b, b, Matrix::translation(0.5, 0.5));
    Bitmap expected = before.clone();
    draw(expected, before, Matrix::translation(0.5, 0.5));
    EXPECT_EQ(maxDifference(b, expected), 0);
}

TEST(ColorTransform, ArithmeticAndConcatenation) {
    const ColorTransform brighten{0.75, 0.75, 0.75, 1, 63.75, 63.75, 63.75, 0};
    // Red is 255 x 0.75 + 63.75 = 255, green 63.75 rounds to 64, and blue 16 x 0.75 + 63.75 =
    // 75.75 rounds to 76, or 0x4C.
    EXPECT_EQ(brighten.apply(0x80FF0010), 0x80FF404Cu);
    const ColorTransform inner{2, 1, 0.5, 0.5, -10, 300, 0, 20};
    // Concatenation applies the inner transform first and rounds only once, at the end.
    const ColorTransform both = brighten.concat(inner);
    // Multipliers multiply, and the inner offset is scaled by the outer multiplier before the
    // outer offset is added. Green's offset of 288.75 stays above 255, since values are held to
    // range only when the transform is applied.
    EXPECT_DOUBLE_EQ(both.redMultiplier, 1.5);
    EXPECT_DOUBLE_EQ(both.redOffset, 63.75 - 7.5);
    EXPECT_DOUBLE_EQ(both.greenOffset, 63.75 + 225);
    EXPECT_DOUBLE_EQ(both.alphaOffset, 20);
    // red 16 x 1.5 + 56.25, green held to 255, blue 48 x 0.375 + 63.75, alpha 64 x 0.5 + 20
    EXPECT_EQ(both.apply(0x40102030), 0x3450FF52u);
    EXPECT_TRUE(ColorTransform{}.isIdentity());
    EXPECT_FALSE(brighten.isIdentity());
}
