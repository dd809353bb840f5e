#include "GameProgram.h"
#include "LevelFile.h"
#include "Main.h"
#include "engine/BodyTypes.h"
#include "engine/FakeKinds.h"
#include "engine/level/GameLevel.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

const std::string FIXTURE = std::string(GUZZLE_SOURCE_DIR) + "/tests/fixtures/levels/two-levels.xml";

// A monster fed by the first drop that reaches its mouth, a sensor circle of radius 30.
class Mouth : public FakeMonster {
  public:
    bool isHungry() const override { return !fed; }
    void addWater() override {
        fed = true;
        if (Level* l = Level::instance) l->monstersToFeed -= 1;
    }
    bool fed = false;
};

// The game started in level 2 of a file (the player sees level index 1): a drop on a floor and a
// monster's mouth across the stage, built into the running level in code. The script drags the drop
// into the mouth; the level is won, and the run ends with its result line.
TEST(LevelPlayTest, AScriptedDragWinsALevelPlayedFromAFileAndTheRunEndsWithItsResult) {
    LevelFile::Result file = LevelFile::read(FIXTURE, 1);
    ASSERT_EQ(file.error, "");
    GameProgram::Config config;
    config.headless = true;
    config.levelFile = file.file;
    config.seed = 3;
    GameProgram program(config);
    Main* main = program.main();
    ASSERT_TRUE(main && main->level);
    Level& level = *main->level;
    EXPECT_EQ(level.number, 1);
    EXPECT_EQ(level.starTime, (std::array<double, 3>{60, 40, 20})) << "the file's level, not the catalogue's";

    physics::World& world = *GameConst::world;
    auto floor = physics::Body::create(physics::BodyType::Static, {350, 480});
    floor->addShape(physics::Shape::box(700, 40));
    world.addBody(floor);
    auto drop = level.gameObjects.add(std::make_shared<FakeDrop>());
    drop->body = physics::Body::create(physics::BodyType::Dynamic, {150, 450});
    drop->body->addShape(physics::Shape::box(20, 20));
    drop->body->addType(BodyTypes::LIQUID);
    GameObject::setObjectOf(*drop->body, drop.get());
    world.addBody(drop->body);
    drop->isDragable = true;
    auto monster = level.gameObjects.add(std::make_shared<Mouth>());
    monster->body = physics::Body::create(physics::BodyType::Static, {550, 300});
    auto mouth = physics::Shape::circle(30);
    mouth->setSensor(true);
    mouth->addType(BodyTypes::MONSTER_MOUTH);
    monster->body->addShape(mouth);
    GameObject::setObjectOf(*monster->body, monster.get());
    world.addBody(monster->body);
    level.monsters = {monster.get()};
    level.monstersToFeed = 1;

    // Frames count from the level's first update: the press at frame 0 already takes the drop.
    std::ostringstream text;
    text << "0 move 150 450\n0 down 150 450\n";
    for (int f = 1; f <= 30; ++f)
        text << f << " move " << 150 + f * 400 / 30 << " " << 450 - f * 150 / 30 << "\n";
    text << "60 up 550 300\n";
    app::InputScriptResult script = app::parseInputScript(text.str());
    ASSERT_EQ(script.error, "");
    app::Options options;
    options.frames = 90;
    app::HeadlessDriver driver(program, options, std::move(script.script));
    std::ostringstream log;
    ::testing::internal::CaptureStdout();
    const int status = driver.run(log);
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0) << log.str();
    EXPECT_TRUE(monster->fed);
    EXPECT_TRUE(program.levelOutcome().won);
    EXPECT_EQ(program.levelOutcome().stars, 3);
    EXPECT_GT(program.levelOutcome().score, 0);
    EXPECT_LT(program.levelOutcome().score, 2);
    EXPECT_NE(out.find(GameProgram::resultLine(program.levelOutcome())), std::string::npos) << out;
    EXPECT_NE(out.find("level result: won, score "), std::string::npos) << out;
}

TEST(LevelPlayTest, TheResultLineSaysWonLostOrUnfinishedWithTheScoreAndTheStars) {
    EXPECT_EQ(GameProgram::resultLine({true, false, 12.3, 3}), "level result: won, score 12.3, stars 3");
    EXPECT_EQ(GameProgram::resultLine({false, true, 7, 0}), "level result: lost, score 7.0, stars 0");
    EXPECT_EQ(GameProgram::resultLine({}), "level result: unfinished, score 0.0, stars 0");
}

} // namespace
