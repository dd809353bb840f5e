#include "GameProgram.h"
#include "Main.h"
#include "art/Library.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/ZentoraMenu.h"
#include "platform/app/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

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
        // The loader's work is one sound a frame here; its continue button shows when that is done.
        const int ready = static_cast<int>(art::Library::instance().names(art::SymbolKind::Sound).size()) + 2;
        std::ostringstream text;
        text << ready << " click 350 387\n" << ready + 3 << " click 350 387\n";
        app::InputScriptResult script = app::parseInputScript(text.str());
        ASSERT_TRUE(script.error.empty()) << script.error;
        app::Options options;
        options.frames = ready + 20;
        app::HeadlessDriver driver(program, options, std::move(script.script));
        std::ostringstream log;
        EXPECT_EQ(driver.run(log), 0);
        EXPECT_EQ(log.str().find("never reached"), std::string::npos) << log.str();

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

} // namespace
