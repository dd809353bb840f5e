#include "engine/achievement/AchievementManager.h"

#include "engine/achievement/Achievement.h"
#include "engine/gui/ScreenFixture.h"
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class AchievementManagerTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        build();
        startSound();
    }
    void start() { achievements = std::make_unique<AchievementManager>(); }
    Achievement& number(int n) { return *achievements->all()[static_cast<std::size_t>(n - 1)]; }
    display::MovieClip& icon(const char* name) {
        return *menus->achievementMenu->sprite->getChildByName<display::MovieClip>(name);
    }
};

// Each achievement is met at its threshold and not one below it. The last column is the least count
// that obtains it, which the rule the player reads must state.
TEST_F(AchievementManagerTest, EachAchievementIsMetAtItsThresholdAndNotBelow) {
    struct Case {
        int number;
        std::function<void(double)> set;
        double below, at;
        const char* stated;
    } cases[] = {
        {1, [this](double v) { root.completed = int(v); }, 34, 35, "35"},
        {2, [this](double v) { root.scoreArray.assign(35, 3.0); root.scoreArray[0] = v - 102; }, 104, 105, "105"},
        {3, [](double v) { AchievementManager::saveLevels = v; }, 14, 15, "15"},
        {4, [](double v) { AchievementManager::burnedObjects = v; }, 79, 80, "80"},
        {5, [](double v) { AchievementManager::explosions = v; }, 9, 10, "10"},
        {6, [](double v) { AchievementManager::feedCount = v; }, 40, 41, "41"},
        {7, [](double v) { AchievementManager::dieCount = v; }, 5, 6, "6"},
        {8, [](double v) { AchievementManager::teleportCount = v; }, 10, 11, "11"},
        {9, [](double v) { AchievementManager::clickCount = v; }, 100, 101, "101"},
        {10, [](double v) { AchievementManager::waterBurned = v; }, 200, 201, "201"},
    };
    root.completed = 0;
    start();
    frames(8);
    for (const Case& c : cases) {
        c.set(c.below);
        frames(2);
        EXPECT_FALSE(number(c.number).isObtained) << c.number << " at " << c.below;
        c.set(c.at);
        frame();
        EXPECT_TRUE(number(c.number).isObtained) << c.number << " at " << c.at;
        const std::string& rule = number(c.number).info;
        EXPECT_NE((" " + rule + " ").find(std::string(" ") + c.stated + " "), std::string::npos)
            << "achievement " << c.number << ": \"" << rule << "\" does not say " << c.stated;
    }
    EXPECT_TRUE(achievements->achievements.empty());
}

// A first run: nothing obtained, every icon dimmed. Counters loaded that already meet a condition
// obtain it on the first frame, silently, its icon undimmed.
TEST_F(AchievementManagerTest, WhatTheLoadedProgressMeetsIsObtainedSilentlyAtStartUp) {
    root.completed = 0;
    AchievementManager::explosions = 12;
    start();
    for (const char* name : {"level_ach", "expl_ach", "water_burn_ach"}) {
        EXPECT_EQ(icon(name).alpha(), 0.5) << name;
        EXPECT_EQ(icon(name).filters().size(), 1u) << name;
    }
    EXPECT_EQ(icon("expl_ach").currentFrame(), 5);
    frame();
    EXPECT_TRUE(number(5).isObtained);
    EXPECT_EQ(icon("expl_ach").alpha(), 1);
    EXPECT_TRUE(icon("expl_ach").filters().empty());
    EXPECT_EQ(achievements->achievements.size(), 9u);
    EXPECT_TRUE(achievements->popLabels.empty());
    EXPECT_EQ(played("AchievementSound"), 0);
    EXPECT_EQ(icon("level_ach").alpha(), 0.5);
}

// Two conditions met in one frame: two labels slide in from below to the same place, with two
// sounds, the higher number in front; once their animation has played they fade and go together.
TEST_F(AchievementManagerTest, TwoAchievementsInOneFramePopUpTogetherAndGoTogether) {
    root.completed = 0;
    start();
    frames(7);
    AchievementManager::dieCount = 6;
    AchievementManager::teleportCount = 11;
    frame();
    ASSERT_EQ(achievements->popLabels.size(), 2u);
    EXPECT_EQ(played("AchievementSound"), 2);
    auto first = achievements->popLabels[0], second = achievements->popLabels[1];
    EXPECT_EQ(first->getChildByName<display::MovieClip>("icon")->currentFrame(), 7);
    EXPECT_EQ(second->getChildByName<display::MovieClip>("icon")->currentFrame(), 8);
    EXPECT_EQ(first->x(), AchievementManager::POP_X);
    EXPECT_EQ(first->y(), AchievementManager::POP_Y + AchievementManager::POP_RISE);
    EXPECT_EQ(first->parent(), stage.get());
    frames(12);
    EXPECT_EQ(first->y(), AchievementManager::POP_Y);
    EXPECT_GT(stage->getChildIndex(second.get()), stage->getChildIndex(first.get()));
    // Kept in front of what comes on the stage later.
    stage->addChild(std::make_shared<display::Sprite>());
    frame();
    EXPECT_EQ(stage->getChildIndex(second.get()), stage->numChildren() - 1);
    for (int i = 0; i < 200 && !achievements->popLabels.empty(); ++i) {
        frame();
        EXPECT_EQ(first->parent() == nullptr, second->parent() == nullptr) << "frame " << i;
    }
    EXPECT_TRUE(achievements->popLabels.empty());
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
}

// A label shows the achievement's name and its heading in the interface language, and takes no
// clicks; with effects switched off it still shows.
TEST_F(AchievementManagerTest, ALabelSpeaksTheLanguageAndShowsWithoutSound) {
    LocalizedClip::currentLanguage = LocalizedClip::FRENCH;
    manager->setFx(false);
    root.completed = 0;
    start();
    frames(7);
    AchievementManager::feedCount = 50;
    frame();
    ASSERT_EQ(achievements->popLabels.size(), 1u);
    auto label = achievements->popLabels[0];
    EXPECT_EQ(label->getChildByName<display::MovieClip>("text")->currentFrame(), LocalizedClip::FRENCH);
    auto title = label->getChildByName<display::MovieClip>("title");
    EXPECT_EQ(title->currentFrame(), 6);
    EXPECT_EQ(title->getChildByName<display::MovieClip>("line")->currentFrame(), LocalizedClip::FRENCH);
    EXPECT_FALSE(label->mouseEnabled());
    EXPECT_EQ(played("AchievementSound"), 0);
}

// The icon under the pointer, obtained or not, shows its description in the interface language;
// leaving it hides the description.
TEST_F(AchievementManagerTest, AnIconUnderThePointerShowsItsDescription) {
    AchievementManager::clickCount = 500;
    start();
    frame();
    LocalizedClip::currentLanguage = LocalizedClip::GERMAN;
    menus->show(menus->achievementMenu);
    auto info = menus->achievementMenu->sprite->getChildByName<display::MovieClip>("info_text");
    EXPECT_FALSE(info->visible());
    for (const auto& [name, n] : {std::pair{"click_ach", 9}, std::pair{"star_ach", 2}}) {
        pointAt(icon(name));
        EXPECT_TRUE(info->visible()) << name;
        EXPECT_EQ(info->currentFrame(), n);
        EXPECT_EQ(std::dynamic_pointer_cast<display::MovieClip>(info->getChildAt(1))->currentFrame(),
                  LocalizedClip::GERMAN);
    }
    stage->mouseMove(5, 5);
    EXPECT_FALSE(info->visible());
}

} // namespace
