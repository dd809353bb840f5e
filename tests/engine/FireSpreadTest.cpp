// Fire passing between the burnable kinds of a level: by touch, between fixed planks that overlap,
// through a joint, and from a candle's flame.
#include "engine/BodyTypes.h"
#include "engine/CandleObject.h"
#include "engine/FireScene.h"
#include "engine/FlamingBox.h"
#include "engine/Monster.h"
#include "engine/MonsterScene.h"
#include "engine/blocks/WoodenGameBlock.h"
#include "game/display/render/StateClip.h"
#include "platform/physics/Shape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Length of one frame in ms, about 33.3, used as the unit of tolerance.
constexpr double FRAME = 1000.0 / 30;

// Updates until `lit` holds (at most `limit` ms), and how long it took in clock time.
double msUntil(FireScene& scene, const std::function<bool()>& lit, double limit = 5000) {
    // Time passes in whole ticks, so the result can overshoot the true moment by up to a frame. A
    // condition that already holds gives 0 without a tick.
    const auto start = scene.clock.nowMs();
    while (!lit() && static_cast<double>(scene.clock.nowMs() - start) < limit)
        scene.tick();
    // The condition is asked once more, so lighting in the very last tick still counts; -1 means
    // that it never held within the limit.
    return lit() ? static_cast<double>(scene.clock.nowMs() - start) : -1;
}

// The fire starts at one plank and travels in two hops: first to the box and the overlapping
// plank, then from that plank to the crate welded to it. Each hop costs one ignition delay.
TEST(FireSpread, FirePassesByTouchBetweenOverlappingFixedPlanksAndThroughAJointEachAfterTheIgnitionDelay) {
    FireScene scene(levelFixture("burning-planks"));
    auto* left = scene.as<WoodenGameBlock>("left");
    auto* right = scene.as<WoodenGameBlock>("right");
    auto* box = scene.as<FlamingBox>("box");
    auto* crate = scene.as<WoodenGameBlock>("crate");
    auto* far = scene.as<WoodenGameBlock>("far");
    ASSERT_TRUE(left && right && box && crate && far);
    EXPECT_EQ(std::count(crate->touches().begin(), crate->touches().end(), right), 1) << "the joint is a touch";
    scene.tick(30); // the box settles on the plank
    ASSERT_EQ(right->body->type(), physics::BodyType::Static);
    for (FiringDynamicObject* o : std::initializer_list<FiringDynamicObject*>{right, box, crate, far})
        EXPECT_FALSE(o->isFiring());

    left->fireObject();
    // Each neighbour starts its 700 ms timer at the next update after the fire reached its neighbour.
    const double delay = FiringDynamicObject::DEFAULT_FIRE_TIME;
    // The 700 ms may be off by two frames, about 67 ms, because the timer starts at an update and
    // its end is seen only after a whole tick.
    EXPECT_NEAR(msUntil(scene, [&] { return box->isFiring(); }), delay, 2 * FRAME) << "the box resting on it";
    EXPECT_TRUE(right->isFiring()) << "the overlapping plank, lit in the same span";
    // Measured afresh from the moment the box was lit, so this is the second hop's delay alone and
    // not the sum of both.
    EXPECT_NEAR(msUntil(scene, [&] { return crate->isFiring(); }), delay, 2 * FRAME) << "through the weld";
    // 2500 ms would hold three further delays of 700 ms, so a slow chain would still be noticed.
    EXPECT_EQ(msUntil(scene, [&] { return far->isFiring(); }, 2500), -1) << "nothing burning touches the disc";
}

TEST(FireSpread, ACandleLitByAClickLightsWhatItsFlameCoversAtOnceAndAClickPutsItOut) {
    FireScene scene(levelFixture("candles"));
    auto* candle = scene.as<CandleObject>("candle");
    auto* box = scene.as<FlamingBox>("box");
    auto* mirrored = scene.as<CandleObject>("mirrored");
    auto* beyond = scene.as<FlamingBox>("beyond");
    ASSERT_TRUE(candle && box && mirrored && beyond);
    scene.tick(10);
    // Counts how often the flame shape is on the candle's body. The shape exists in both states;
    // lighting attaches it and putting out detaches it, so the count must be 1 or 0.
    auto onBody = [](const CandleObject& c) {
        return std::count(c.body->shapes().begin(), c.body->shapes().end(), c.fireShape());
    };
    EXPECT_FALSE(candle->isEnabled());
    EXPECT_EQ(onBody(*candle), 0) << "unlit at the start";
    EXPECT_FALSE(box->isFiring());
    EXPECT_FALSE(CandleObject::isClicked);

    // The click reaches the candle through its touch sprite.
    const physics::Vec2 at = candle->body->position();
    // Goes through the stage with move, press and release at the body's position, which also
    // proves that the touch sprite lies there. Later clicks call onClick() directly.
    scene.stage->mouseMove(at.x, at.y);
    scene.stage->mouseDown(at.x, at.y);
    scene.stage->mouseUp(at.x, at.y);
    EXPECT_TRUE(candle->isEnabled());
    EXPECT_TRUE(CandleObject::isClicked);
    EXPECT_EQ(candle->picture()->state(), CandleObject::PICTURE_LIT);
    EXPECT_EQ(onBody(*candle), 1);
    EXPECT_TRUE(candle->fireShape()->hasType(BodyTypes::FIRING_OBJECT));
    // A single update is enough for the flame to light the box, where touch between burnables
    // would need the 700 ms timer.
    scene.tick();
    EXPECT_TRUE(box->isFiring()) << "no ignition delay in the flame";
    EXPECT_FALSE(beyond->isFiring()) << "the other candle is unlit";

    candle->onClick();
    EXPECT_FALSE(candle->isEnabled());
    EXPECT_EQ(candle->picture()->state(), CandleObject::PICTURE_UNLIT);
    EXPECT_EQ(onBody(*candle), 0);

    // The mirrored candle's flame leaves its nozzle towards +x.
    mirrored->onClick();
    scene.tick();
    EXPECT_TRUE(beyond->isFiring());

    // isClicked is static and would carry over into the next test, so its clearing is checked
    // while the scene is still at hand.
    scene.level->destroy();
    EXPECT_FALSE(CandleObject::isClicked) << "cleared when a candle goes";
}

TEST(FireSpread, AMonsterInTheFlameOfACandleDiesOnceTheCandleIsLit) {
    // Declared before the scene, so the pictures are there when the level is read and are released
    // after the scene has gone.
    MonsterArt art;
    // An unmirrored flame points towards -x, so the candle at x = 420 aims at the barrel at x =
    // 300.
    FireScene scene(monstertest::level(monstertest::floor() + monstertest::barrel("m", 300, monstertest::STANDING_Y) +
                                       "<CANDLE id='c' x='420' y='350'/>"));
    auto* monster = scene.as<Monster>("m");
    auto* candle = scene.as<CandleObject>("c");
    ASSERT_TRUE(monster && candle);
    scene.tick(10);
    EXPECT_FALSE(monster->isOnDeath()) << "the flame of an unlit candle is not there";
    candle->onClick();
    scene.tick(2);
    EXPECT_TRUE(monster->isOnDeath());
}

TEST(FireSpread, OnlyAScaleXOfExactlyMinusOneMirrorsACandle) {
    struct Case {
        const char* scaleX;
        bool mirrored;
    };
    // 0.5 and -0.99 show that neither the size nor the sign of the scale decides: only -1 itself
    // mirrors.
    for (const Case c : {Case{"-1", true}, Case{"1", false}, Case{"0.5", false}, Case{"0", false}, Case{"-0.99", false}}) {
        FireScene scene(FireScene::withChildren(joined({"<CANDLE id='c' x='300' y='300' scaleX='", c.scaleX, "'/>"})));
        auto* candle = scene.as<CandleObject>("c");
        ASSERT_NE(candle, nullptr) << c.scaleX;
        EXPECT_EQ(candle->isMirrored(), c.mirrored) << c.scaleX;
        // Starts from an inverted range, so the first vertex sets both ends.
        double x0 = 1e9, x1 = -1e9;
        for (const physics::Vec2& v : candle->fireShape()->vertices())
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        // The flame is 100 long and begins 22 from the body's origin. Mirroring negates x, which
        // turns -122..-22 into 22..122.
        EXPECT_EQ(x0, c.mirrored ? 22 : -122) << c.scaleX;
        EXPECT_EQ(x1, c.mirrored ? 122 : -22) << c.scaleX;
        // The scale from the XML is not passed on: 0.5 and 0 both leave the sprite at 1.
        EXPECT_EQ(candle->sprite->scaleX(), c.mirrored ? -1 : 1) << c.scaleX << ": the click target, unscaled";
    }
}

TEST(FireSpread, AFlamingBoxIsItsArtOverOnePointOneAndBurnsOutInItsHundredAndTwentyNinthUpdate) {
    FireScene scene(FireScene::withChildren("<BOX id='b' x='300' y='200' angle='20'/>"));
    auto* box = scene.as<FlamingBox>("b");
    ASSERT_NE(box, nullptr);
    EXPECT_NEAR(box->width, 60, 1e-9);
    EXPECT_NEAR(box->height, 60, 1e-9);
    EXPECT_TRUE(box->body->hasType(BodyTypes::FIRE));
    EXPECT_FALSE(box->body->hasType(BodyTypes::PORTABLE));
    EXPECT_FALSE(box->body->hasType(BodyTypes::BUTTON_PUSHABLE));
    ASSERT_NE(box->sprite, nullptr);
    scene.tick(5);
    EXPECT_NEAR(box->sprite->y(), box->body->position().y, 1e-9) << "the art follows the body";

    // A copy, not a reference: the counters belong to the run and need not start at zero, so the
    // checks below compare differences.
    const PlayCounters before = RunContext::current().counters;
    box->fireObject();
    scene.tick(128);
    EXPECT_FALSE(box->isDestroyed());
    // Fired again one update before the end; a restarted countdown would keep the box alive past
    // the next tick.
    box->fireObject(); // changes nothing
    scene.tick();
    EXPECT_TRUE(box->isDestroyed()) << "the 129th update";
    // Looking up the id of an object that has gone yields the landscape, not null.
    EXPECT_EQ(scene.byId("b"), scene.landscape);
    EXPECT_EQ(RunContext::current().counters.boxesDestroyed, before.boxesDestroyed + 1);
    EXPECT_EQ(RunContext::current().counters.burnedObjects, before.burnedObjects + 1);
}

} // namespace
