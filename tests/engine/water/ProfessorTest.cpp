/*
 * Checks a figure that pours liquid or flame from a gun: its switch, poses, aim, art, level XML
 * and sounds. A click toggles the flow at once, while the pose follows a path of its own:
 * standing, the gun is raised, shoots and is lowered again; in the air there is just one shooting
 * and one resting pose. Which path applies depends on the platforms its legs touch, and it can
 * change from one update to the next. Pose, flow switch and WaterFlow::enableCount are asserted
 * separately because running dry changes the first two and leaves the count alone.
 */
#include "engine/water/Professor.h"

#include "engine/level/LevelXmlError.h"
#include "engine/water/SourceScene.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace sourcetest;
using P = Professor;

// A professor at (200, 300); a platform under its legs spans y 335 to 355.
constexpr double PX = 200, PY = 300;
// What lies under the legs. The plain block takes the platform's place without being one, so it
// tells contact with some body from contact with ground that counts.
enum class Under { Nothing, Platform, PlainBlock };

void putUnder(SourceScene& scene, Under under) {
    if (under == Under::Platform) scene.platform(PX, 345);
    if (under == Under::PlainBlock) scene.box(PX, 345, physics::BodyType::Static);
}

// Plays until the professor's pose changes (at most `limit` updates); the updates it took.
int playUntilPose(SourceScene& scene, const P& p, int limit = 300) {
    const int from = p.currentState;
    for (int i = 1; i <= limit; ++i) {
        scene.play();
        if (p.currentState != from) return i;
    }
    // -1 also fails the callers' checks for more than one update, so a pose that never changes is
    // not taken for a quick one.
    return -1;
}

TEST(ProfessorSwitch, AClickPoursWhatIsLeftAndTheFiguresPoseFollowsTheGroundUnderItsLegs) {
    struct Case {
        Under under;
        const char* amount;
        int on, off;
        const char* what;
    };
    // With an empty supply a click never raises the gun: the standing figure takes its lowering
    // pose on both clicks, the flying one keeps its resting pose.
    const Case cases[] = {
        {Under::Platform, "20", P::PREPARE_STATE, P::BACK_STATE, "standing"},
        {Under::Nothing, "20", P::FLY_SHOOT, P::FLY_STAY, "in the air"},
        {Under::PlainBlock, "20", P::FLY_SHOOT, P::FLY_STAY, "a plain block is nothing to stand on"},
        {Under::Platform, "0", P::BACK_STATE, P::BACK_STATE, "standing, empty"},
        {Under::Nothing, "0", P::FLY_STAY, P::FLY_STAY, "in the air, empty"},
    };
    for (const Case& c : cases) {
        SourceScene scene(professor("p", PX, PY, joined({"amount='", c.amount, "'"})));
        putUnder(scene, c.under);
        P& p = scene.professor();
        scene.play(3);
        EXPECT_EQ(p.currentState, c.under == Under::Platform ? P::STAY_STATE : P::FLY_STAY) << c.what;
        EXPECT_EQ(p.gauge()->currentFrame(), c.amount == std::string("0") ? 100 : 1) << c.what;

        p.onClick();
        EXPECT_EQ(p.currentState, c.on) << c.what;
        EXPECT_TRUE(p.flow->isEnabled) << "a click is always taken: " << c.what;
        EXPECT_EQ(WaterFlow::enableCount, 1) << c.what;
        scene.play();
        EXPECT_EQ(scene.drops().size(), c.amount == std::string("0") ? 0u : 1u) << c.what;
        EXPECT_EQ(p.gauge()->currentFrame(), c.amount == std::string("0") ? 100 : 100 - int(19.0 / 20 * 100))
            << "an empty supply shows the empty gauge, never 0 / 0: " << c.what;

        p.onClick();
        EXPECT_EQ(p.currentState, c.off) << c.what;
        EXPECT_FALSE(p.flow->isEnabled) << c.what;
        EXPECT_EQ(WaterFlow::enableCount, 0) << c.what;
        scene.play(3);
        // The drop poured before the second click is still alive, so the count stays at 1 instead
        // of falling to 0.
        EXPECT_EQ(scene.drops().size(), c.amount == std::string("0") ? 0u : 1u) << "off: " << c.what;
    }
}

TEST(ProfessorPoses, TheGunIsRaisedThenPoursUntilDryAndTheFigureStandsBackWithoutTouchingTheCount) {
    SourceScene scene(professor("p", PX, PY, "amount='60'"));
    putUnder(scene, Under::Platform);
    P& p = scene.professor();
    scene.play(2);
    p.onClick();
    ASSERT_EQ(p.currentState, P::PREPARE_STATE);
    const int raise = playUntilPose(scene, p);
    ASSERT_GT(raise, 1) << "the raising plays to its end";
    EXPECT_EQ(p.currentState, P::SHOOT_STATE);
    // Each update pours one drop from the click on, so raising costs supply: if it took 10
    // updates, 50 of the 60 drops would be left for the shooting pose.
    EXPECT_EQ(scene.drops().size(), std::size_t(raise)) << "it pours from the click on";

    const int pouring = playUntilPose(scene, p);
    EXPECT_EQ(raise + pouring, 60) << "the update that pours the last drop lowers the gun";
    EXPECT_EQ(p.currentState, P::BACK_STATE);
    EXPECT_FALSE(p.flow->isEnabled);
    EXPECT_EQ(WaterFlow::enableCount, 1) << "running dry is no click";
    EXPECT_EQ(p.gauge()->currentFrame(), 100);
    EXPECT_GT(playUntilPose(scene, p), 1) << "the lowering plays to its end";
    EXPECT_EQ(p.currentState, P::STAY_STATE);

    // A click on the empty gun switches it on again, and shows it lowered.
    p.onClick();
    EXPECT_EQ(p.currentState, P::BACK_STATE);
    EXPECT_TRUE(p.flow->isEnabled);
    // Running dry left the count at 1, so this second switching on makes it 2 with a single
    // professor.
    EXPECT_EQ(WaterFlow::enableCount, 2);
}

TEST(ProfessorPoses, AClickWhileRaisingLowersAtOnceAndTheFlyingPosesFollowThePlatformsAtOnce) {
    SourceScene scene(professor("p", PX, PY, "amount='200'"));
    auto platform = scene.platform(PX, 345);
    P& p = scene.professor();
    scene.play(2);
    p.onClick();
    scene.play();
    ASSERT_EQ(p.currentState, P::PREPARE_STATE);
    p.onClick();
    EXPECT_EQ(p.currentState, P::BACK_STATE);

    p.onClick();
    // The click has already put the figure in PREPARE_STATE, so the next change of pose is the end
    // of the raising.
    playUntilPose(scene, p);
    ASSERT_EQ(p.currentState, P::SHOOT_STATE);
    platform->destroy(); // burnt away, say, in the last update pass
    scene.play();
    EXPECT_EQ(p.currentState, P::FLY_SHOOT) << "in the next update";
    // The destroyed platform must leave legTouches, or the figure would go on standing on nothing.
    EXPECT_TRUE(p.legTouches.empty());
    scene.platform(PX, 345);
    scene.play();
    // The gun is up already, so landing goes straight to the shooting pose without raising it
    // again.
    EXPECT_EQ(p.currentState, P::SHOOT_STATE);
    EXPECT_EQ(p.legTouches.size(), 1u);
}

// The nozzle point of the gun in the level's frame: where the drops must leave from.
display::Point nozzleInLevel(const P& p, const Screen& screen) {
    // localToGlobal includes the view's own offset; taking away where the view's origin lands
    // cancels it, which holds while the view is only shifted and not scaled or turned.
    const display::Point onStage = p.nozzle()->localToGlobal({P::NOZZLE_X, P::NOZZLE_Y});
    const display::Point view = screen.sprite->localToGlobal({0, 0});
    return {onStage.x - view.x, onStage.y - view.y};
}

TEST(ProfessorNozzle, DropsLeaveFromTheNozzleAlongTheHandMirroredWithTheFigureAndUnmovedByTheShake) {
    for (int facing : {1, -1}) {
        SourceScene scene(professor("p", PX, PY, joined({"angle='30' scaleX='", std::to_string(facing), "'"})));
        P& p = scene.professor();
        scene.play(2);
        const display::Point nozzle = nozzleInLevel(p, scene.screen());
        EXPECT_GT(std::abs(nozzle.x - PX), 15) << "the gun is held out in front";
        EXPECT_EQ(facing * (nozzle.x - PX) > 0, true) << "facing " << facing;

        // The view shakes (a blast): the drops still leave from the gun, not from where it is drawn.
        scene.screen().sprite->setX(6);
        scene.screen().sprite->setY(-4);
        p.onClick();
        scene.update();
        ASSERT_EQ(scene.drops().size(), 1u);
        const physics::Vec2 at = scene.drops()[0]->body->position();
        EXPECT_NEAR(at.x, nozzle.x, 1e-6) << "facing " << facing;
        EXPECT_NEAR(at.y, nozzle.y, 1e-6) << "facing " << facing;

        // Along the hand, 5 degrees above it, mirrored with the figure.
        const physics::Vec2 d = p.flow->direction;
        // The hand is at 30 degrees and y grows downwards, so 5 above it is 25. Facing left the
        // real heading is 155; multiplying x by facing mirrors it back to 25.
        EXPECT_NEAR(std::atan2(d.y, d.x * facing) * 180 / M_PI, 25, 1e-9);
        EXPECT_NEAR(d.length(), WaterFlow::POWER, 1e-9);
    }
}

TEST(ProfessorArt, TheHelmetIsShownOnlyWhenWornInStandingAndFlyingPosesAndTheArmsFollowTheHand) {
    for (bool helmet : {true, false}) {
        SourceScene scene("");
        auto p = scene.objects().add(std::make_shared<P>("p", PX, PY, 40.0, 10.0, 2, helmet, 1, false));
        scene.play();
        ASSERT_EQ(p->currentState, P::FLY_STAY);
        auto* pose = p->stateClip();
        auto* body = pose->getChildByName<display::MovieClip>("body").get();
        // The helmet is child 5 of the flying body and child 4 of the standing one, so the index
        // has to go with the pose.
        EXPECT_EQ(body->getChildAt(5)->visible(), helmet) << "flying: the jets come first";
        EXPECT_EQ(pose->getChildByName("rhand")->rotation(), 40);
        EXPECT_NEAR(pose->getChildByName("lhand")->rotation(), 68, 1e-9);
        scene.platform(PX, 345);
        scene.play();
        ASSERT_EQ(p->currentState, P::STAY_STATE);
        // Fetched anew because each pose has a clip of its own; the earlier pointer still belongs
        // to the flying pose.
        body = p->stateClip()->getChildByName<display::MovieClip>("body").get();
        EXPECT_EQ(body->getChildAt(4)->visible(), helmet);
        // This relies on the head being the last shape in the body's list; a helmet widens it from
        // 14 to 19.
        EXPECT_EQ(p->body->shapes().back()->radius(), helmet ? 19 : 14) << "the head";
    }
}

TEST(ProfessorReader, WaterDefaultsToAHundredDropsFacingRightAndOnlyTheExactTrueLightsIt) {
    SourceScene scene(professor("a", 100, 100) + professor("b", 300, 100, "amount='7' scaleX='-1' isFire='true'") +
                      professor("c", 500, 100, "isFire='TRUE'"));
    EXPECT_EQ(scene.professor("a").flow->waterTotal, 100);
    EXPECT_FALSE(scene.professor("a").isFire);
    EXPECT_EQ(scene.professor("a").art->scaleX(), 1);
    EXPECT_EQ(scene.professor("b").flow->waterTotal, 7);
    EXPECT_EQ(scene.professor("b").art->scaleX(), -1);
    EXPECT_TRUE(scene.professor("b").isFire);
    EXPECT_FALSE(scene.professor("c").isFire);
    // The level's total counts the default amounts too: 100 + 7 + 100.
    EXPECT_EQ(scene.level->totalWater, 207);

    for (const char* amount : {"-1", "2.5", "1e9"}) {
        MonsterArt art;
        try {
            // Reading has to throw here; the next line is reached only when the value was
            // accepted. A negative number, a fraction and an exponent are refused alike.
            SourceScene refused(professor("p", 100, 100, joined({"amount='", amount, "'"})));
            ADD_FAILURE() << amount << " was read";
        } catch (const LevelXmlError& e) {
            EXPECT_NE(std::string(e.what()).find("amount"), std::string::npos) << e.what();
        }
    }
}

TEST_F(MonsterSoundTest, AProfessorSwitchesWithAClickAndOnlyASourceWithSomethingLeftSoundsAsItOpens) {
    struct Case {
        const char* more;
        const char* shot;
        const char* loop;
    };
    const Case cases[] = {
        {"amount='10'", "LiquidShotSound", "LiquidLoopSound"},
        {"amount='10' isFire='true'", "FlameOnSound", "FlameLoop2Sound"},
        {"amount='0'", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SourceScene scene(professor("p", PX, PY, c.more));
        P& p = scene.professor();
        scene.play();
        manager->setFx(false); // a clean list of effects
        manager->setFx(true);
        p.onClick();
        EXPECT_EQ(played("SwitchSound"), 1) << c.more;
        if (c.shot) {
            EXPECT_EQ(played(c.shot), 1) << c.more;
            EXPECT_TRUE(loops(*p.flow, c.loop)) << c.more;
            // Effects off stop the loop; on again restart it, without the shot.
            manager->setFx(false);
            p.onSoundChange(false);
            EXPECT_EQ(p.flow->soundData, nullptr) << c.more;
            manager->setFx(true);
            p.onSoundChange(true);
            EXPECT_TRUE(loops(*p.flow, c.loop)) << c.more;
            // Switching effects off and on emptied the list of played sounds, so 0 means no new
            // shot since then.
            EXPECT_EQ(played(c.shot), 0) << "the shot is not played again: " << c.more;
        } else {
            EXPECT_EQ(played("LiquidShotSound") + played("FlameOnSound"), 0);
            EXPECT_EQ(p.flow->soundData, nullptr) << "nothing pours: no pouring sound";
            p.onSoundChange(true);
            EXPECT_EQ(p.flow->soundData, nullptr) << "not when effects come back on either";
        }
        p.onClick();
        // Switching off ends the loop as well, with supply still left in the first two cases.
        EXPECT_EQ(p.flow->soundData, nullptr) << c.more;
    }
}

} // namespace
