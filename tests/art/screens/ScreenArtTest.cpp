#include "art/Library.h"
#include "engine/StartupArtCache.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"

#include <gtest/gtest.h>

namespace {

const art::Library& lib() {
    return art::Library::instance();
}

int framesOf(const std::shared_ptr<display::DisplayObject>& o) {
    auto clip = std::dynamic_pointer_cast<display::MovieClip>(o);
    return clip ? clip->totalFrames() : 0;
}

TEST(ScreenArtTest, TheLoaderArtHoldsWhatTheLoaderDrives) {
    auto art = lib().createClip("PreloaderSprite");
    EXPECT_EQ(framesOf(art->getChildByName("bar")), 100);
    auto monster = art->getChildByName<display::MovieClip>("monster");
    ASSERT_TRUE(monster && monster->numChildren() > 0);
    EXPECT_EQ(framesOf(monster->getChildAt(0)), 100);
    EXPECT_TRUE(art->getChildByName<display::SimpleButton>("continue_button"));
    for (const char* name : {"loading", "cache_art", "brand"})
        EXPECT_TRUE(art->getChildByName(name)) << name;
}

TEST(ScreenArtTest, CursorPicturesAre32SquareWithTheFingertipAtTheHotSpot) {
    StartupArtCache cache;
    cache.initBds();
    const size_t counts[] = {1, 1, 11};
    for (int set = 0; set < 3; ++set) {
        std::vector<const raster::Bitmap*> frames = cache.cursorFrames(set);
        ASSERT_EQ(frames.size(), counts[set]) << set;
        for (const raster::Bitmap* f : frames) {
            EXPECT_EQ(f->width(), 32) << set;
            EXPECT_EQ(f->height(), 32) << set;
        }
    }
    // The pointing finger ends at (5, 15): drawn just right of it, nothing left of it on that row.
    const raster::Bitmap& pointing = *cache.cursorFrames(0)[0];
    EXPECT_GT(pointing.getPixel32(7, 15) >> 24, 200u);
    EXPECT_EQ(pointing.getPixel32(2, 15) >> 24, 0u);
    // The fist closes: its last picture differs from its first.
    const raster::Bitmap& open = *cache.cursorFrames(2)[0];
    const raster::Bitmap& closed = *cache.cursorFrames(2)[10];
    int differ = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            differ += open.getPixel32(x, y) != closed.getPixel32(x, y);
    EXPECT_GT(differ, 40);
}

TEST(ScreenArtTest, ScreensHaveTheFramesTheirCodeCountsOn) {
    auto splash = lib().createClip("ZentoraSplashSprite");
    EXPECT_GE(framesOf(splash->getChildByName("sprite")), 135);
    auto intro = lib().createClip("IntroScreen");
    EXPECT_EQ(framesOf(intro->getChildByName("text")), 4);
    for (const char* b : {"back", "next", "skip"})
        EXPECT_TRUE(intro->getChildByName<display::SimpleButton>(b)) << b;
    auto menu = lib().createClip("MainMenuBack");
    for (const char* b : {"newgame", "achievement_menu", "credits", "editor", "more"})
        EXPECT_TRUE(menu->getChildByName<display::SimpleButton>(b)) << b;
    for (const char* c : {"play_text", "credits_text", "ach_text", "more_text"})
        EXPECT_EQ(framesOf(menu->getChildByName(c)), 5) << c;
}

} // namespace
