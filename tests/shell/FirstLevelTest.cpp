#include "GameProgram.h"
#include "LevelFile.h"
#include "Main.h"
#include "engine/Monster.h"
#include "engine/level/Level.h"
#include "engine/water/Professor.h"
#include "platform/app/HeadlessDriver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

std::string fixture(const std::string& name) {
    return std::string(GUZZLE_SOURCE_DIR) + "/tests/fixtures/levels/" + name + ".xml";
}

struct Played {
    GameProgram::LevelOutcome outcome;
    std::string out;
    int status = 0;
    // The level's monsters' states and hunger and the professor's supply left, at the run's end.
    std::vector<int> monsterStates;
    int hungry = 0;
    double waterLeft = -1;
};

// The level of the fixture played by the headless driver through the whole game, the player
// clicking the professor (on its ledge at (125, 163)) once, at frame 20.
Played play(const std::string& name, int frames) {
    LevelFile::Result file = LevelFile::read(fixture(name), 0);
    EXPECT_EQ(file.error, "");
    GameProgram::Config config;
    config.headless = true;
    config.levelFile = file.file;
    config.seed = 11;
    GameProgram program(config);
    app::InputScriptResult script = app::parseInputScript("20 click 125 150\n");
    EXPECT_EQ(script.error, "");
    app::Options options;
    options.frames = frames;
    app::HeadlessDriver driver(program, options, std::move(script.script));
    std::ostringstream log;
    Played p;
    ::testing::internal::CaptureStdout();
    p.status = driver.run(log);
    p.out = ::testing::internal::GetCapturedStdout();
    p.outcome = program.levelOutcome();
    if (Main* main = program.main(); main && main->level) {
        for (GameObject* o : main->level->monsters) {
            auto* m = dynamic_cast<Monster*>(o);
            if (!m) continue;
            p.monsterStates.push_back(m->currentState);
            p.hungry += m->isHungry();
        }
        for (std::size_t i = 0; i < main->level->gameObjects.size(); ++i)
            if (auto* prof = dynamic_cast<Professor*>(main->level->gameObjects[i])) p.waterLeft = prof->waterLeft();
    }
    EXPECT_EQ(p.status, 0) << log.str();
    return p;
}

TEST(FirstLevel, AClickOnTheProfessorFeedsBothMonstersAndWinsWithThreeStars) {
    // Won about 6 s in; 7.5 s played, so the level is still there to look at.
    const Played p = play("first-win", 225);
    EXPECT_TRUE(p.outcome.won);
    EXPECT_FALSE(p.outcome.lost);
    EXPECT_EQ(p.outcome.stars, 3);
    EXPECT_LT(p.outcome.score, 20) << "inside the three-star time";
    EXPECT_NE(p.out.find("level result: won, score "), std::string::npos) << p.out;
    EXPECT_NE(p.out.find("stars 3"), std::string::npos) << p.out;
    ASSERT_EQ(p.monsterStates.size(), 2u);
    EXPECT_EQ(p.hungry, 0);
    EXPECT_NE(p.monsterStates[1], Monster::OPEN_STATE) << "the first one fed is resting or asleep";
    EXPECT_EQ(p.waterLeft, 0) << "the professor poured all it had";
}

TEST(FirstLevel, BurningLiquidKillsTheMonsterItReachesAndTheLevelIsLost) {
    // Lost about 1.4 s in; 2.5 s played, before the retry screen takes the level down.
    const Played p = play("burning-loss", 75);
    EXPECT_TRUE(p.outcome.lost);
    EXPECT_FALSE(p.outcome.won);
    EXPECT_EQ(p.outcome.stars, 0);
    EXPECT_NE(p.out.find("level result: lost"), std::string::npos) << p.out;
    ASSERT_EQ(p.monsterStates.size(), 2u);
    EXPECT_EQ(p.monsterStates[1], Monster::DIE_STATE) << "the one under the stream";
}

} // namespace
