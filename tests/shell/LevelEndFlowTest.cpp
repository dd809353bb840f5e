#include "GameProgram.h"
#include "Main.h"
#include "engine/FakeKinds.h"
#include "engine/achievement/Achievement.h"
#include "engine/achievement/AchievementManager.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/NextLevelMenu.h"
#include "engine/gui/RetryMenu.h"
#include "engine/gui/StatusBar.h"
#include "engine/level/Level.h"
#include "platform/display/MovieClip.h"
#include "platform/system/LocalStore.h"
#include "shell/HeadlessRun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The game, with a look at each frame before it runs: what the screens show is noted as it changes,
// the first level is made to have nothing to feed (so it is won at once), and the second level is made
// to be lost (a monster already dying) the first time it is built.
class WatchedGame : public app::Program {
  public:
    explicit WatchedGame(GameProgram& game) : game_(game) {}

    display::Stage& stage() override { return game_.stage(); }
    bool shutdown() override { return game_.shutdown(); }
    void frame(double nowMs) override {
        watch();
        game_.frame(nowMs);
    }

    std::vector<std::string> seen;

  private:
    void watch() {
        Main* main = game_.main();
        MenuManager* menus = MenuManager::instance;
        if (!main || !menus) return;
        Level* level = main->level.get();
        if (level && level != lastLevel_) {
            seen.push_back("level " + std::to_string(level->number + 1));
            if (level->number == 0) {
                level->monsters.clear();
                level->monstersToFeed = 0;
            }
            if (level->number == 1 && !lost_) {
                lost_ = true;
                auto monster = level->gameObjects.add(std::make_shared<FakeMonster>());
                monster->dying = 1;
                level->monsters = {monster.get()};
                level->monstersToFeed = 1;
            }
        }
        lastLevel_ = level;
        const bool paused = level && level->isOnPause;
        if (paused != paused_) seen.push_back(paused ? "paused" : "resumed");
        paused_ = paused;
        for (auto [screen, name, was] : {std::tuple{menus->nextLevelMenu.get(), "won panel", &won_},
                                         std::tuple{menus->retryMenu.get(), "lost panel", &lostPanel_}}) {
            if (screen->isShowingMenu && !*was) seen.push_back(name);
            *was = screen->isShowingMenu;
        }
        const std::size_t labels = AchievementManager::instance ? AchievementManager::instance->popLabels.size() : 0;
        if (labels > labels_)
            seen.push_back("pop-up " + std::to_string(AchievementManager::instance->popLabels.back()
                                                           ->getChildByName<display::MovieClip>("icon")
                                                           ->currentFrame()));
        labels_ = labels;
    }

    GameProgram& game_;
    Level* lastLevel_ = nullptr;
    bool lost_ = false, paused_ = false, won_ = false, lostPanel_ = false;
    std::size_t labels_ = 0;
};

// Headless, from the menus: level 1 is won (and with it a star on every level, which pops up its
// achievement over the won screen), the next level is lost and played again, paused and resumed.
TEST(LevelEndFlowTest, AWinALossARetryAPauseAndAnAchievementInOneRun) {
    const fs::path dir = fs::temp_directory_path() / ("level-end-flow-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        sys::LocalStore record(dir, Main::gameName);
        std::vector<double> scores(35, 1.0);
        scores[0] = 0;
        record.setNumberList("scores", scores);
        ASSERT_TRUE(record.flush());
    }
    GameProgram::Config config;
    config.headless = true;
    config.muted = true;
    config.dataDir = dir;
    GameProgram game(config);
    WatchedGame watched(game);
    // The intro from 135 frames after the splash, skipped; play; level 1. Level 1 is left nothing to
    // feed: it is won at once and its screen comes 3000 ms later, its panel half a second after that.
    const std::vector<std::pair<int, std::string>> events = {
        {150, "click 440 484"}, {170, "click 490 204"}, {190, "click 110 112"}, {310, "click 458 294"},
        {380, "click 350 294"}, {400, "key p"},         {410, "key p"}};
    std::ostringstream log;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(runToTheSplash(watched, log, 430, events), 0) << log.str();
    ::testing::internal::GetCapturedStdout();

    const std::vector<std::string> expected = {"level 1", "pop-up 1", "won panel", "level 2",
                                               "lost panel", "level 2", "paused", "resumed"};
    EXPECT_EQ(watched.seen, expected);
    Main& main = *game.main();
    EXPECT_EQ(main.scoreArray[0], 3);
    EXPECT_EQ(main.scoreArray[1], 1) << "a loss keeps the best";
    ASSERT_NE(main.level, nullptr);
    EXPECT_EQ(main.level->number, 1);
    EXPECT_TRUE(AchievementManager::instance->all()[0]->isObtained);
}

} // namespace
