/*
 * Draws small bitmaps on a stage and reads single pixels back, to check placement, alpha blending
 * and smoothing. Each StageImage is used as a picture of the stage at one moment, so a test that
 * changes something builds a second one. Bounds and hit tests are checked on the display objects
 * without drawing.
 */
#include "StageImage.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace display {
namespace {

using test::channel;
using test::StageImage;

// A 2 x 1 bitmap: opaque red, then half-transparent blue.
std::shared_ptr<raster::Bitmap> twoPixels() {
    auto b = std::make_shared<raster::Bitmap>(2, 1, true, 0);
    b->setPixel32(0, 0, 0xFFFF0000);
    b->setPixel32(1, 0, 0x800000FF);
    return b;
}

TEST(BitmapObject, ShowsStraightAlphaPixelsAtTheirPlace) {
    Stage stage(8, 4);
    stage.setBackgroundColor(0x000000);
    auto bmp = std::make_shared<Bitmap>(twoPixels());
    bmp->setX(3);
    bmp->setY(1);
    stage.addChild(bmp);
    StageImage img(stage);
    EXPECT_EQ(img.pixel(3, 1), 0xFFFF0000u);
    // Alpha 0x80 is 128 of 255, so full blue over black comes out near 128.
    EXPECT_NEAR(channel(img.pixel(4, 1), 0), 128, 1); // half of blue over black
    EXPECT_EQ(img.pixel(5, 1), 0xFF000000u);
    EXPECT_EQ(img.pixel(3, 2), 0xFF000000u);

    // Pixels changed in the bitmap show at the next frame.
    bmp->bitmapData()->setPixel32(0, 0, 0xFF00FF00);
    StageImage after(stage);
    EXPECT_EQ(after.pixel(3, 1), 0xFF00FF00u);
}

TEST(BitmapObject, SmoothingFiltersAScaledBitmap) {
    auto data = std::make_shared<raster::Bitmap>(2, 1, false, 0);
    data->setPixel32(0, 0, 0xFF000000);
    data->setPixel32(1, 0, 0xFFFFFFFF);
    Stage stage(8, 4);
    auto sharp = std::make_shared<Bitmap>(data, false);
    sharp->setScaleX(4);
    sharp->setScaleY(4);
    stage.addChild(sharp);
    StageImage a(stage);
    // At scale 4 the first source pixel covers x 0 to 3 and the second starts at 4. Columns 3 and
    // 4 therefore straddle the edge: hard black and white here, greys between them once smoothing
    // is on.
    EXPECT_EQ(a.rgb(3, 1), 0x000000u);
    EXPECT_EQ(a.rgb(4, 1), 0xFFFFFFu);

    sharp->setSmoothing(true);
    StageImage b(stage);
    const int left = channel(b.pixel(3, 1), 0), right = channel(b.pixel(4, 1), 0);
    EXPECT_GT(left, 30);
    EXPECT_LT(right, 225);
    EXPECT_LT(left, right);
}

TEST(BitmapObject, BoundsAndHitsCoverItsRectangle) {
    auto bmp = std::make_shared<Bitmap>(twoPixels());
    bmp->setScaleX(10);
    bmp->setRotation(90);
    auto holder = std::make_shared<Sprite>();
    holder->addChild(bmp);
    const Rectangle r = holder->getBounds();
    // Scaling makes the 2 x 1 bitmap 20 x 1, then the quarter turn sends (x, y) to (-y, x), so it
    // spans x from -1 to 0 and y from 0 to 20. The first hit point below is inside that strip, the
    // second to its right.
    EXPECT_NEAR(r.x, -1, 1e-9);
    EXPECT_NEAR(r.width, 1, 1e-9);
    EXPECT_NEAR(r.height, 20, 1e-9);
    EXPECT_TRUE(holder->hitTestPoint(-0.5, 19.5, true));
    EXPECT_FALSE(holder->hitTestPoint(0.5, 5, true));

    Bitmap none;
    EXPECT_TRUE(none.getBounds().isEmpty());
    Stage stage(4, 4);
    stage.addChild(std::make_shared<Bitmap>()); // nothing to draw, nothing fails
    StageImage img(stage);
    EXPECT_EQ(img.status(), CAIRO_STATUS_SUCCESS);
}

} // namespace
} // namespace display
