#include "GameProgram.h"
#include "LevelFile.h"
#include "Main.h"
#include "engine/level/GameLevel.h"
#include "engine/tutorial/Tutorial.h"
#include "engine/tutorial/TutorialAction.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/display/MovieClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string PUSHER = std::string(GUZZLE_SOURCE_DIR) + "/tests/fixtures/levels/devices-pusher.xml";

// The game, noting after each frame whether the level's first hint is still on screen.
class WatchedHint : public app::Program {
  public:
    WatchedHint(GameProgram& game, std::shared_ptr<TutorialAction> hint) : game_(game), hint_(std::move(hint)) {}

    display::Stage& stage() override { return game_.stage(); }
    bool shutdown() override { return game_.shutdown(); }
    void frame(double nowMs) override {
        game_.frame(nowMs);
        shown.push_back(hint_->sprite && hint_->sprite->parent() != nullptr);
    }

    std::vector<bool> shown;

  private:
    GameProgram& game_;
    std::shared_ptr<TutorialAction> hint_;
};

// A level with a real pusher played as the third level, whose one hint asks for a pusher to be
// clicked: the hint stays up while the player does other things, and goes once the pusher is clicked.
TEST(TutorialPlayTest, ThePushersHintStaysUpUntilThePusherIsClicked) {
    LevelFile::Result file = LevelFile::read(PUSHER, 2);
    ASSERT_EQ(file.error, "");
    GameProgram::Config config;
    config.headless = true;
    config.muted = true;
    config.levelFile = file.file;
    GameProgram program(config);
    auto* level = dynamic_cast<GameLevel*>(program.main()->level.get());
    ASSERT_NE(level, nullptr);
    auto tutorial = std::dynamic_pointer_cast<Tutorial>(level->tutorial());
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->actions.size(), 1u);
    WatchedHint watched(program, tutorial->actions[0]);

    // A click on the empty sky first, then the pusher's plate at frame 30.
    app::InputScriptResult script = app::parseInputScript("10 click 100 300\n30 click 250 455\n");
    ASSERT_EQ(script.error, "");
    app::Options options;
    options.frames = 60;
    app::HeadlessDriver driver(watched, options, std::move(script.script));
    std::ostringstream log;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(driver.run(log), 0) << log.str();
    ::testing::internal::GetCapturedStdout();

    ASSERT_EQ(watched.shown.size(), 60u);
    for (int f = 0; f < 30; ++f)
        EXPECT_TRUE(watched.shown[f]) << "frame " << f;
    EXPECT_EQ(tutorial->currentAction, 1u);
    EXPECT_FALSE(watched.shown.back()) << "faded out and taken away";
}

} // namespace
