/*
 * Checks a cannon that shoots drops from a limited supply, swallows drops that come into its mouth
 * and shows the share left on a gauge. Clicks and moved drops drive it, and the results are read
 * back from its flow, pose and gauge. The flow's waterLeft ties these together: shooting lowers
 * it, an intake raises it, and the gauge frame follows from it. Tests that depend on exact times
 * call update and frame themselves instead of play.
 */
#include "engine/water/Cannon.h"

#include "engine/water/SourceScene.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace sourcetest;
using C = Cannon;

// A cannon at (300, 200); turned by neither angle its barrel points along +x, the drops leave from
// (346.5, 200) and its mouth spans x 348.8 to 355.5.
constexpr double CX = 300, CY = 200;
constexpr double IN_MOUTH_X = 352;

TEST(CannonSwitch, AClickShootsWhatIsLeftUntilItRunsDryAndTheGaugeShowsTheShareLeft) {
    SourceScene scene(cannon("c", CX, CY, "amount='40'"));
    C& c = scene.cannon();
    scene.play();
    EXPECT_EQ(c.currentState, C::OFF_STATE);
    EXPECT_EQ(c.gauge()->currentFrame(), 1) << "full";

    c.onClick();
    EXPECT_EQ(c.currentState, C::SHOOT_STATE);
    scene.update();
    ASSERT_EQ(scene.drops().size(), 1u);
    const WaterParticle& first = *scene.drops()[0];
    EXPECT_NEAR(first.body->position().x, CX + 7 + 39.5, 1e-6) << "out of the barrel's muzzle";
    EXPECT_NEAR(first.body->position().y, CY, 1e-6);
    EXPECT_EQ(first.frame, WaterParticle::FIRST_FRAME_CANNON + 1) << "a cannon's drop starts larger";
    scene.play(9);
    // One update and nine more have shot ten of the 40 drops; 30 / 40 is 75 percent, which the
    // gauge shows as frame 25.
    EXPECT_EQ(c.gauge()->currentFrame(), 100 - 75) << "30 of 40 left";
    for (WaterParticle* d : scene.drops())
        EXPECT_EQ(d->state, GameObject::NORMAL) << "its own drops pass its mouth on the way out";

    c.onClick();
    EXPECT_EQ(c.currentState, C::OFF_STATE);
    scene.play(3);
    EXPECT_EQ(c.waterFlow->waterLeft, 30);

    c.onClick();
    scene.play(40);
    EXPECT_EQ(c.currentState, C::OFF_STATE) << "ran dry";
    EXPECT_FALSE(c.waterFlow->isEnabled);
    EXPECT_EQ(WaterFlow::enableCount, 1) << "on, off, on: running dry is no click";
    EXPECT_EQ(c.gauge()->currentFrame(), 100);
}

TEST(CannonSwitch, ACannonWithoutAmountHoldsNothingShowsEmptyAndStaysOffWhenClicked) {
    SourceScene scene(cannon("c", CX, CY));
    C& c = scene.cannon();
    scene.play();
    EXPECT_EQ(c.waterFlow->waterTotal, 0);
    EXPECT_EQ(c.gauge()->currentFrame(), 100) << "never 0 / 0";
    c.onClick();
    EXPECT_EQ(c.currentState, C::OFF_STATE);
    // The flow's switch and the pose differ here: the flow is on although the cannon looks off,
    // which lets an empty cannon shoot as soon as it takes in a drop.
    EXPECT_TRUE(c.waterFlow->isEnabled) << "a click is always taken";
    scene.play(3);
    EXPECT_TRUE(scene.drops().empty());
}

TEST(CannonIntake, ItTakesBackAnotherSourcesDropAtOnceItsOwnAfter300MsAndNothingWhileShootingOrFull) {
    struct Case {
        const char* what;
        double left;     // of 10
        bool shooting;
        bool own;
        double ageMs;    // before it reaches the mouth
        bool takenIn;
    };
    const Case cases[] = {
        {"placed liquid", 5, false, false, 0, true},
        {"its own drop, young", 5, false, true, 0, false},
        {"its own drop, old", 5, false, true, 400, true},
        {"while shooting", 5, true, false, 0, false},
        {"while full", 10, false, false, 0, false},
    };
    for (const Case& c : cases) {
        SourceScene scene(cannon("c", CX, CY, "amount='10'"));
        C& cannon = scene.cannon();
        scene.play();
        cannon.waterFlow->waterLeft = c.left;
        if (c.shooting) cannon.onClick();
        // Off to the side first, then into the mouth (where the contact begins).
        auto drop = scene.objects().add(
            std::make_shared<WaterParticle>(CX, 400, physics::Vec2{}, c.own ? cannon.waterFlow.get() : nullptr));
        // The drop ages here, 200 px off the barrel's line, so no contact has begun before it is
        // moved; 400 ms is past the 300 ms during which a cannon refuses its own drops.
        scene.frame(c.ageMs);
        drop->body->setPosition({IN_MOUTH_X, CY});
        scene.update();
        EXPECT_EQ(drop->isDestroyed(), c.takenIn) << c.what;
        // A shooting cannon pours in the same update, which changes its supply and pose for
        // reasons other than an intake, so only the drop's fate is checked then.
        if (!c.shooting) {
            EXPECT_EQ(cannon.waterFlow->waterLeft, c.left + c.takenIn) << c.what;
            EXPECT_EQ(cannon.currentState, c.takenIn ? C::IN_STATE : C::OFF_STATE) << c.what;
        }
        if (!c.takenIn) continue;
        // The swallowing pose lasts 300 ms after the last intake.
        scene.frame(300);
        // The limit is inclusive: at exactly 300 ms the pose still holds, and one more millisecond
        // ends it.
        scene.update();
        EXPECT_EQ(cannon.currentState, C::IN_STATE) << c.what;
        scene.frame(1);
        scene.update();
        EXPECT_EQ(cannon.currentState, C::OFF_STATE) << c.what;
    }
}

TEST(CannonIntake, AnEmptyCannonSwitchedOnShootsEachDropItTakesInAgain) {
    SourceScene scene(cannon("c", CX, CY));
    C& c = scene.cannon();
    scene.play();
    c.onClick();
    auto drop = scene.drop(CX, 400);
    scene.play();
    drop->body->setPosition({IN_MOUTH_X, CY});
    // The intake has to come before the pouring within one update: the supply goes from 0 to 1 and
    // back to 0, and the one drop listed afterwards is the new one, owned by the cannon's flow.
    scene.update();
    EXPECT_TRUE(drop->isDestroyed());
    EXPECT_EQ(c.currentState, C::IN_STATE);
    ASSERT_EQ(scene.drops().size(), 1u) << "shot out again in the same update";
    EXPECT_EQ(scene.drops()[0]->waterFlow(), c.waterFlow.get());
    EXPECT_EQ(c.waterFlow->waterLeft, 0);
}

TEST(CannonAim, TheFlowLeavesAlongTheTurnedBarrelAndFollowsACannonThatSwings) {
    SourceScene scene(cannon("c", CX, CY, "amount='10' angle='30' mainAngle='-20'"));
    C& c = scene.cannon();
    auto heading = [&] { return std::atan2(c.waterFlow->direction.y, c.waterFlow->direction.x) * 180 / M_PI; };
    EXPECT_NEAR(heading(), 10, 1e-9);
    scene.play();
    // The muzzle 39.5 px along the barrel from the pivot, which sits 7 px along the mount.
    const double a = 30 * M_PI / 180, b = 10 * M_PI / 180;
    EXPECT_NEAR(c.waterFlow->pos.x, CX + 7 * std::cos(a) + 39.5 * std::cos(b), 1e-6);
    EXPECT_NEAR(c.waterFlow->pos.y, CY + 7 * std::sin(a) + 39.5 * std::sin(b), 1e-6);

    // The view shakes: the flow stays where the barrel is.
    const physics::Vec2 before = c.waterFlow->pos;
    // Only the drawn view moves; a flow position taken from stage coordinates without removing
    // this offset would be 5 px off.
    scene.screen().sprite->setX(5);
    scene.play();
    EXPECT_NEAR(c.waterFlow->pos.x, before.x, 1e-6);

    // Swung by a rope: the body turns, the art and the flow with it.
    c.body->setAngle(c.body->angle() + 40 * M_PI / 180);
    scene.play();
    // The body goes from 30 to 70 degrees and the barrel keeps its -20 to the mount, so the flow
    // turns from 10 to 50.
    EXPECT_NEAR(c.art->rotation(), 70, 1e-6);
    EXPECT_NEAR(heading(), 50, 1e-6);
}

TEST(LiquidSourceGauge, FrameOneIsFullAndAHundredEmptyWithNothingButANumberInBetween) {
    struct Case {
        double progress;
        int frame;
    };
    // The frame is 100 minus the whole percent, and at least 1: 0.995 gives 99 and frame 1, 0.013
    // gives 1 and frame 99. NAN is what 0 / 0 yields for a source with no supply.
    const Case cases[] = {{1, 1}, {0.995, 1}, {0.5, 50}, {0.013, 99}, {0.004, 100}, {0, 100}, {NAN, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(LiquidSourceArt::gaugeFrame(c.progress), c.frame) << c.progress;
}

} // namespace
