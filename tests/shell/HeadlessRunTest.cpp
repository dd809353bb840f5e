#include "GameProgram.h"
#include "Main.h"
#include "art/Library.h"
#include "engine/achievement/AchievementManager.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/ZentoraMenu.h"
#include "engine/level/Level.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/system/LocalStore.h"
#include "shell/HeadlessRun.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(HeadlessRunTest, FromTheLoaderThroughBothContinuesToTheSplashAndTheRecordAtQuit) {
    const fs::path dir = fs::temp_directory_path() / ("headless-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        GameProgram::Config config;
        config.headless = true;
        config.dataDir = dir;
        GameProgram program(config);
        std::ostringstream log;
        ::testing::internal::CaptureStdout();
        // The third click, on the sponsor splash, asks for the sponsor's page.
        EXPECT_EQ(runToTheSplash(program, log, 17, {{3, "click 350 262"}}), 0);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(log.str().find("never reached"), std::string::npos) << log.str();
        // Headless runs never start a browser: the link is kept and printed instead.
        ASSERT_EQ(program.recordedLinks().size(), 1u);
        EXPECT_EQ(program.recordedLinks()[0].rfind("https://", 0), 0u) << program.recordedLinks()[0];
        EXPECT_NE(out.find("link not opened in a headless run: " + program.recordedLinks()[0]),
                  std::string::npos)
            << out;

        Main* main = program.main();
        ASSERT_NE(main, nullptr);
        EXPECT_TRUE(main->gameStarted());
        ASSERT_NE(MenuManager::instance, nullptr);
        EXPECT_EQ(MenuManager::instance->currentMenu,
                  std::shared_ptr<Menu>(MenuManager::instance->zentoraMenu));
    }
    // The run ended normally: the record was written on the way out.
    std::ifstream in(dir / "Guzzlewump_0.9915.json");
    ASSERT_TRUE(in);
    nlohmann::json record = nlohmann::json::parse(in);
    EXPECT_EQ(record["scores"].size(), 35u);
    EXPECT_EQ(record.size(), 14u);
    EXPECT_EQ(MenuManager::instance, nullptr);
    EXPECT_EQ(Main::instance, nullptr);
    fs::remove_all(dir);
}

// The loader's sponsor logo opens the sponsor's page through the program's own link service, from the
// very first frames of the run.
TEST(HeadlessRunTest, TheLoaderSponsorLogoOpensThePage) {
    GameProgram::Config config;
    config.headless = true;
    GameProgram program(config);
    app::InputScriptResult script = app::parseInputScript("1 click 600 487\n");
    ASSERT_EQ(script.error, "");
    app::Options options;
    options.frames = 4;
    app::HeadlessDriver driver(program, options, std::move(script.script));
    std::ostringstream log;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(driver.run(log), 0);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(program.recordedLinks(),
              std::vector<std::string>{"https://www.zentora.example/?src=spon&cm=guzzlewump&haref=guzzlewump"});
    EXPECT_EQ(program.main(), nullptr);
}

// The whole way in: the splash, the intro stepped through to its last slide and skipped, the main
// menu, the level choice and its first button, which plays level 1.
TEST(HeadlessRunTest, FromTheSplashThroughTheIntroAndTheMenusIntoLevelOne) {
    GameProgram::Config config;
    config.headless = true;
    GameProgram program(config);
    std::ostringstream log;
    // The intro shows from 135 frames after the splash; each next waits for the cross-fade.
    const std::vector<std::pair<int, std::string>> events = {
        {150, "click 630 484"}, {165, "click 630 484"}, {180, "click 630 484"}, {200, "click 440 484"},
        {220, "click 490 204"}, {240, "click 110 112"}};
    EXPECT_EQ(runToTheSplash(program, log, 260, events), 0) << log.str();
    MenuManager& menus = *MenuManager::instance;
    EXPECT_EQ(menus.introMenu->currentSlide, 3);
    Main& main = *program.main();
    ASSERT_NE(main.level, nullptr) << log.str();
    EXPECT_EQ(main.currentLevel, 0);
    EXPECT_EQ(Level::instance, main.level.get());
    EXPECT_EQ(menus.currentMenu, nullptr);
}

// A second copy of the game started while one runs plays with the progress as it stands, says once
// that it will not save, leaves the record alone and exits with the status of an unsaved run.
TEST(HeadlessRunTest, ASecondRunningCopyPlaysButNeverWritesTheRecord) {
    const fs::path dir = fs::temp_directory_path() / ("headless-second-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    sys::LocalStore running(dir, "Guzzlewump_0.9915");
    running.setNumberList("scores", {3, 2});
    running.setNumber("feedCount", 41);
    ASSERT_TRUE(running.flush());
    const auto recordText = [&] {
        std::ifstream in(running.filePath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string kept = recordText();
    {
        GameProgram::Config config;
        config.headless = true;
        config.dataDir = dir;
        GameProgram program(config);
        std::ostringstream log;
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(runToTheSplash(program, log, 3), app::HeadlessDriver::EXIT_NOT_SAVED);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("another running program"), std::string::npos) << err;
        EXPECT_EQ(err.find("will not be saved"), err.rfind("will not be saved")) << "said once: " << err;
        ASSERT_NE(program.main(), nullptr);
        EXPECT_EQ(program.main()->totalStars(), 5);
        EXPECT_EQ(AchievementManager::feedCount, 41);
    }
    EXPECT_EQ(recordText(), kept);
    fs::remove_all(dir);
}

} // namespace
