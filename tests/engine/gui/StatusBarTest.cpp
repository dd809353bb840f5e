#include "engine/gui/StatusBar.h"

#include "engine/FakeKinds.h"
#include "engine/Screen.h"
#include "engine/gui/PauseMenu.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/gui/ScreenFixture.h"
#include "engine/level/LevelEditorLevel.h"
#include "platform/display/Keyboard.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using display::Keyboard::P;
using display::Keyboard::R;

class StatusBarTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        build();
        playLevels();
        root.loadLevel(3);
        calls.clear();
    }
    std::shared_ptr<Menu> current() const { return menus->currentMenu; }
    std::shared_ptr<Menu> pauseMenu() const { return menus->pauseMenu; }
    display::MovieClip& mark(const char* name) { return *bar().stars->getChildByName<display::MovieClip>(name); }
};

TEST_F(StatusBarTest, ShowsTheLevelAboveItsViewWithThePauseButtonOnTheStage) {
    StatusBar& b = bar();
    EXPECT_EQ(b.levelField->text(), "4");
    EXPECT_EQ(b.container->parent(), game.get());
    EXPECT_GT(game->getChildIndex(b.container.get()), game->getChildIndex(level().screen->sprite.get()));
    // Out of the art, on the stage above Main and every screen, where the art placed it.
    EXPECT_EQ(b.pauseButton->parent(), stage.get());
    EXPECT_EQ(b.sprite->getChildByName("pause"), nullptr);
    EXPECT_GT(b.pauseButton->x(), 0);
    EXPECT_EQ(b.stars->currentFrame(), 1);
    for (const char* m : {"s1", "s2", "s3"})
        EXPECT_EQ(mark(m).currentFrame(), 1) << m;
    // Its captions follow a change of the interface language.
    LocalizedClip::currentLanguage = LocalizedClip::SPANISH;
    menus->onLanguageChange();
    for (const char* caption : {"level_text", "walk_text"})
        EXPECT_EQ(b.sprite->getChildByName<display::MovieClip>(caption)->currentFrame(), LocalizedClip::SPANISH)
            << caption;
}

// The bar's frame for a time against the star limits [T1, T2, T3], the degenerate limits of an
// editor's level among them: never a division by a span of nothing, always 1 to 500.
TEST_F(StatusBarTest, TheTimeBarRunsFromFrameOneAtTheStartToFrame500AtTheOneStarLimit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::array<double, 3> limits;
        double t;
        int frame;
    } cases[] = {
        {{45, 30, 15}, 0, 1},      {{45, 30, 15}, 7.5, 83},   {{45, 30, 15}, 15, 166},  {{45, 30, 15}, 22.5, 251},
        {{45, 30, 15}, 30, 335},   {{45, 30, 15}, 45, 500},   {{45, 30, 15}, 60, 500},  {{50, 37.5, 25}, 25, 166},
        {{50, 37.5, 25}, 37.5, 335}, {{50, 37.5, 25}, 50, 500},
        // Limits that coincide or run backwards: the span between them is passed at once.
        {{30, 30, 30}, 10, 56},    {{30, 30, 30}, 30, 500},   {{0, 0, 0}, 0, 500},      {{20, 30, 10}, 25, 293},
        {{20, 30, 10}, 35, 500},
        {{45, 30, 15}, nan, 1},    {{nan, nan, nan}, 5, 500},
    };
    for (const Case& c : cases) {
        const double share = StatusBar::fillShare(c.t, c.limits);
        EXPECT_TRUE(share >= 0 && share <= 1) << c.t;
        EXPECT_EQ(StatusBar::barFrame(share), c.frame)
            << "t " << c.t << " limits " << c.limits[0] << ", " << c.limits[1] << ", " << c.limits[2];
    }
}

// The level's score timer moves the bar; each mark starts strictly past its limit, and only once.
TEST_F(StatusBarTest, EachStarMarkFallsOnceItsLimitIsPassed) {
    StatusBar& b = bar();
    b.updateScore(15);
    EXPECT_EQ(b.stars->currentFrame(), 166);
    EXPECT_EQ(mark("s3").currentFrame(), 1);
    b.updateScore(15.1);
    EXPECT_TRUE(mark("s3").isPlaying());
    EXPECT_EQ(mark("s2").currentFrame(), 1);
    frames(40);
    const int lost = mark("s3").currentFrame();
    EXPECT_NE(lost, 1);
    b.updateScore(16);
    EXPECT_FALSE(mark("s3").isPlaying()) << "started once, not again";
    EXPECT_EQ(mark("s3").currentFrame(), lost);
    b.updateScore(45.1);
    EXPECT_TRUE(mark("s2").isPlaying());
    EXPECT_TRUE(mark("s1").isPlaying());
    EXPECT_EQ(b.stars->currentFrame(), 500);
}

// One release of P pauses (the pause screen comes up, the button shows frame 2), the next resumes
// through the pause screen's own handler; a held key does nothing until it is released.
TEST_F(StatusBarTest, PReleasedPausesAndReleasedAgainResumes) {
    stage->keyDown(P, 'p', false, false, false);
    EXPECT_FALSE(level().isOnPause);
    stage->keyUp(P, 'p', false, false, false);
    EXPECT_TRUE(level().isOnPause);
    EXPECT_EQ(current(), pauseMenu());
    EXPECT_EQ(bar().pauseButton->currentFrame(), 2);
    EXPECT_EQ(stage->getChildIndex(bar().pauseButton.get()), stage->numChildren() - 1);
    key(P);
    EXPECT_FALSE(level().isOnPause);
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(menus->pauseMenu->isShown());
    frame();
    EXPECT_EQ(bar().pauseButton->currentFrame(), 1);
    // The pause button does the same, either way.
    click(*bar().pauseButton);
    EXPECT_TRUE(level().isOnPause);
    click(*bar().pauseButton);
    EXPECT_FALSE(level().isOnPause);
    EXPECT_EQ(bar().pauseButton->currentFrame(), 1);
}

// A pause stops the physics step, the objects, the frame pass and the score; the hints of a
// catalogue level and the end timer go on. Resuming starts them again.
TEST_F(StatusBarTest, APauseStopsThePlayAndAResumeStartsItAgain) {
    root.loadLevel(0);
    // A monster still to feed: the level goes on.
    auto monster = level().gameObjects.add(std::make_shared<FakeMonster>());
    level().monsters = {monster.get()};
    level().monstersToFeed = 1;
    auto falling = physics::Body::create(physics::BodyType::Dynamic, {100, 100});
    falling->addShape(physics::Shape::box(20, 20));
    world.addBody(falling);
    frames(3);
    const double score = level().score;
    key(P);
    const physics::Vec2 at = falling->position();
    RunContext::current().tutorialFlags.flowsEnabled = 1;
    frames(6);
    EXPECT_EQ(falling->position().y, at.y);
    EXPECT_EQ(level().score, score);
    auto& hints = dynamic_cast<GameLevel&>(level()).tutorial();
    EXPECT_EQ(dynamic_cast<Tutorial&>(*hints).currentAction, 1u) << "the hints are asked while paused";
    key(P);
    frames(3);
    EXPECT_GT(falling->position().y, at.y);
    EXPECT_GT(level().score, score);
    RunContext::current().tutorialFlags.flowsEnabled = 0;
}

// Losing the focus pauses a running level and its return resumes it; a pause the player made before
// the focus went stays after it comes back. Repeated focus events change nothing.
TEST_F(StatusBarTest, TheFocusGoingPausesAndItsReturnResumesUnlessThePlayerPaused) {
    stage->deactivate();
    EXPECT_TRUE(level().isOnPause);
    EXPECT_EQ(current(), pauseMenu());
    stage->deactivate();
    EXPECT_TRUE(level().isOnPause);
    stage->activate();
    EXPECT_FALSE(level().isOnPause);
    EXPECT_EQ(current(), nullptr);
    stage->activate();
    EXPECT_FALSE(level().isOnPause);

    key(P);
    stage->deactivate();
    stage->activate();
    EXPECT_TRUE(level().isOnPause);
}

// R, also while paused, closes the pause screen and builds the level anew, unpaused, with a bar of
// its own; the old bar hears nothing more and its pause button is gone.
TEST_F(StatusBarTest, RRestartsTheLevelUnpausedAndTheOldBarGoesWithTheOldLevel) {
    std::shared_ptr<Level> old = root.level;
    std::shared_ptr<display::MovieClip> oldButton = bar().pauseButton;
    key(P);
    key(R);
    ASSERT_NE(root.level, old);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "retryLevel"), calls.end());
    EXPECT_FALSE(level().isOnPause);
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(menus->pauseMenu->isShown());
    EXPECT_EQ(oldButton->parent(), nullptr);
    EXPECT_EQ(bar().levelField->text(), "4");
    // A release of P reaches the new bar only.
    key(P);
    EXPECT_TRUE(level().isOnPause);
    EXPECT_FALSE(old->isOnPause);
    stage->deactivate();
    stage->activate();
    EXPECT_TRUE(level().isOnPause);
}

TEST_F(StatusBarTest, TheMenuButtonLeavesAPausedLevelForTheMainMenu) {
    key(P);
    click(*bar().sprite->getChildByName("menu"));
    EXPECT_EQ(current(), std::shared_ptr<Menu>(menus->mainMenu));
    EXPECT_TRUE(menus->mainMenu->isShown());
    EXPECT_FALSE(menus->pauseMenu->isShown());
    EXPECT_EQ(root.level, nullptr);
    EXPECT_EQ(Level::instance, nullptr);
}

TEST_F(StatusBarTest, TheWalkthroughOpensTheGamesPageAndTheSponsorsInThatOrder) {
    click(*bar().walkButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "walkthrough");
    EXPECT_EQ(opened[1], BrandConst::links()[BrandConst::OPEN_WALKTHROUGH]);
    click(*bar().sprite->getChildByName("zentora_button"));
    EXPECT_EQ(opened.back(), BrandConst::links()[BrandConst::OPEN_MAIN_PAGE]);
}

// The editor's test level plays on through P, the pause button and the focus going; its menu button
// does nothing; R rebuilds it (here: asks the level); its number reads 1.
TEST_F(StatusBarTest, AnEditorTestLevelNeverPausesAndHasNoWayToTheMenu) {
    root.level->destroy();
    root.level.reset();
    struct TestLevel : LevelEditorLevel {
        using LevelEditorLevel::LevelEditorLevel;
        void retryLevel() override { ++restarts; }
        int restarts = 0;
    };
    auto test = std::make_shared<TestLevel>(xml::Element("LEVEL"));
    StatusBar& b = dynamic_cast<StatusBar&>(*test->statusbar);
    EXPECT_EQ(b.levelField->text(), "1");
    key(P);
    click(*b.pauseButton);
    stage->deactivate();
    EXPECT_FALSE(test->isOnPause);
    EXPECT_EQ(b.pauseButton->currentFrame(), 1);
    EXPECT_EQ(current(), nullptr);
    click(*b.sprite->getChildByName("menu"));
    EXPECT_EQ(current(), nullptr);
    key(R);
    EXPECT_EQ(test->restarts, 1);
    test->destroy();
}

// While a result screen closes over the level, R, P and the pause button do nothing: a restart then
// would be cleared away with the old level when the panel comes up.
TEST_F(StatusBarTest, NothingRestartsOrPausesALevelWhoseCurtainIsClosing) {
    auto monster = level().gameObjects.add(std::make_shared<FakeMonster>());
    level().monsters = {monster.get()};
    level().monstersToFeed = 1;
    monster->dying = 1;
    std::shared_ptr<Level> ending = root.level;
    frames(50); // the loss is seen, and 1500 ms later the lost screen comes
    ASSERT_TRUE(menus->retryMenu->isClosing());
    key(R);
    key(P);
    click(*bar().pauseButton);
    stage->deactivate();
    EXPECT_EQ(root.level, ending);
    EXPECT_FALSE(level().isOnPause);
    EXPECT_EQ(current(), std::shared_ptr<Menu>(menus->retryMenu));
    frames(20);
    EXPECT_TRUE(menus->retryMenu->isShowingMenu);
    EXPECT_EQ(root.level, nullptr);
}

} // namespace
