#include "engine/gui/LevelChooseMenu.h"

#include "engine/gui/LevelChooseButton.h"
#include "engine/gui/ScreenFixture.h"
#include "platform/display/TextField.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using LevelChooseMenuTest = ScreenFixture;

// The state of each button as one letter (w win, u usual, d disabled), 35 letters.
std::string states(const LevelChooseMenu& menu) {
    std::string s;
    for (const auto& b : menu.chooseButtons)
        s += b->state[0];
    return s;
}

int earnedStars(const LevelChooseButton& b) {
    int n = 0;
    for (const char* name : {"s1", "s2", "s3"})
        if (b.sprite->getChildByName<display::MovieClip>(name)->currentFrame() == 2) ++n;
    return n;
}

// From the record the screen is built with: the count of completed levels is taken first, so even
// the first look of every button is true.
TEST_F(LevelChooseMenuTest, ButtonsOpenFromTheRecord) {
    struct Case {
        const char* what;
        std::map<int, double> stars; // level index -> best
        std::string expected;
        int total;
    };
    const std::string locked32(32, 'd');
    const Case cases[] = {
        {"a fresh record opens 1 to 3", {}, "uuu" + locked32, 0},
        {"a star on index 4 opens button 5", {{4, 1}}, "uuuuw" + std::string(30, 'd'), 1},
        {"levels 1 and 3 completed open 1 to 5", {{0, 1}, {2, 1}}, "wuwuu" + std::string(30, 'd'), 2},
        {"a level with stars is open whatever the count", {{30, 2}}, "uuuu" + std::string(26, 'd') + "w" +
                                                                         std::string(4, 'd'),
         2},
        {"a win without a star opens nothing", {{0, 0}}, "uuu" + locked32, 0},
    };
    for (const Case& c : cases) {
        root.scoreArray.assign(35, 0.0);
        root.completed = 35; // stale until the screen recounts
        for (auto [index, best] : c.stars)
            root.scoreArray[static_cast<std::size_t>(index)] = best;
        build();
        LevelChooseMenu& menu = *menus->chooseMenu;
        EXPECT_EQ(states(menu), c.expected) << c.what;
        menus->show(menus->chooseMenu);
        EXPECT_EQ(menu.starField->text(), std::to_string(c.total) + "/105") << c.what;
        menus.reset();
    }
}

TEST_F(LevelChooseMenuTest, ButtonsShowTheirNumberAndBestStars) {
    root.scoreArray = std::vector<double>(35, 3.0);
    root.scoreArray[1] = 2;
    root.scoreArray[2] = 1;
    build();
    LevelChooseMenu& menu = *menus->chooseMenu;
    menus->show(menus->chooseMenu);
    EXPECT_EQ(menu.starField->text(), "102/105");
    EXPECT_EQ(states(menu), std::string(35, 'w'));
    const int expected[] = {3, 2, 1, 3};
    for (int i = 0; i < 4; ++i) {
        const LevelChooseButton& b = *menu.chooseButtons[static_cast<std::size_t>(i)];
        EXPECT_EQ(earnedStars(b), expected[i]) << i;
        EXPECT_EQ(b.sprite->getChildByName<display::TextField>("level_number")->text(), std::to_string(i + 1));
    }
    // A better result shows at the next refresh, while the screen is current.
    root.scoreArray.assign(35, 0.0);
    root.updateNumberOfCompletedLevels();
    frame();
    EXPECT_EQ(states(menu), "uuu" + std::string(32, 'd'));
    EXPECT_EQ(earnedStars(*menu.chooseButtons[0]), 0);
    EXPECT_EQ(menu.chooseButtons[5]->sprite->currentFrame(), 2);
    // The total is written when the screen is shown, not each frame.
    EXPECT_EQ(menu.starField->text(), "102/105");
}

// An open button glows under the pointer and plays its level; a locked one opens the hand but
// neither glows nor plays.
TEST_F(LevelChooseMenuTest, HoverAndClick) {
    build();
    menus->show(menus->chooseMenu);
    const LevelChooseButton& open = *menus->chooseMenu->chooseButtons[2];
    const LevelChooseButton& locked = *menus->chooseMenu->chooseButtons[3];
    pointAt(*open.sprite);
    EXPECT_EQ(open.sprite->filters().size(), 1u);
    EXPECT_EQ(cursorManager->state(), CursorManager::GRAB);
    pointAt(*locked.sprite);
    EXPECT_TRUE(open.sprite->filters().empty());
    EXPECT_TRUE(locked.sprite->filters().empty());
    EXPECT_EQ(cursorManager->state(), CursorManager::GRAB);
    click(*locked.sprite);
    EXPECT_TRUE(calls.empty());
    click(*open.sprite);
    EXPECT_EQ(calls, std::vector<std::string>{"loadLevel 2"});
    // The level closed the screen, which fades out over it.
    EXPECT_FALSE(displayed(*menus->chooseMenu));
    EXPECT_TRUE(menus->chooseMenu->alphaBitmap);
    // Back on the screen later, with the pointer elsewhere, the button has lost its glow.
    menus->show(menus->chooseMenu);
    stage->mouseMove(5, 5);
    EXPECT_TRUE(open.sprite->filters().empty());
}

TEST_F(LevelChooseMenuTest, BackLeadsToTheMainMenuAndTheBrandToTheSponsor) {
    build();
    menus->show(menus->chooseMenu);
    click(*child(*menus->chooseMenu, "brand"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("src=spon&cm=guzzlewump&haref=guzzlewump"), std::string::npos);
    click(*child(*menus->chooseMenu, "back"));
    EXPECT_EQ(calls, std::vector<std::string>{"loadMainMenuFromMenu"});
    EXPECT_TRUE(displayed(*menus->mainMenu));
}

} // namespace
