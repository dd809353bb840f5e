#include "platform/app/DemoProgram.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the showcase headless with a script that hovers and clicks the button and types into the
// input field; returns the bytes of the PNG of the last frame.
std::string runOnce(const fs::path& dir) {
    fs::create_directories(dir);
    fs::path script = dir / "script.txt";
    std::ofstream(script) << "2 move 520 320\n4 click 520 320\n6 click 450 194\n7 type  and more\n"
                             "8 key shift+left\n9 key shift+left\n";
    app::Options options;
    options.headless = true;
    options.frames = 12;
    options.pngAt = {11};
    options.outDir = (dir / "out").string();
    options.scriptPath = script.string();
    app::DemoProgram program;
    std::ostringstream log;
    EXPECT_EQ(app::runHeadless(program, options, log), 0) << log.str();
    EXPECT_NE(log.str().find("frame 11: wrote"), std::string::npos) << log.str();
    return readFile(dir / "out" / "frame-00011.png");
}

} // namespace

TEST(HeadlessDriver, SameScriptGivesTheSamePngBytes) {
    fs::path base = fs::temp_directory_path() / ("guzzle-headless-" + std::to_string(::getpid()));
    std::string first = runOnce(base / "a");
    std::string second = runOnce(base / "b");
    fs::remove_all(base);
    ASSERT_GT(first.size(), 1000u);
    EXPECT_TRUE(first == second);
}

TEST(HeadlessDriver, ReportsABadScriptAndWritesNothing) {
    fs::path dir = fs::temp_directory_path() / ("guzzle-badscript-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "bad.txt") << "1 move 3\n";
    app::Options options;
    options.headless = true;
    options.scriptPath = (dir / "bad.txt").string();
    options.outDir = (dir / "out").string();
    options.pngAt = {0};
    app::DemoProgram program;
    std::ostringstream log;
    EXPECT_EQ(app::runHeadless(program, options, log), 2);
    EXPECT_NE(log.str().find("line 1: move needs X and Y"), std::string::npos) << log.str();
    EXPECT_FALSE(fs::exists(dir / "out"));
    fs::remove_all(dir);
}

namespace {

// Throws on every third frame.
class FlakyProgram : public app::Program {
  public:
    display::Stage& stage() override { return stage_; }
    void frame(double) override {
        if (++frames % 3 == 0) throw std::runtime_error("flaky");
    }
    int frames = 0;

  private:
    display::Stage stage_;
};

} // namespace

TEST(HeadlessDriver, AnErrorInAFrameIsReportedAndTheRunGoesOn) {
    FlakyProgram program;
    app::Options options;
    options.headless = true;
    options.frames = 9;
    std::ostringstream log;
    EXPECT_EQ(app::runHeadless(program, options, log), 3);
    EXPECT_EQ(program.frames, 9);
    EXPECT_NE(log.str().find("9 frames, 0 PNG files, 3 frames with errors"), std::string::npos) << log.str();
}
