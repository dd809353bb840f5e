#include "art/Library.h"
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

TEST(ScreenArtTest, ScreensHaveTheFramesTheirCodeCountsOn) {
    auto splash = lib().createClip("ZentoraSplashSprite");
    EXPECT_GE(framesOf(splash->getChildByName("sprite")), 135);
    EXPECT_EQ(lib().createClip("CursorFistSprite")->totalFrames(), 11);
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
