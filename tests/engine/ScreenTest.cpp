/*
 * Checks which background a level index gets, how the screen stacks its display objects and takes
 * them down, and how a shake displaces the view. A WorldScene supplies the screen, and update()
 * drives both the drawing and the shake, whose length is counted in updates.
 */
#include "engine/Screen.h"
#include "engine/WorldScene.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TEST(Screen, TheBackgroundFollowsTheLevelIndexAndRepeatsEveryTenLevels) {
    struct Case {
        int index;
        const char* name;
    };
    // The first digit is index % 5 + 1, the second index / 5 % 2 + 1. Index 12 gives 3 and 1, so
    // Back31; index 9 gives 5 and 2, so Back52.
    const Case cases[] = {{0, "Back11"}, {1, "Back21"}, {4, "Back51"},  {5, "Back12"},  {9, "Back52"},
                          {10, "Back11"}, {12, "Back31"}, {29, "Back52"}, {34, "Back51"}};
    for (const Case& c : cases)
        EXPECT_EQ(Screen::backgroundName(c.index), c.name) << "level index " << c.index;
}

TEST(Screen, BuildsTheRendererWithTheBackgroundThenTheIndicatorsOnTopOfTheMainContainer) {
    WorldScene scene(5);
    Screen& view = scene.screen();
    EXPECT_EQ(Screen::instance, &view);
    EXPECT_EQ(scene.main->getChildAt(scene.main->numChildren() - 1), view.sprite);
    ASSERT_GE(view.sprite->numChildren(), 2);
    EXPECT_EQ(view.sprite->getChildAt(0), view.waterRenderer);
    EXPECT_EQ(view.sprite->getChildAt(1), view.indicatorLayer);
    EXPECT_FALSE(view.indicatorLayer->mouseEnabled());
    const auto& layers = view.waterRenderer->layers();
    ASSERT_FALSE(layers.empty());
    ASSERT_EQ(layers[Renderer::BACK].size(), 1u);
    // This shared pointer keeps the clip alive past destroy(), so its state can still be asked for
    // afterwards.
    auto back = std::dynamic_pointer_cast<BitmapdataCustomClip>(layers[Renderer::BACK][0]);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->frameSet()->getFrame(0).width(), 700);
    EXPECT_EQ(back->frameSet()->getShift(0), (raster::IntPoint{0, 0}));
    // The picture fills the buffer, opaque.
    view.update();
    // The top byte of the 32-bit pixel is its alpha.
    EXPECT_EQ(view.waterRenderer->buffer()->getPixel32(350, 262) >> 24, 0xFFu);

    view.destroy();
    EXPECT_EQ(Screen::instance, nullptr);
    EXPECT_EQ(view.sprite->parent(), nullptr);
    EXPECT_EQ(view.waterRenderer, nullptr);
    EXPECT_TRUE(back->isDestroyed());
    // A second destroy has to cope with the renderer already being gone.
    view.destroy();
}

TEST(Screen, AShakeMovesTheViewWithinHalfTheDistanceThenPutsItBack) {
    WorldScene scene;
    Screen& view = scene.screen();
    // Ten updates at amplitude 6, so at most 3 px either way; the eleventh update puts the view
    // back.
    view.shake(10, 6);
    bool moved = false;
    for (int i = 0; i < 10; ++i) {
        view.update();
        EXPECT_LE(std::abs(view.sprite->x()), 3) << "update " << i;
        EXPECT_LE(std::abs(view.sprite->y()), 3) << "update " << i;
        moved = moved || view.sprite->x() != 0 || view.sprite->y() != 0;
        EXPECT_TRUE(view.isShaking);
    }
    EXPECT_TRUE(moved);
    view.update();
    EXPECT_EQ(view.sprite->x(), 0);
    EXPECT_EQ(view.sprite->y(), 0);
    EXPECT_FALSE(view.isShaking);

    // A new shake replaces a running one: its count and amplitude.
    view.shake(10, 6);
    view.update();
    // Nine updates of the old shake remain. If they were kept, the view would not be back at 0 on
    // the fourth update from here.
    view.shake(3, 40);
    for (int i = 0; i < 3; ++i) {
        view.update();
        EXPECT_LE(std::abs(view.sprite->x()), 20);
    }
    view.update();
    EXPECT_EQ(view.sprite->x(), 0);
}

} // namespace
