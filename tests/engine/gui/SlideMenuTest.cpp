#include "engine/gui/IntroMenu.h"
#include "engine/gui/OutroMenu.h"

#include "engine/gui/ScreenFixture.h"
#include "platform/display/SimpleButton.h"

#include <gtest/gtest.h>

namespace {

class SlideMenuTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        startSound();
        build();
    }
    // Which slides are visible, as their numbers.
    static std::vector<int> visible(const SlideMenu& m) {
        std::vector<int> v;
        for (std::size_t i = 0; i < m.slides.size(); ++i)
            if (m.slides[i]->visible()) v.push_back(static_cast<int>(i) + 1);
        return v;
    }
    void fadeOut() { frames(12); } // longer than one cross-fade
};

TEST_F(SlideMenuTest, TheIntroStepsThroughItsFourSlides) {
    IntroMenu& intro = *menus->introMenu;
    menus->show(menus->introMenu);
    auto back = child(intro, "back"), next = child(intro, "next");
    EXPECT_EQ(visible(intro), std::vector<int>{1});
    EXPECT_FALSE(back->visible());
    EXPECT_TRUE(next->visible());
    for (int i = 0; i < 3; ++i) {
        click(*next);
        fadeOut();
    }
    EXPECT_EQ(intro.currentSlide, 3);
    EXPECT_EQ(visible(intro), std::vector<int>{4});
    EXPECT_EQ(intro.slides[3]->alpha(), 1);
    EXPECT_EQ(intro.textSprite->currentFrame(), 4);
    EXPECT_FALSE(next->visible());
    EXPECT_TRUE(back->visible());
    EXPECT_EQ(played("SlideSound"), 3);
    click(*back);
    fadeOut();
    EXPECT_EQ(visible(intro), std::vector<int>{3});
    click(*child(intro, "skip"));
    EXPECT_EQ(calls, std::vector<std::string>{"loadMainMenuFromMenu"});
    EXPECT_TRUE(displayed(*menus->mainMenu));
}

// Clicks faster than the buttons hide (several in one frame) never step past either end.
TEST_F(SlideMenuTest, ClicksWithinOneFrameStopAtTheEnds) {
    IntroMenu& intro = *menus->introMenu;
    menus->show(menus->introMenu);
    for (int i = 0; i < 6; ++i)
        intro.nextSlide();
    EXPECT_EQ(intro.currentSlide, 3);
    fadeOut();
    EXPECT_EQ(visible(intro), std::vector<int>{4});
    for (int i = 0; i < 6; ++i)
        intro.prevSlide();
    EXPECT_EQ(intro.currentSlide, 0);
    fadeOut();
    EXPECT_EQ(visible(intro), std::vector<int>{1});
    EXPECT_EQ(intro.slides[0]->alpha(), 1);
}

// A change during a running cross-fade starts its own; the slide that ends current shows whole.
TEST_F(SlideMenuTest, AChangeDuringAFadeEndsOnTheCurrentSlide) {
    IntroMenu& intro = *menus->introMenu;
    menus->show(menus->introMenu);
    intro.nextSlide();
    frames(4);
    intro.prevSlide();
    frames(4);
    intro.nextSlide();
    intro.nextSlide();
    fadeOut();
    EXPECT_EQ(visible(intro), std::vector<int>{3});
    EXPECT_EQ(intro.slides[2]->alpha(), 1);
    intro.prevSlide();
    frame();
    intro.nextSlide();
    fadeOut();
    EXPECT_EQ(visible(intro), std::vector<int>{3});
    EXPECT_EQ(intro.slides[2]->alpha(), 1);
}

// The intro keeps the slide it was left on; the outro starts again from its first slide each time.
TEST_F(SlideMenuTest, TheOutroStartsAgainFromItsFirstSlide) {
    OutroMenu& outro = *menus->outroMenu;
    EXPECT_EQ(outro.totalSlides, 2);
    menus->show(menus->outroMenu);
    click(*child(outro, "next"));
    frames(3); // left while the cross-fade still runs
    click(*child(outro, "skip"));
    menus->show(menus->outroMenu);
    fadeOut();
    EXPECT_EQ(outro.currentSlide, 0);
    EXPECT_EQ(visible(outro), std::vector<int>{1});
    EXPECT_EQ(outro.slides[0]->alpha(), 1);
    EXPECT_FALSE(child(outro, "back")->visible());

    menus->introMenu->nextSlide();
    menus->show(menus->mainMenu);
    menus->show(menus->introMenu);
    EXPECT_EQ(menus->introMenu->currentSlide, 1);
}

// The story line and the skip caption follow the interface language, on every slide.
TEST_F(SlideMenuTest, TheStoryIsToldInTheCurrentLanguage) {
    IntroMenu& intro = *menus->introMenu;
    LocalizedClip::currentLanguage = LocalizedClip::SPANISH;
    menus->show(menus->introMenu);
    auto line = [&] { return intro.textSprite->getChildByName<display::MovieClip>("line"); };
    ASSERT_TRUE(line());
    EXPECT_EQ(line()->currentFrame(), LocalizedClip::SPANISH);
    EXPECT_EQ(child<display::MovieClip>(intro, "skip_text")->currentFrame(), LocalizedClip::SPANISH);
    intro.nextSlide();
    EXPECT_EQ(intro.textSprite->currentFrame(), 2);
    EXPECT_EQ(line()->currentFrame(), LocalizedClip::SPANISH);
    LocalizedClip::currentLanguage = LocalizedClip::RUSSIAN;
    menus->onLanguageChange();
    EXPECT_EQ(line()->currentFrame(), LocalizedClip::RUSSIAN);
}

} // namespace
