// The device fixture levels (tests/fixtures/levels/devices-*.xml) read by the level reader and played
// as the game plays them: each device does what its level is built to show.
#include "engine/ButtonObject.h"
#include "engine/DeviceScene.h"
#include "engine/MonsterScene.h"
#include "engine/blocks/MovableBlock.h"
#include "platform/display/Stage.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

struct FixtureScene : DeviceArtHolder, MonsterArt, MonsterScene {
    explicit FixtureScene(const std::string& name) : MonsterScene(levelFixture(name)) {}
    void click(double x, double y) {
        stage->mouseMove(x, y);
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
    }
};

// A metal box resting on a ledge of terrain whose drawn middle is at y: terrain reaches 3 px beyond
// what is drawn, the ledges are 30 px thick.
constexpr double onLedge(double y) { return y - 15 - 3 - 29; }

TEST(DeviceFixtures, ABoxOnTheButtonSendsBothPlatformsAllTheWayToTheirTargets) {
    FixtureScene scene("devices-button");
    auto* button = scene.as<ButtonObject>("10");
    auto* bridge = scene.as<MovableBlock>("20");
    auto* shelf = scene.as<MovableBlock>("21");
    ASSERT_TRUE(button && bridge && shelf);
    scene.play(20);
    EXPECT_FALSE(button->isPushed) << "the box is still falling";
    scene.play(160);
    EXPECT_TRUE(button->isPushed);
    EXPECT_TRUE(bridge->hasFinished);
    EXPECT_TRUE(shelf->hasFinished);
    EXPECT_NEAR(bridge->x(), 400, 1e-9);
    EXPECT_NEAR(bridge->y(), 455, 1e-9);
    EXPECT_NEAR(shelf->x(), 520, 1e-9);
    EXPECT_NEAR(shelf->y(), 330, 1e-9);
}

TEST(DeviceFixtures, TheWheelBouncesOffThePadNearlyAsHighAsItFell) {
    FixtureScene scene("devices-pad");
    GameObject* wheel = scene.byId("11");
    const double start = wheel->y();
    double lowest = start, apex = 1e9;
    bool rising = false;
    for (int u = 0; u < 150; ++u) {
        scene.play();
        lowest = std::max(lowest, wheel->y());
        if (lowest > start + 100 && wheel->y() < lowest - 1) rising = true;
        if (rising) apex = std::min(apex, wheel->y());
    }
    ASSERT_TRUE(rising);
    EXPECT_NEAR(lowest - apex, (lowest - start) * 0.9025, (lowest - start) * 0.05);
}

TEST(DeviceFixtures, TheBoxFallsIntoOneMouthAndComesOutOfTheOtherOntoTheLedge) {
    FixtureScene scene("devices-portal");
    GameObject* box = scene.byId("11");
    scene.play(150);
    EXPECT_EQ(RunContext::current().counters.teleportCount, 1);
    EXPECT_FALSE(box->isTeleporting());
    EXPECT_NEAR(box->x(), 560, 10);
    EXPECT_NEAR(box->y(), onLedge(230), 1) << "resting on the ledge";
}

TEST(DeviceFixtures, OneClickOnThePusherThrowsTheBoxUpOntoTheLedge) {
    FixtureScene scene("devices-pusher");
    GameObject* box = scene.byId("11");
    scene.play(20);
    const double resting = box->y();
    scene.click(250, 455);
    scene.play(180);
    EXPECT_LT(box->y(), resting - 150);
    EXPECT_NEAR(box->y(), onLedge(200), 1) << "resting on the ledge";
    EXPECT_GT(box->x(), 420);
    EXPECT_FALSE(box->isDestroyed());
}

TEST(DeviceFixtures, TheMonsterFallingOntoTheSpikesDiesAndTheLevelIsLost) {
    FixtureScene scene("devices-spikes");
    auto* monster = scene.as<Monster>("20");
    ASSERT_NE(monster, nullptr);
    scene.play(20);
    EXPECT_FALSE(monster->isOnDeath()) << "still in the air";
    scene.play(40);
    EXPECT_TRUE(monster->isOnDeath());
    EXPECT_TRUE(scene.level->isLost());
}

} // namespace
