/*
 * Checks a liquid flow through small fake sources, from the switch that opens it to the drops it
 * pours and the sounds it plays. The pouring tests put a source in the level's object list, open
 * its flow with changeEnabled() and run level updates; each update passes through the source to
 * its flow, and the new drop lands in the same object list. The flow and its drops point at each
 * other, so several tests follow that link through removal, destruction and freeing. The sound
 * tests need no level and switch flows held by a bare GameObject.
 */
#include "engine/water/WaterScene.h"
#include "game/sound/SoundFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct WaterFlowTest : ::testing::Test {
    WaterScene scene;

    // A source in the level's object list, its flow aimed at `angle` degrees from (100, 100).
    std::shared_ptr<FakeSource> source(double amount, int countLimit = 500, bool fire = false, double angle = 0) {
        // The arguments after the fire flag are the x mirror (1.0 for none) and the count limit.
        // The object list holds the source, so scene.update() reaches its flow without further
        // calls.
        return scene.objects().add(std::make_shared<FakeSource>(angle, 100.0, 100.0, amount, fire, 1.0, countLimit));
    }
};

TEST_F(WaterFlowTest, AnOpenFlowPoursOneDropPerUpdateUntilItsSupplyEnds) {
    auto s = source(3);
    WaterFlow& flow = s->waterFlow;
    scene.update();
    EXPECT_TRUE(scene.drops().empty()) << "a flow starts closed";
    EXPECT_EQ(flow.progress(), 1);
    flow.changeEnabled();
    for (int n = 1; n <= 3; ++n) {
        scene.update();
        EXPECT_EQ(scene.drops().size(), std::size_t(n));
        EXPECT_EQ(flow.waterLeft, 3 - n);
    }
    // These passes have no supply left, but they still age the drops: the third has frame 0 at
    // birth, 1 after the pass that made it and 4 after these three.
    for (int n = 0; n < 3; ++n)
        scene.update();
    EXPECT_EQ(scene.drops().size(), 3u) << "nothing once the supply is used up";
    EXPECT_EQ(flow.progress(), 0);
    ASSERT_EQ(flow.particles().size(), 3u);
    // Each drop started at the emission point, had its first update in the pass that made it, and
    // flies along the aim.
    EXPECT_EQ(scene.drops().back()->frame, 4);
    for (WaterParticle* d : flow.particles())
        EXPECT_GT(d->body->velocity().x, 300);
    // The flow is refilled after closing, so an empty supply cannot be the reason that no drop
    // appears.
    flow.changeEnabled();
    flow.waterLeft = 5;
    scene.update();
    EXPECT_EQ(scene.drops().size(), 3u) << "closed again";
}

TEST_F(WaterFlowTest, TheNewestDropPushesTheOldestOutBeyondTheCountLimit) {
    auto s = source(10, 3);
    s->waterFlow.changeEnabled();
    scene.updates(3);
    // A copy, because the fourth drop changes the flow's own list, and the first drop must still
    // be reachable after it has left that list.
    std::vector<WaterParticle*> first = s->waterFlow.particles();
    scene.update();
    EXPECT_TRUE(first[0]->isDestroyed()) << "removed in the same update that made the fourth";
    EXPECT_EQ(s->waterFlow.particles(), (std::vector<WaterParticle*>{first[1], first[2], scene.drops().back()}));
    EXPECT_EQ(scene.drops().size(), 3u);
    EXPECT_EQ(first[0]->flow(), nullptr);
}

// The aim is a vector of length 48 unless a strength is given. With angle -45 and mirror -1, the
// cosine and sine parts are 33.941 and -33.941, and the mirror turns just x to -33.941.
TEST_F(WaterFlowTest, AFlowAimsFromAngleAndMirrorsItsXOnly) {
    struct Case {
        double angle, xDirection;
        physics::Vec2 direction;
    };
    const Case cases[] = {{0, 1, {48, 0}}, {90, 1, {0, 48}}, {0, -1, {-48, 0}}, {-45, -1, {-33.941, -33.941}},
                          {180, 1, {-48, 0}}};
    for (const Case& c : cases) {
        FakeSource s(c.angle, 0.0, 0.0, 1.0, false, c.xDirection);
        EXPECT_NEAR(s.waterFlow.direction.x, c.direction.x, 1e-3) << c.angle << " " << c.xDirection;
        EXPECT_NEAR(s.waterFlow.direction.y, c.direction.y, 1e-3) << c.angle << " " << c.xDirection;
        // updatePosition takes a new angle and place. Angle 0 gives x = +48 even in the cases
        // built with mirror -1, so the mirror counts at construction and not here.
        s.waterFlow.updatePosition(0, 5, 6);
        EXPECT_NEAR(s.waterFlow.direction.x, 48, 1e-9) << "re-aimed without the mirror";
        EXPECT_EQ(s.waterFlow.pos, (physics::Vec2{5, 6}));
    }
    // The last argument replaces the default strength of 48.
    FakeSource strong(90.0, 0.0, 0.0, 1.0, false, 1.0, 500, 10.0);
    EXPECT_NEAR(strong.waterFlow.direction.y, 10, 1e-12);
}

TEST_F(WaterFlowTest, ProgressIsTheShareLeftAndZeroForAFlowThatHeldNothing) {
    FakeSource empty(0.0, 0.0, 0.0, 0.0, false);
    EXPECT_EQ(empty.waterFlow.progress(), 0) << "never 0 / 0";
    FakeSource some(0.0, 0.0, 0.0, 40.0, false);
    some.waterFlow.waterLeft = 10;
    EXPECT_EQ(some.waterFlow.progress(), 0.25);
}

TEST_F(WaterFlowTest, AFireFlowLightsEveryDropAtBirth) {
    auto s = source(2, 500, true);
    s->waterFlow.changeEnabled();
    scene.updates(2);
    ASSERT_EQ(scene.drops().size(), 2u);
    for (WaterParticle* d : scene.drops()) {
        EXPECT_TRUE(d->isFiring());
        EXPECT_TRUE(d->isExpanded) << "fire liquid from its first update";
    }
    EXPECT_EQ(RunContext::current().counters.waterBurned, 2);
}

TEST_F(WaterFlowTest, NoDropReachesAFlowThatIsGone) {
    // The source goes first (a teardown in list order), then its drops; and a freed flow.
    auto s = source(5);
    s->waterFlow.changeEnabled();
    scene.updates(3);
    std::vector<WaterParticle*> drops = s->waterFlow.particles();
    // Destroying the source destroys its flow, which must clear the link on both sides; otherwise
    // the drops, torn down later, would reach back to it.
    s->destroy();
    EXPECT_TRUE(s->waterFlow.particles().empty());
    for (WaterParticle* d : drops)
        EXPECT_EQ(d->flow(), nullptr);
    auto freed = std::make_unique<FakeSource>(0.0, 100.0, 100.0, 5.0, false);
    freed->waterFlow.changeEnabled();
    // This source is not in the object list, so it is updated by hand. Its drop still joins the
    // level's list and outlives it.
    freed->updateGameObject();
    ASSERT_EQ(freed->waterFlow.particles().size(), 1u);
    WaterParticle* orphan = freed->waterFlow.particles()[0];
    // Freed without destroy(), so here the destructors alone have to cut the drop's link.
    freed.reset();
    EXPECT_EQ(orphan->flow(), nullptr);
    orphan->destroy(); // under the sanitizer: touches nothing freed
    scene.level->destroy();
}

TEST_F(WaterFlowTest, EnableCountFollowsClicksAndAnyDestroyedFlowResetsIt) {
    auto a = source(5), b = source(5);
    // The count is static and shared by all flows, so it is set to zero in case an earlier test
    // left it raised.
    WaterFlow::enableCount = 0;
    a->waterFlow.changeEnabled();
    b->waterFlow.changeEnabled();
    EXPECT_EQ(WaterFlow::enableCount, 2);
    b->waterFlow.changeEnabled();
    EXPECT_EQ(WaterFlow::enableCount, 1);
    // The second click has already closed this flow, so the count stays at 1 from the other one.
    b->waterFlow.disable();
    EXPECT_EQ(WaterFlow::enableCount, 1) << "disable leaves the count";
    EXPECT_FALSE(b->waterFlow.isEnabled);
    b->destroy();
    EXPECT_EQ(WaterFlow::enableCount, 0) << "while the other flow is still on";
}

// Sounds: the one-shot and the loop of switching on, with distinct lengths to tell them apart.
struct WaterFlowSound : SoundFixture {
    // sounding() gives pairs of length and looping flag, so the length alone tells which sound is
    // heard.
    static constexpr double SHOT = 110, LOOP = 120, FLAME_ON = 130, FLAME_LOOP = 140;
    void SetUp() override {
        SoundFixture::SetUp();
        library.add(sound("LiquidShotSound", SHOT, 100));
        library.add(sound("LiquidLoopSound", LOOP, 100));
        library.add(sound("FlameOnSound", FLAME_ON, 100));
        library.add(sound("FlameLoop2Sound", FLAME_LOOP, 100));
        start();
    }
};

TEST_F(WaterFlowSound, SwitchingOnPlaysTheShotAndTheLoopAndOffStopsTheLoop) {
    struct Case {
        bool fire;
        double amount;
        bool effects;
        std::vector<std::pair<double, bool>> heard;
    };
    const Case cases[] = {
        {false, 5, true, {{SHOT, false}, {LOOP, true}}},
        {true, 5, true, {{FLAME_ON, false}, {FLAME_LOOP, true}}},
        {false, 0, true, {}}, // an empty source: nothing pours, nothing sounds
        {false, 5, false, {}},
    };
    for (const Case& c : cases) {
        manager->setFx(c.effects);
        GameObject owner;
        WaterFlow flow(owner, 0, 0, 0, c.amount, c.fire);
        flow.changeEnabled();
        EXPECT_EQ(sounding(), c.heard) << "fire " << c.fire << " amount " << c.amount << " effects " << c.effects;
        flow.changeEnabled();
        EXPECT_EQ(flow.soundData, nullptr);
        // 200 outlasts the longest sound (140), so a one-shot from this case is not heard in the
        // next.
        advance(200);
    }
}

TEST_F(WaterFlowSound, EffectsSwitchedOnAgainRestartTheLoopOfAnOpenFlowOnly) {
    GameObject owner;
    WaterFlow open(owner, 0, 0, 0, 5, false), closed(owner, 0, 0, 0, 5, false);
    manager->setFx(false);
    open.changeEnabled();
    EXPECT_TRUE(sounding().empty()) << "effects off: nothing plays, nothing is queued";
    manager->setFx(true);
    // The flow opened while effects were off, so it has no loop to resume and must start one now.
    open.onSoundChange(true);
    closed.onSoundChange(true);
    EXPECT_EQ(sounding(), (std::vector<std::pair<double, bool>>{{LOOP, true}})) << "the loop, never the shot";
    open.onSoundChange(false);
    EXPECT_EQ(open.soundData, nullptr);
}

} // namespace
