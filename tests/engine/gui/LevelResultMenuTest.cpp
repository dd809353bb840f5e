#include "engine/gui/LevelResultMenu.h"

#include "engine/FakeKinds.h"
#include "engine/gui/NextLevelMenu.h"
#include "engine/gui/RetryMenu.h"
#include "engine/gui/ScreenFixture.h"
#include "engine/gui/brand/BrandConst.h"
#include "platform/display/Keyboard.h"
#include "platform/display/SimpleButton.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class LevelResultMenuTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        build();
        startSound();
        playLevels();
    }
    // A level of that index with one monster to feed: it runs until the test decides.
    FakeMonster& play(int index) {
        root.loadLevel(index);
        auto monster = level().gameObjects.add(std::make_shared<FakeMonster>());
        level().monsters = {monster.get()};
        level().monstersToFeed = 1;
        return *monster;
    }
    // Frames until the screen's panel is up (at most `limit`).
    void untilPanel(const LevelResultMenu& screen, int limit = 200) {
        for (int i = 0; i < limit && !screen.isShowingMenu; ++i)
            frame();
    }
    bool called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
    std::shared_ptr<display::DisplayObject> panelChild(const LevelResultMenu& screen, const char* name) {
        return screen.mainSprite->getChildByName(name);
    }
    NextLevelMenu& won() { return dynamic_cast<NextLevelMenu&>(*menus->nextLevelMenu); }
    RetryMenu& lost() { return dynamic_cast<RetryMenu&>(*menus->retryMenu); }
};

// A won level: 3000 ms later the closing curtain runs over it, silently, with the panel hidden and
// the record written; at the curtain's third-last frame the panel fades in, the level is cleared and
// the win sounds; `next` builds the next level beneath and the opening curtain uncovers it, then the
// screen is gone.
TEST_F(LevelResultMenuTest, AWonLevelEndsThroughTheWonScreenIntoTheNextLevel) {
    play(4);
    level().monstersToFeed = 0;
    const int changeSounds = played("MenuChangeSound");
    frames(85);
    EXPECT_FALSE(won().isShown());
    frames(10);
    ASSERT_TRUE(won().isShown());
    EXPECT_EQ(menus->currentMenu, menus->nextLevelMenu);
    EXPECT_TRUE(won().isClosing());
    EXPECT_FALSE(won().mainSprite->visible());
    EXPECT_EQ(root.saved.size(), 1u);
    EXPECT_EQ(played("MenuChangeSound"), changeSounds);
    ASSERT_NE(root.level, nullptr) << "the level runs on beneath the closing curtain";

    untilPanel(won());
    EXPECT_EQ(won().closeAnimation->currentFrame(), won().closeAnimation->totalFrames() - 3);
    EXPECT_FALSE(won().closeAnimation->visible());
    EXPECT_TRUE(won().openAnimation->visible());
    EXPECT_EQ(won().openAnimation->currentFrame(), 1);
    EXPECT_EQ(won().mainSprite->alpha(), 0);
    EXPECT_EQ(root.level, nullptr);
    EXPECT_EQ(played("WinSound"), 1);
    frames(10);
    EXPECT_EQ(won().mainSprite->alpha(), 1);

    click(*panelChild(won(), "next"));
    EXPECT_TRUE(called("loadNextLevel"));
    ASSERT_NE(root.level, nullptr);
    EXPECT_EQ(level().number, 5);
    EXPECT_FALSE(won().mainSprite->visible());
    EXPECT_EQ(game->getChildIndex(won().container.get()), game->numChildren() - 1) << "over the new level";
    EXPECT_FALSE(won().sprite->mouseEnabled());
    EXPECT_TRUE(won().mustBeUpdated());
    frames(won().openAnimation->totalFrames());
    EXPECT_FALSE(won().isShown());
    EXPECT_FALSE(won().mustBeUpdated());
    EXPECT_EQ(won().openAnimation->currentFrame(), 1);
}

// The stars of a run from its score, the sum of 0.1 per tick, at and around each default limit
// (45, 30, 15 seconds); the best per level is kept, and the record is written with it.
TEST_F(LevelResultMenuTest, StarsFromTheScoreAndTheBestKept) {
    struct Case {
        int ticks;
        double best;
        int stars;
        double kept;
    } cases[] = {
        {0, 0, 3, 3},   {149, 0, 3, 3}, {150, 0, 3, 3}, {151, 0, 2, 2}, {299, 0, 2, 2},
        {300, 0, 1, 1}, {449, 0, 1, 1}, {450, 0, 0, 0}, {451, 2, 0, 2}, {151, 3, 2, 3},
    };
    for (const Case& c : cases) {
        root.scoreArray[7] = c.best;
        root.saved.clear();
        play(7);
        for (int i = 0; i < c.ticks; ++i)
            level().score += 0.1;
        menus->show(menus->nextLevelMenu);
        EXPECT_EQ(won().stars, c.stars) << c.ticks << " ticks";
        EXPECT_EQ(root.scoreArray[7], c.kept) << c.ticks << " ticks";
        ASSERT_EQ(root.saved.size(), 1u);
        EXPECT_EQ(root.saved[0][7], c.kept) << "saved after the best was kept";
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(won().mainSprite->getChildByName<display::MovieClip>("star" + std::to_string(i))->currentFrame(),
                      c.stars >= i ? 1 : 2)
                << c.ticks << " ticks, star " << i;
        won().trueHide();
        root.level->destroy();
        root.level.reset();
    }
}

// Winning the last level leads to the outro, not on to a level.
TEST_F(LevelResultMenuTest, TheLastLevelLeadsToTheOutro) {
    play(34);
    menus->show(menus->nextLevelMenu);
    EXPECT_TRUE(won().isLastLevel);
    untilPanel(won());
    click(*panelChild(won(), "next"));
    EXPECT_TRUE(called("loadOutroMenu"));
    EXPECT_FALSE(called("loadNextLevel"));
    EXPECT_EQ(menus->currentMenu, std::shared_ptr<Menu>(menus->outroMenu));
}

// A lost level: 1500 ms later the lost screen, whose record keeps the stars as they were; the
// walkthrough opens the sponsor's page and leaves the panel; restart builds the level anew.
TEST_F(LevelResultMenuTest, ALostLevelEndsThroughTheLostScreenAndIsPlayedAgain) {
    root.scoreArray[2] = 2;
    play(2).dying = 1;
    frames(48);
    ASSERT_TRUE(lost().isShown());
    EXPECT_FALSE(won().isShown());
    EXPECT_EQ(root.saved.size(), 1u);
    EXPECT_EQ(root.scoreArray[2], 2);
    untilPanel(lost());
    EXPECT_EQ(played("FailSound2"), 1);
    EXPECT_EQ(played("WinSound"), 0);
    click(*panelChild(lost(), "walk"));
    EXPECT_EQ(opened, std::vector<std::string>{BrandConst::links()[BrandConst::OPEN_WALKTHROUGH]});
    EXPECT_TRUE(lost().mainSprite->visible());
    click(*panelChild(lost(), "more"));
    EXPECT_EQ(opened.size(), 3u) << "more games, then the sponsor's main page";
    click(*panelChild(lost(), "restart"));
    EXPECT_TRUE(called("retryLevel"));
    ASSERT_NE(root.level, nullptr);
    EXPECT_EQ(level().number, 2);
    frames(lost().openAnimation->totalFrames());
    EXPECT_FALSE(lost().isShown());
}

// While the closing curtain plays, the panel's buttons are hidden and take no click.
TEST_F(LevelResultMenuTest, NoButtonWorksBeforeThePanelIsUp) {
    play(1);
    menus->show(menus->retryMenu);
    frames(3);
    click(*panelChild(lost(), "restart"));
    click(*panelChild(lost(), "menu"));
    EXPECT_FALSE(called("retryLevel"));
    EXPECT_FALSE(called("loadMainMenu"));
}

// Shown again while its opening curtain still plays (or its panel is up), a result screen starts
// over and its panel comes up again.
TEST_F(LevelResultMenuTest, AScreenShownAgainWhileOpeningStartsOverAndItsPanelComesUp) {
    play(3);
    menus->show(menus->nextLevelMenu);
    untilPanel(won());
    click(*panelChild(won(), "restart"));
    frames(3);
    ASSERT_TRUE(won().openAnimation->isPlaying());
    level().monstersToFeed = 0;
    menus->show(menus->nextLevelMenu);
    EXPECT_TRUE(won().isClosing());
    EXPECT_FALSE(won().openAnimation->visible());
    untilPanel(won(), 40);
    EXPECT_TRUE(won().isShowingMenu);
    EXPECT_TRUE(won().mainSprite->visible());
    EXPECT_EQ(root.level, nullptr);
}

// A level paused when its end timer fires: the result screen replaces the pause screen, the level
// stays frozen under the curtain, and clearing it at the panel's moment leaves the result screen up.
TEST_F(LevelResultMenuTest, APausedLevelStillEndsThroughItsResultScreen) {
    play(6);
    level().monstersToFeed = 0;
    frame();
    key(display::Keyboard::P);
    ASSERT_EQ(menus->currentMenu, std::shared_ptr<Menu>(menus->pauseMenu));
    frames(95);
    EXPECT_TRUE(won().isShown());
    EXPECT_FALSE(menus->pauseMenu->isShown());
    EXPECT_TRUE(level().isOnPause);
    untilPanel(won());
    EXPECT_EQ(root.level, nullptr);
    EXPECT_TRUE(won().isShown());
    EXPECT_TRUE(won().mustBeUpdated());
    frames(10);
    EXPECT_TRUE(won().isShown());
    click(*panelChild(won(), "menu"));
    EXPECT_EQ(menus->currentMenu, std::shared_ptr<Menu>(menus->mainMenu));
    frames(won().openAnimation->totalFrames());
    EXPECT_FALSE(won().isShown());
    EXPECT_TRUE(menus->mainMenu->isShown());
}

} // namespace
