// The device fixture levels (tests/fixtures/levels/devices-*.xml) read by the level reader and played
// as the game plays them: each device does what its level is built to show.
#include "engine/ButtonObject.h"
#include "engine/DeviceScene.h"
#include "engine/MonsterScene.h"
#include "engine/blocks/MovableBlock.h"
#include "engine/field/MagnetObject.h"
#include "engine/water/WaterParticle.h"
#include "platform/display/Stage.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Bases are built in the order listed, so the pictures are in place before MonsterScene loads the
// level, and they are taken away only after the scene is gone.
struct FixtureScene : DeviceArtHolder, MonsterArt, MonsterScene {
    explicit FixtureScene(const std::string& name) : MonsterScene(levelFixture(name)) {}
    void click(double x, double y) {
        stage->mouseMove(x, y);
        stage->mouseDown(x, y);
        stage->mouseUp(x, y);
    }
    std::vector<WaterParticle*> drops() {
        std::vector<WaterParticle*> out;
        // Destroyed drops can still be in the object list, so they are skipped. The list is
        // gathered anew on each call, which is why the tests call this again after playing on.
        for (std::size_t i = 0; i < objects().size(); ++i)
            if (auto* d = dynamic_cast<WaterParticle*>(objects()[i]); d && !d->isDestroyed())
                out.push_back(d);
        return out;
    }
};

// A metal box resting on a ledge of terrain whose drawn middle is at y: terrain reaches 3 px beyond
// what is drawn, the ledges are 30 px thick.
constexpr double onLedge(double y) {
    // From the ledge's middle it is 15 px up to its drawn top, 3 px more to the edge of the solid
    // terrain and 29 px to the box's own position: a ledge at 230 gives 183.
    return y - 15 - 3 - 29;
}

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
    // Since y grows downward, the lowest point is the largest y and the apex the smallest, so the
    // apex starts at a huge value that the first reading replaces.
    double lowest = start, apex = 1e9;
    bool rising = false;
    for (int u = 0; u < 150; ++u) {
        scene.play();
        lowest = std::max(lowest, wheel->y());
        // The wheel counts as rising only after a fall of more than 100 px and a climb of more
        // than 1 px from the lowest point, so small jitters do not pass for a bounce.
        if (lowest > start + 100 && wheel->y() < lowest - 1) rising = true;
        if (rising) apex = std::min(apex, wheel->y());
    }
    ASSERT_TRUE(rising);
    // Height goes with the square of speed: a bounce that keeps 95 percent of the speed climbs
    // 0.95 * 0.95 = 0.9025 of the fall. The tolerance is 5 percent of the fall.
    EXPECT_NEAR(lowest - apex, (lowest - start) * 0.9025, (lowest - start) * 0.05);
}

TEST(DeviceFixtures, TheBoxFallsIntoOneMouthAndComesOutOfTheOtherOntoTheLedge) {
    FixtureScene scene("devices-portal");
    GameObject* box = scene.byId("11");
    scene.play(150);
    // A count of exactly one also rules out that the box fell back into a mouth and travelled
    // again.
    EXPECT_EQ(RunContext::current().counters.teleportCount, 1);
    EXPECT_FALSE(box->isTeleporting());
    EXPECT_NEAR(box->x(), 560, 10);
    EXPECT_NEAR(box->y(), onLedge(230), 1) << "resting on the ledge";
}

TEST(DeviceFixtures, OneClickOnThePusherThrowsTheBoxUpOntoTheLedge) {
    FixtureScene scene("devices-pusher");
    GameObject* box = scene.byId("11");
    scene.play(20);
    // The height is read after 20 updates, before the click, so the 150 px gain below is measured
    // from where the box lay and not from where it started.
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

TEST(DeviceFixtures, LiquidFallingIntoThePipeComesOutOfItsSideAndFeedsTheMonster) {
    FixtureScene scene("devices-pipe");
    auto* monster = scene.as<Monster>("20");
    const std::size_t poured = scene.drops().size();
    ASSERT_GT(poured, 12u);
    // The pipe's top opening (about (428, 397)) takes the falling drops; they leave by its side, at
    // (367, 441), going left.
    int leftTheSide = 0;
    // This adds up sightings, not drops: one drop seen leaving in three updates counts three
    // times. That is enough, since the check only asks for more than zero.
    for (int u = 0; u < 90; ++u) {
        scene.play();
        for (WaterParticle* d : scene.drops())
            if (d->x() < 375 && d->y() > 400 && d->body->velocity().x < -50) ++leftTheSide;
    }
    EXPECT_GT(leftTheSide, 0);
    for (WaterParticle* d : scene.drops())
        EXPECT_FALSE(d->x() > 380 && d->y() > 400) << "no drop is left inside or beside the pipe";
    // The extra updates give the drops that have left the pipe time to reach the monster.
    scene.play(60);
    EXPECT_FALSE(monster->isHungry());
    EXPECT_TRUE(scene.level->isWin());
}

TEST(DeviceFixtures, OnlyTheRunningFanBlowsTheLiquidUpToTheMonsterOnTheShelf) {
    // The run with the fan off is the control: it shows that the liquid does not reach the shelf
    // by itself.
    for (const bool switchedOn : {false, true}) {
        FixtureScene scene("devices-propeller");
        auto* monster = scene.as<Monster>("20");
        scene.play(3);
        if (switchedOn) scene.click(60, 430);
        scene.play(200);
        EXPECT_EQ(monster->isHungry(), !switchedOn) << switchedOn;
        EXPECT_EQ(scene.level->isWin(), switchedOn) << switchedOn;
    }
}

TEST(DeviceFixtures, TheRedMagnetHoldsItsColumnOfLiquidAndTheBlueOneThrowsItsColumnAside) {
    // The magnets hang at (200, 230) and (500, 230), their fields opening below them from 28 to
    // 127 px; one column falls onto the red magnet, the other past the blue one's field at x = 565.
    for (const bool switchedOn : {false, true}) {
        FixtureScene scene("devices-magnet");
        std::map<const WaterParticle*, bool> blueColumn;
        // The drops are sorted into columns by their starting x before the first update, because
        // later the magnets may have moved them across.
        for (const WaterParticle* d : scene.drops())
            blueColumn[d] = d->x() > 350;
        scene.play(1);
        if (switchedOn) {
            scene.click(200, 235);
            scene.click(500, 235);
        }
        // Where the blue column's drops are as they come down past y = 380.
        std::map<const WaterParticle*, double> crossedAt;
        for (int u = 0; u < 150; ++u) {
            scene.play();
            // Only the first crossing is kept, so later sideways movement does not change a drop's
            // x. Looking up a drop that is not in the map adds it as false, which leaves it out of
            // the blue column.
            for (const WaterParticle* d : scene.drops())
                if (blueColumn[d] && d->y() > 380 && !crossedAt.count(d)) crossedAt[d] = d->x();
        }
        int held = 0;
        // The box counted is the red magnet's field: within 96 px of x = 200 and between y = 258
        // and 357.
        for (const WaterParticle* d : scene.drops())
            held += std::abs(d->x() - 200) < 96 && d->y() > 230 + 28 && d->y() < 230 + 127;
        ASSERT_EQ(crossedAt.size(), 12u) << switchedOn;
        // Thrown drops must pass beyond 610, at least 45 px from the column at 565, while
        // undisturbed ones stay within 30 px, so the two results cannot overlap.
        for (auto [drop, x] : crossedAt)
            if (switchedOn)
                EXPECT_GT(x, 610) << "thrown away from the blue magnet";
            else
                EXPECT_NEAR(x, 565, 30) << "off, the column falls straight";
        if (switchedOn)
            EXPECT_GE(held, 8) << "held under the red magnet";
        else
            EXPECT_EQ(held, 0) << "off, the column falls past the red magnet";
    }
}

} // namespace
