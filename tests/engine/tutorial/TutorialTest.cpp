#include "engine/tutorial/Tutorial.h"

#include "engine/FakeKinds.h"
#include "engine/Screen.h"
#include "engine/gui/ScreenFixture.h"
#include "engine/tutorial/TutorialAction.h"
#include "engine/tutorial/TutorialManager.h"
#include "game/display/render/DrawCustomClip.h"
#include "game/display/render/Renderer.h"
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

class TutorialTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        build();
        playLevels();
    }
    void TearDown() override {
        flags() = {};
        ScreenFixture::TearDown();
    }
    static TutorialFlags& flags() { return RunContext::current().tutorialFlags; }
    // The level of that index, kept from being won (one monster to feed) until the test says.
    Tutorial& play(int index) {
        root.loadLevel(index);
        auto monster = level().gameObjects.add(std::make_shared<FakeMonster>());
        level().monsters = {monster.get()};
        level().monstersToFeed = 1;
        return tutorial();
    }
    Tutorial& tutorial() { return dynamic_cast<Tutorial&>(*dynamic_cast<GameLevel&>(level()).tutorial()); }
    display::MovieClip& hint(std::size_t i) { return *tutorial().actions[i]->sprite; }
    // On screen: in the tutorial's container and visible.
    bool shown(std::size_t i) { return hint(i).parent() == tutorial().sprite.get() && hint(i).visible(); }
};

TEST_F(TutorialTest, EightLevelsHaveHintsInTheirOrder) {
    const std::vector<std::pair<int, std::vector<std::string>>> table = {
        {0, {"Tutorial21n", "Tutorial22n"}}, {1, {"Tutorial11", "Tutorial12"}}, {2, {"Tutorial31n"}},
        {3, {"Tutorial41n"}},                {5, {"Tutorial23n"}},              {6, {"Tutorial31", "Tutorial32"}},
        {8, {"Tutorial91"}},                 {10, {"Tutorial111"}}};
    for (int index = 0; index < 35; ++index) {
        root.loadLevel(index);
        const auto& made = dynamic_cast<GameLevel&>(level()).tutorial();
        std::vector<std::string> names;
        if (made)
            for (const auto& action : tutorial().actions)
                names.push_back(GameConst::getObjectClass(*action->sprite));
        std::vector<std::string> expected;
        for (const auto& [i, hints] : table)
            if (i == index) expected = hints;
        EXPECT_EQ(names, expected) << "level index " << index;
    }
}

// Level index 0: the first hint from the start; the professor switched on ends it (it fades in
// 0.3 s) and the second comes up, shown exactly while a source is on, to the level's end.
TEST_F(TutorialTest, TheFirstLevelsHintsFollowTheFlow) {
    Tutorial& t = play(0);
    frame();
    EXPECT_TRUE(shown(0));
    EXPECT_EQ(hint(1).parent(), nullptr);
    flags().flowsEnabled = 1;
    frame();
    EXPECT_EQ(t.currentAction, 1u);
    EXPECT_TRUE(shown(1));
    EXPECT_GT(t.sprite->getChildIndex(&hint(1)), t.sprite->getChildIndex(&hint(0))) << "over the fading one";
    frame();
    EXPECT_LT(hint(0).alpha(), 1);
    EXPECT_GT(hint(0).alpha(), 0);
    frames(9);
    EXPECT_EQ(hint(0).parent(), nullptr);
    flags().flowsEnabled = 0;
    frame();
    EXPECT_FALSE(shown(1));
    flags().flowsEnabled = 1;
    frame();
    EXPECT_TRUE(shown(1));
    frames(30);
    EXPECT_EQ(t.currentAction, 1u) << "it stays until the level ends";
}

// Level index 1: the second hint waits hidden for the first drop a monster swallows and fades when
// the level is won.
TEST_F(TutorialTest, TheSecondLevelsHintWaitsForAFeedingAndEndsAtTheWin) {
    Tutorial& t = play(1);
    flags().candleClicked = true;
    frames(2);
    ASSERT_EQ(t.currentAction, 1u);
    EXPECT_EQ(hint(1).parent(), t.sprite.get());
    EXPECT_FALSE(hint(1).visible());
    flags().monsterFed = true;
    frame();
    EXPECT_TRUE(shown(1));
    level().monstersToFeed = 0;
    frame();
    EXPECT_EQ(t.currentAction, 2u);
    frames(10);
    EXPECT_EQ(hint(1).parent(), nullptr);
    EXPECT_EQ(t.sprite->numChildren(), 0);
    // A feeding and a drag belong to the level they happened in: the next level starts without them.
    flags().blockDragged = true;
    root.retryLevel(nullptr);
    EXPECT_FALSE(flags().monsterFed);
    EXPECT_FALSE(flags().blockDragged);
}

// A hint ends only when the player has done what it asks: every other flag leaves it on.
TEST_F(TutorialTest, AHintEndsOnlyOnTheActionItAsksFor) {
    using Set = std::function<void()>;
    const std::vector<std::pair<std::string, Set>> acts = {
        {"flow", [] { flags().flowsEnabled = 1; }},        {"candle", [] { flags().candleClicked = true; }},
        {"pusher", [] { flags().jumpClicked = true; }},    {"propeller", [] { flags().propellerClicked = true; }},
        {"magnet", [] { flags().magnetClicked = true; }},  {"drag", [] { flags().blockDragged = true; }},
        {"feeding", [] { flags().monsterFed = true; }}};
    const std::vector<std::pair<int, std::vector<std::string>>> ending = {
        {0, {"flow"}},
        {1, {"candle"}},
        {2, {"pusher"}},
        {3, {"flow", "propeller"}},
        {5, {"magnet"}},
        {6, {"drag"}},
        {8, {"candle", "pusher", "propeller", "drag"}},
        {10, {"candle", "pusher", "propeller", "drag"}}};
    for (const auto& [index, enders] : ending)
        for (const auto& [act, set] : acts) {
            Tutorial& t = play(index);
            frame();
            set();
            frame();
            const bool ends = std::find(enders.begin(), enders.end(), act) != enders.end();
            EXPECT_EQ(t.currentAction == 1, ends) << "level index " << index << ", " << act;
            flags() = {};
        }
}

// Level index 6: with the cannon already on when the block is dragged, the second hint shows for
// one frame and then fades.
TEST_F(TutorialTest, AHintWhoseActionIsDoneAlreadyShowsForOneFrame) {
    Tutorial& t = play(6);
    flags().flowsEnabled = 1;
    frame();
    EXPECT_EQ(t.currentAction, 0u);
    flags().blockDragged = true;
    frame();
    EXPECT_EQ(t.currentAction, 1u);
    EXPECT_TRUE(shown(1));
    EXPECT_EQ(hint(1).alpha(), 1);
    frame();
    EXPECT_EQ(t.currentAction, 2u);
    frames(10);
    EXPECT_EQ(t.sprite->numChildren(), 0);
}

// The hints go into the top layer of the level's renderer, where an explosion added later lies over
// them; their words take the language the level was built in, for the whole level.
TEST_F(TutorialTest, HintsAreDrawnInTheTopLayerInTheLanguageOfTheLevelsStart) {
    LocalizedClip::currentLanguage = LocalizedClip::RUSSIAN;
    Tutorial& t = play(2);
    Renderer& renderer = *Screen::instance->waterRenderer;
    const auto& top = renderer.layers().at(Renderer::EPLOSION);
    ASSERT_FALSE(top.empty());
    EXPECT_EQ(top.front(), t.cSprite);
    EXPECT_EQ(t.cSprite->sprite(), t.sprite);
    auto blast = std::make_shared<DrawCustomClip>(nullptr, std::make_shared<display::MovieClip>());
    renderer.addClipAt(blast, Renderer::EPLOSION);
    EXPECT_EQ(top.back(), blast);
    LocalizedClip::currentLanguage = LocalizedClip::ENGLISH;
    frames(3);
    EXPECT_EQ(hint(0).getChildByName<display::MovieClip>("text")->currentFrame(), LocalizedClip::RUSSIAN);
    EXPECT_FALSE(t.sprite->mouseEnabled());
}

// A level that ends while a hint fades releases the hint; the fade stops with it and touches
// nothing after. A restarted level starts again from the first hint.
TEST_F(TutorialTest, AFadeRunningAtTheLevelsEndStopsWithIt) {
    Tutorial& t = play(0);
    flags().flowsEnabled = 1;
    frames(2);
    std::shared_ptr<display::MovieClip> fading = t.actions[0]->sprite;
    const double alpha = fading->alpha();
    ASSERT_LT(alpha, 1);
    root.retryLevel(nullptr);
    // The sources are released with the level, and their count with them.
    flags() = {};
    frames(15);
    EXPECT_EQ(fading->alpha(), alpha);
    EXPECT_EQ(fading->parent(), nullptr);
    Tutorial& again = tutorial();
    EXPECT_NE(again.actions[0]->sprite, fading) << "new hints";
    EXPECT_EQ(again.currentAction, 0u);
    EXPECT_TRUE(shown(0));
}

} // namespace
