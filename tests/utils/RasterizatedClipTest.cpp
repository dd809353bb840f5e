/*
 * Flattens vector layers into single bitmaps, both through the manager and by building the clip
 * directly, and checks the bitmap's size, its position and what happens to the source layer. Sizes
 * are the transformed bounds plus a tenth, held between 1 and MAX_SIDE.
 */
#include "utils/rasterization/RasterizatedClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "utils/rasterization/RasterizationManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::shared_ptr<display::Sprite> layerWithRect(double x, double y, double w, double h) {
    auto layer = std::make_shared<display::Sprite>();
    auto s = std::make_shared<display::Shape>();
    // If the stroke counted, the 100 wide rectangle would measure 106.
    s->graphics().lineStyle(6, 0x000000); // line thickness is no part of the flattened bounds
    s->graphics().beginFill(0x3366CC);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    layer->addChild(s);
    return layer;
}

TEST(RasterizatedClip, FlattensIntoABitmapATenthLargerPlacedAtTheBounds) {
    auto level = std::make_shared<display::Sprite>();
    auto layer = layerWithRect(10.5, 20.25, 100, 50);
    level->addChild(layer);
    auto flat = RasterizationManager::instance().getClipByClip(layer);
    ASSERT_EQ(flat->numChildren(), 1);
    const auto& view = flat->bitmap();
    // 100 * 1.1 = 110 and 50 * 1.1 = 55; the position keeps its fraction.
    EXPECT_EQ(view->bitmapData()->width(), 110);
    EXPECT_EQ(view->bitmapData()->height(), 55);
    EXPECT_EQ(view->x(), 10.5);
    EXPECT_EQ(view->y(), 20.25);
    EXPECT_TRUE(view->smoothing());
    EXPECT_EQ(flat->x(), 0);
    EXPECT_EQ(layer->parent(), nullptr);
    EXPECT_EQ(layer->scaleX(), 1);
    EXPECT_EQ(layer->rotation(), 0);
    // The picture's pixel (50, 20) is the layer's point (60.5, 40.25), inside the rectangle.
    EXPECT_EQ(view->bitmapData()->getPixel32(50, 20) >> 24, 0xFFu);
    // Column 105 is also clear of the stroke, which reaches 3 pixels past the rectangle, to 103.
    EXPECT_EQ(view->bitmapData()->getPixel32(105, 20) >> 24, 0u) << "the spare tenth lies to the right";
}

TEST(RasterizatedClip, CountsScaleAndRotationAndKeepsSizesSane) {
    auto layer = layerWithRect(0, 0, 10, 20);
    // Scaling gives 20 x 20, and a tenth more is 22. The quarter turn sends y to -x, so the bounds
    // start at x = -20, compared with a tolerance because the rotation is computed in floating
    // point.
    RasterizatedClip turned(layer, 2, 1, 90);
    EXPECT_EQ(turned.bitmap()->bitmapData()->width(), 22);
    EXPECT_EQ(turned.bitmap()->bitmapData()->height(), 22);
    EXPECT_NEAR(turned.bitmap()->x(), -20, 1e-9);

    RasterizatedClip empty(std::make_shared<display::Sprite>());
    EXPECT_EQ(empty.bitmap()->bitmapData()->width(), 1) << "a zero size becomes 1";
    EXPECT_EQ(empty.bitmap()->bitmapData()->height(), 1);

    RasterizatedClip huge(layerWithRect(0, 0, 1e6, 10));
    EXPECT_EQ(huge.bitmap()->bitmapData()->width(), RasterizatedClip::MAX_SIDE);
    EXPECT_THROW(RasterizatedClip(nullptr), std::invalid_argument);
}

} // namespace
