/*
 * Draws small display trees into in-memory bitmaps and checks the resulting pixels. Expected
 * values come from arithmetic where the geometry is simple, from a second drawing route where two
 * must agree, and from a stored picture for the mixed scene. Because the source object's own
 * placement and looks are left out of the drawing, tests that need them put the object inside a
 * holder and draw the holder. Comparisons allow a small tolerance where rounding or edge smoothing
 * comes in, and are exact elsewhere.
 */
#include "platform/display/DrawToBitmap.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Filter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/raster/RasterTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace display {
namespace {

// Shift 24 picks alpha, 16 red, 8 green and 0 blue.
int channelOf(std::uint32_t argb, int shift) {
    return int(argb >> shift & 0xFF);
}

ColorTransform tint(double redMultiplier, double redOffset) {
    ColorTransform c;
    c.redMultiplier = redMultiplier;
    c.redOffset = redOffset;
    return c;
}

std::shared_ptr<Shape> rect(std::uint32_t color, double w, double h, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(color, alpha);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

// Whether the pixel centre (px + 0.5, py + 0.5) lies inside the w x h rectangle placed by m, and how
// far from its edges (negative: outside), in destination pixels.
double insideBy(const Matrix& m, double w, double h, int px, int py) {
    // m must be invertible, since the inverse is used without a check. It takes the pixel centre
    // back into the rectangle's own coordinates, where the edges lie at 0, w and h.
    const auto inv = m.inverted();
    const Point p = Matrix(*inv).transformPoint({px + 0.5, py + 0.5});
    // The lengths of the transformed unit axes turn distances in the rectangle's coordinates into
    // destination pixels. This holds for rotation and scaling, where the sides stay perpendicular,
    // but not for skew.
    const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
    return std::min({p.x * sx, (w - p.x) * sx, p.y * sy, (h - p.y) * sy});
}

// A rectangle drawn through a rotating, scaling matrix with a colour transform: every pixel well
// inside it has exactly the transformed colour, every pixel well outside is untouched, and the
// edge pixels lie between.
TEST(DrawToBitmap, RotatedScaledTransformedRectangleLandsWhereTheMathSays) {
    // The holder is what makes the shape's rotation, scale, position and colour transform count:
    // drawn directly, the shape would lose them.
    auto holder = std::make_shared<Sprite>();
    auto shape = rect(0x4080C0, 20, 10);
    shape->setRotation(30);
    shape->setScaleX(1.5);
    shape->setScaleY(2);
    shape->setX(12);
    shape->setY(4);
    ColorTransform child;
    child.redMultiplier = 0.5;
    child.greenOffset = 40;
    shape->setColorTransform(child);
    holder->addChild(shape);

    raster::Bitmap out(48, 48, true, 0x00000000);
    Matrix m;
    m.scale(1.25, 1.25);
    m.translate(3, 2);
    raster::DrawOptions options;
    // These combine with the shape's own transform: red and green are changed by the child, blue
    // and alpha by the options.
    options.colorTransform.blueMultiplier = 0.5;
    options.colorTransform.alphaMultiplier = 0.8;
    drawToBitmap(out, *holder, m, options);

    // The shape's own matrix applies first, then m, in the same order as the drawing.
    const Matrix placed = m * shape->transformMatrix();
    // 0x40 * 0.5 = 0x20 red; 0x80 + 40 = 0xA8 green; 0xC0 * 0.5 = 0x60 blue; alpha 0.8.
    const std::uint32_t expected = 0xCC20A860;
    int inside = 0, edge = 0;
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const double d = insideBy(placed, 20, 10, x, y);
            const std::uint32_t p = out.getPixel32(x, y);
            // Half a pixel's diagonal is about 0.71, so a centre more than 0.75 from the edges has
            // its whole pixel on one side. Closer pixels may be partly covered and have no exact
            // expected colour.
            if (d > 0.75) {
                ++inside;
                for (int shift : {24, 16, 8, 0})
                    ASSERT_NEAR(channelOf(p, shift), channelOf(expected, shift), 1)
                        << "pixel " << x << "," << y << " " << std::hex << p;
            } else if (d < -0.75) {
                ASSERT_EQ(p, 0u) << "pixel " << x << "," << y;
            } else {
                ++edge;
                // Partial coverage can only lower alpha, so 0.8 x 255 = 204 = 0xCC is the ceiling,
                // plus one for rounding.
                ASSERT_LE(channelOf(p, 24), 0xCC + 1);
            }
        }
    }
    // The two counts make sure the loop really met both kinds of pixel; with an empty picture the
    // checks inside it would prove little.
    EXPECT_GT(inside, 300); // 20 x 10 scaled by 1.5 x 2 x 1.25^2: about 940 px
    EXPECT_GT(edge, 50);
}

TEST(DrawToBitmap, TheSourcesOwnPlacementAndLooksAreLeftOut) {
    auto s = rect(0xFF0000, 4, 4);
    // Any of these settings would show if it were applied: the square would be moved away, faded,
    // turned or made green.
    s->setX(100);
    s->setAlpha(0.1);
    s->setRotation(45);
    ColorTransform green;
    green.redMultiplier = 0;
    green.greenOffset = 255;
    s->setColorTransform(green);
    raster::Bitmap out(6, 6, true, 0);
    // Shifted by one, the 4 x 4 square covers pixels 1 to 4 each way, so 0 and 5 must stay clear.
    drawToBitmap(out, *s, Matrix(1, 0, 0, 1, 1, 1));
    EXPECT_EQ(out.getPixel32(2, 2), 0xFFFF0000u);
    EXPECT_EQ(out.getPixel32(0, 0), 0u);
    EXPECT_EQ(out.getPixel32(5, 5), 0u);
}

TEST(DrawToBitmap, BlendClipAndRefusedMatrices) {
    auto white = rect(0xFFFFFF, 10, 10);
    raster::Bitmap out(10, 10, false, 0xFF808080);
    raster::DrawOptions multiply;
    multiply.blendMode = BlendMode::Multiply;
    // Covers columns 0 to 4. Black multiplied into grey gives black there, while column 7 keeps
    // its grey.
    multiply.clipRect = raster::IntRect{0, 0, 5, 10};
    auto black = rect(0x000000, 10, 10);
    drawToBitmap(out, *black, Matrix(), multiply);
    EXPECT_EQ(out.getPixel32(2, 2), 0xFF000000u);
    EXPECT_EQ(out.getPixel32(7, 2), 0xFF808080u); // outside the clip

    // A matrix that flattens everything to a point, one holding NaN and one with a huge offset.
    // White would show on the grey if any of them were drawn over the pixel checked below.
    for (const Matrix& bad :
         {Matrix(0, 0, 0, 0, 0, 0), Matrix(NAN, 0, 0, 1, 0, 0), Matrix(1, 0, 0, 1, 1e300, 0)})
        drawToBitmap(out, *white, bad);
    EXPECT_EQ(out.getPixel32(7, 2), 0xFF808080u);
    raster::Bitmap empty;
    drawToBitmap(empty, *white); // nothing to draw into: nothing happens
}

TEST(DrawToBitmap, BitmapsInsideAreSmoothedWhenAsked) {
    auto data = std::make_shared<raster::Bitmap>(2, 1, false, 0xFF000000);
    data->setPixel32(1, 0, 0xFFFFFFFF);
    Bitmap bmp(data, false);
    raster::Bitmap sharp(8, 1, true, 0), smooth(8, 1, true, 0);
    // At four times the width, the black source pixel fills columns 0 to 3 and the white one 4 to
    // 7, so the seam lies between columns 3 and 4.
    drawToBitmap(sharp, bmp, Matrix(4, 0, 0, 1, 0, 0));
    raster::DrawOptions o;
    // The bitmap itself was made with smoothing off, so this option alone must turn it on. Column
    // 3 then takes in some white and column 4 some black.
    o.smoothing = true;
    drawToBitmap(smooth, bmp, Matrix(4, 0, 0, 1, 0, 0), o);
    EXPECT_EQ(sharp.getPixel32(3, 0), 0xFF000000u);
    EXPECT_EQ(sharp.getPixel32(4, 0), 0xFFFFFFFFu);
    EXPECT_GT(channelOf(smooth.getPixel32(3, 0), 0), 20);
    EXPECT_LT(channelOf(smooth.getPixel32(4, 0), 0), 235);
}

// Bitmaps alone in plain containers are drawn by the raster code, bitmaps beside vectors through
// Cairo: both give the same picture.
TEST(DrawToBitmap, BitmapsLookTheSameAloneAndBesideVectors) {
    auto data = std::make_shared<raster::Bitmap>(12, 12, true, 0);
    // Alpha rises from 80 to 234 across and red from 0 to 220, while blue rises downwards, so a
    // shift or a mistake in handling alpha changes the pixels.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x)
            data->setPixel32(x, y, std::uint32_t(80 + 14 * x) << 24 | (x * 20) << 16 | y * 20);
    auto make = [&](bool withShape) {
        auto holder = std::make_shared<Sprite>();
        auto inner = std::make_shared<Sprite>();
        auto bmp = std::make_shared<Bitmap>(data, true);
        // Centres the 12 x 12 bitmap on its parent's origin, so it turns and stretches about its
        // middle; the drawing matrix then puts that point at the centre of the 32 x 32 output.
        bmp->setX(-6);
        bmp->setY(-6);
        inner->addChild(bmp);
        inner->setRotation(33);
        inner->setScaleX(1.7);
        inner->setAlpha(0.8);
        inner->setColorTransform(tint(0.5, 60));
        holder->addChild(inner);
        // The tiny rectangle changes which code draws the tree without visibly changing the
        // picture.
        if (withShape) holder->addChild(rect(0, 1e-3, 1e-3, 0.001)); // draws nothing that shows
        return holder;
    };
    raster::Bitmap direct(32, 32, true, 0), drawn(32, 32, true, 0);
    drawToBitmap(direct, *make(false), Matrix(1, 0, 0, 1, 16, 16));
    drawToBitmap(drawn, *make(true), Matrix(1, 0, 0, 1, 16, 16));
    int compared = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const std::uint32_t a = direct.getPixel32(x, y), b = drawn.getPixel32(x, y);
            const int alpha = std::min(channelOf(a, 24), channelOf(b, 24));
            ASSERT_NEAR(channelOf(a, 24), channelOf(b, 24), 16) << x << "," << y;
            if (alpha < 128) continue; // edges: the two filters differ slightly there
            ++compared;
            for (int shift : {16, 8, 0})
                ASSERT_NEAR(channelOf(a, shift), channelOf(b, shift), 6) << x << "," << y;
        }
    // The 0.8 alpha leaves source columns 6 to 11 at 128 or more (column 6: 164 x 0.8 = 131).
    // Those 72 pixels, stretched by 1.7, give roughly 120 to compare.
    EXPECT_GT(compared, 100);
}

// A small scene of what the game draws into bitmaps: nested containers turned and scaled, a
// gradient, strokes, a colour transform, a glow and a mask, compared with a stored picture.
// GUZZLE_WRITE_GOLDEN=1 writes the picture anew (look at it before committing it).
TEST(DrawToBitmap, SceneMatchesTheGoldenPicture) {
    auto scene = std::make_shared<Sprite>();
    auto body = std::make_shared<Sprite>();
    Matrix grad;
    // The same 40 x 30 box as the rounded rectangle below, so the gradient spans the whole body at
    // 45 degrees.
    grad.createGradientBox(40, 30, std::numbers::pi / 4, -20, -15);
    body->graphics().lineStyle(3, 0x2B1B33);
    body->graphics().beginGradientFill(GradientType::Linear, {0xFFD93D, 0xFF5A6E}, {1, 1}, {0, 255}, grad);
    body->graphics().drawRoundRect(-20, -15, 40, 30, 14);
    body->graphics().endFill();
    auto eye = std::make_shared<Shape>();
    eye->graphics().beginFill(0xFFFFFF);
    eye->graphics().drawCircle(0, 0, 6);
    eye->graphics().beginFill(0x1E1428);
    eye->graphics().drawCircle(1.5, 1, 2.5);
    eye->setX(-6);
    eye->setY(-3);
    // As a child of the body, the eye is turned, tinted and outlined together with it.
    body->addChild(eye);
    body->setX(34);
    body->setY(30);
    body->setRotation(-20);
    body->setScaleX(1.2);
    ColorTransform warm;
    warm.blueMultiplier = 0.6;
    warm.redOffset = 20;
    body->setColorTransform(warm);
    GlowFilter glow;
    glow.colour = 0x3FF0E0;
    glow.blurX = glow.blurY = 4;
    glow.strength = 2;
    glow.quality = 2;
    body->setFilters({glow});
    scene->addChild(body);

    auto stripes = std::make_shared<Shape>();
    for (int i = 0; i < 6; ++i) {
        stripes->graphics().beginFill(i % 2 ? 0x5AA8FF : 0x5CE07A);
        stripes->graphics().drawRect(0, i * 5.0, 60, 5);
    }
    stripes->setY(44);
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0);
    disc->graphics().drawCircle(30, 59, 13);
    // The stripes span y 44 to 74 and the disc 46 to 72, so the whole circle is filled with
    // stripes. The disc is placed in the scene beside them but serves as the mask and is not
    // painted itself.
    stripes->setMask(disc);
    scene->addChild(stripes);
    scene->addChild(disc);

    raster::Bitmap out(72, 80, true, 0);
    drawToBitmap(out, *scene, Matrix(1, 0, 0, 1, 4, 2));

    const raster::Bitmap expected = raster::test::golden(out, "display/draw_scene.png");
    // A size mismatch ends the test here, before the pixels are compared.
    ASSERT_EQ(expected.width(), out.width());
    ASSERT_EQ(expected.height(), out.height());
    const raster::test::PictureDifference d = raster::test::compare(out, expected, 6);
    // Two limits: up to 20 pixels may be off by more than 6, as smoothed edges can be, but none by
    // more than 40.
    EXPECT_LE(d.worst, 40);
    EXPECT_LE(d.pixelsOver, 20) << "pixels differing by more than 6";
}

} // namespace
} // namespace display
