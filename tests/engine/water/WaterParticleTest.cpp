/*
 * Checks a single drop of liquid through its life: its body and launch, the pull of hungry
 * monsters, the flight into a mouth, burning, and removal at the edge of the scene. Some tests
 * call the drop's own update, so no physics step or gravity blurs the numbers; others run the
 * whole level, where contacts and removal from the object list matter. Removal takes two steps:
 * the drop marks itself MUST_BE_DESTROYED, and the level then destroys it and empties its slot.
 * The last test reads the same list through the interface that hands drops to the liquid drawing.
 */
#include "engine/BodyTypes.h"
#include "engine/water/WaterParticleSource.h"
#include "engine/water/WaterScene.h"
#include "game/display/render/Renderer.h"
#include "platform/physics/Diagnostics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct WaterParticleTest : ::testing::Test {
    WaterScene scene;
    PlayCounters& counters = RunContext::current().counters;
    // What the physics adapter refuses while the test runs.
    std::vector<std::string> refused;
    // setSink returns the sink it replaces. This member comes after `refused`, so the vector
    // exists before the first message can arrive.
    physics::Diagnostics::Sink previous =
        physics::Diagnostics::setSink([this](const std::string& m) { refused.push_back(m); });
    // The lambda captures this fixture, so it must be unhooked before the members go. The scene is
    // destroyed after this body has run, and what its teardown reports goes to the previous sink.
    ~WaterParticleTest() override { physics::Diagnostics::setSink(previous); }

    static double mass(const WaterParticle& d) { return d.body->mass(); }
};

TEST_F(WaterParticleTest, ADropIsAFrictionlessLightCircleThatPassesThroughMonsterLegs) {
    auto d = scene.drop(100, 100);
    ASSERT_TRUE(d->body);
    EXPECT_TRUE(d->body->isInWorld());
    EXPECT_EQ(GameObject::objectOf(*d->body), d.get());
    ASSERT_EQ(d->body->shapes().size(), 1u);
    const physics::Shape& circle = *d->body->shapes()[0];
    EXPECT_EQ(circle.radius(), 10);
    EXPECT_EQ(circle.material().density, 0.01);
    EXPECT_EQ(circle.material().dynamicFriction, 0);
    EXPECT_EQ(circle.material().elasticity, 0.2);
    EXPECT_EQ(circle.filterGroup(), 4u);
    // Mask 7 holds the bits 1, 2 and 4. The drops' own group 4 is among them, so drops collide
    // with one another.
    EXPECT_EQ(circle.filterMask(), 7u);
    for (int type : {BodyTypes::LIQUID, BodyTypes::FIELDABLE, BodyTypes::PORTABLE, BodyTypes::FIRE})
        EXPECT_TRUE(d->body->hasType(type)) << type;
    EXPECT_FALSE(d->body->hasType(BodyTypes::FIRE_LIQUID));
    EXPECT_EQ(d->ids, std::vector<std::string>{""});
    EXPECT_EQ(d->fireTime, 0);
    EXPECT_EQ(d->destroyTime, 1000);
}

TEST_F(WaterParticleTest, TheFirstFrameTellsWhereTheDropCameFrom) {
    // The starting frame depends on the owner of the flow: 0 for a plain source, 6 for one with
    // the cannon's role, and 15 for a drop without a flow.
    FakeSource professor(0.0, 100.0, 100.0, 10.0, false);
    FakeCannonSource cannon(0.0, 100.0, 100.0, 10.0, false);
    EXPECT_EQ(scene.drop(100, 100, {}, &professor.waterFlow)->frame, 0);
    EXPECT_EQ(scene.drop(100, 100, {}, &cannon.waterFlow)->frame, 6);
    auto placed = scene.drop(100, 100);
    EXPECT_EQ(placed->frame, 15);
    placed->updateGameObject();
    EXPECT_EQ(placed->frame, 16) << "one more at each update";
}

TEST_F(WaterParticleTest, TheLaunchImpulseIsTheFlowsVectorOverOneUpdateTurnedByATwelfthOfADegreeAtMost) {
    for (double angle : {0.0, 45.0, 90.0, 200.0}) {
        const physics::Vec2 aim = physics::Vec2{48, 0}.rotated(angle * GameConst::DEG_TO_RAD);
        // Twenty drops for each angle, since the small turn may differ from drop to drop.
        for (int i = 0; i < 20; ++i) {
            auto d = scene.drop(300, 200, aim);
            // The drop starts at rest, so velocity times mass gives back the impulse: 48 over one
            // update of 1/30 s is 1.6.
            const physics::Vec2 impulse = d->body->velocity() * mass(*d);
            EXPECT_NEAR(impulse.length(), 1.6, 1e-9);
            // Cross and dot product give the signed angle between the two vectors, with no jump at
            // 180 degrees, which matters for the aim of 200. The limit of 15 / 181 is about 0.083
            // degrees.
            const double off = std::atan2(aim.cross(impulse), aim.dot(impulse)) * GameConst::RAD_TO_DEG;
            EXPECT_LE(std::abs(off), 15.0 / 181 + 1e-9) << angle;
            d->destroy();
        }
    }
    EXPECT_EQ(scene.drop(300, 200)->body->velocity(), (physics::Vec2{0, 0})) << "placed liquid gets none";
}

TEST_F(WaterParticleTest, ADropLeavesTheSceneJustBeyondItsBounds) {
    struct Case {
        double x, y;
        bool leaves;
    };
    // The bounds themselves, x from -10 to 710 and y from -1000 to 535, still belong to the scene;
    // half a pixel further the drop is marked for removal.
    const Case cases[] = {{710, 100, false},  {710.5, 100, true},  {-10, 100, false}, {-10.5, 100, true},
                          {300, -1000, false}, {300, -1000.5, true}, {300, 535, false}, {300, 535.5, true}};
    for (const Case& c : cases) {
        auto d = scene.drop(c.x, c.y);
        d->updateGameObject();
        EXPECT_EQ(d->state == GameObject::MUST_BE_DESTROYED, c.leaves) << c.x << ", " << c.y;
    }
}

TEST_F(WaterParticleTest, ADropFallingOffTheStageIsRemovedByTheLevel) {
    auto d = scene.drop(300, 520);
    // The drop starts 15 px above the lower bound of 535 and falls there under the level's
    // physics. The cap ends the loop if it never leaves.
    for (int i = 0; i < 20 && !d->isDestroyed(); ++i)
        scene.update();
    EXPECT_TRUE(d->isDestroyed());
    EXPECT_EQ(d->body, nullptr);
    EXPECT_TRUE(scene.drops().empty()) << "its slot is empty";
    // The message is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(refused.empty()) << refused.front();
}

TEST_F(WaterParticleTest, HungryMonstersNearbyPullTheDropTowardsThemselves) {
    struct Case {
        const char* what;
        physics::Vec2 drop;
        bool hungry, burning;
        physics::Vec2 pull; // in units of the pull's 0.03
    };
    // Monsters at (300, 200) and (360, 200).
    const Case cases[] = {
        {"70 px left of the first", {230, 200}, true, false, {1, 0}},
        {"just beyond 70 px", {229.9, 200}, true, false, {0, 0}},
        {"above the first", {300, 150}, true, false, {0, 1}},
        {"70 px right of the second", {430, 200}, true, false, {-1, 0}},
        {"between both: the pulls cancel", {350, 200}, true, false, {0, 0}},
        {"50 px below and between both: the pulls add", {330, 240}, true, false, {0.6 - 0.6, -0.8 - 0.8}},
        {"full monsters pull nothing", {230, 200}, false, false, {0, 0}},
        {"a burning drop is pulled by none", {230, 200}, true, true, {0, 0}},
        {"on the first's centre: no direction, only the second pulls", {300, 200}, true, false, {1, 0}},
    };
    // Each monster within 70 px adds a pull of fixed size 0.03, whatever its distance. From (330,
    // 240) the offsets are (-30, -40) and (30, -40), both 50 long; their unit vectors (-0.6, -0.8)
    // and (0.6, -0.8) add up to (0, -1.6), an impulse of -0.048 in y.
    auto first = scene.monster(300, 200);
    auto second = scene.monster(360, 200);
    for (const Case& c : cases) {
        first->hungry = second->hungry = c.hungry;
        auto d = scene.drop(c.drop.x, c.drop.y);
        if (c.burning) d->fireObject();
        // Updated directly, without a world step, so the velocity comes from the pull alone.
        d->updateGameObject();
        const physics::Vec2 impulse = d->body->velocity() * mass(*d);
        // On a monster's centre the offset has length zero, and dividing by it would give NaN.
        EXPECT_TRUE(impulse.isFinite()) << c.what;
        EXPECT_NEAR(impulse.x, 0.03 * c.pull.x, 1e-12) << c.what;
        EXPECT_NEAR(impulse.y, 0.03 * c.pull.y, 1e-12) << c.what;
        d->destroy();
    }
}

TEST_F(WaterParticleTest, AnEatenDropLeavesTheWorldOnceAndFliesIntoTheMouthOnItsOwnClip) {
    auto monster = scene.monster(300, 200);
    monster->hungry = false; // no pull meanwhile
    auto d = scene.drop(260, 180);
    d->moveToMouth(*monster);
    EXPECT_TRUE(d->isMovingToMouth());
    ASSERT_TRUE(d->clip);
    const auto& layer = scene.screen().waterRenderer->layers()[Renderer::MONSTERS];
    EXPECT_NE(std::find(layer.begin(), layer.end(), d->clip), layer.end());
    // The flight ends on the monster's centre plus an offset of -30..29 by 0..4 px.
    scene.update();
    EXPECT_FALSE(d->body->isInWorld()) << "out of the world in the update that follows";
    const physics::Vec2 left = d->body->position();
    // Passing time moves mouthPos, while the body keeps the place where it left the world.
    for (int i = 0; i < 10; ++i)
        scene.frame();
    EXPECT_GE(d->mouthPos.x, 270);
    EXPECT_LT(d->mouthPos.x, 330);
    EXPECT_GE(d->mouthPos.y, 200);
    EXPECT_LT(d->mouthPos.y, 205);
    // Removed in the update at which its clip reaches its last frame; the body left the world once.
    int updates = 1;
    // The update above counts as the first, so this loop adds four to reach the clip's five
    // frames. The ten frames of time in between do not shorten it: the clip steps with the drop's
    // updates.
    while (!d->isDestroyed() && updates < 50) {
        EXPECT_EQ(d->body->position(), left) << "its last place stays readable";
        scene.update();
        ++updates;
    }
    EXPECT_EQ(updates, WaterScene::FLIGHT_FRAMES);
    EXPECT_EQ(d->state, GameObject::DESTROYED);
    EXPECT_TRUE(refused.empty()) << refused.front();
}

TEST_F(WaterParticleTest, ADropDestroyedInFlightStopsItsFlight) {
    auto monster = scene.monster(300, 200);
    auto d = scene.drop(100, 100);
    d->moveToMouth(*monster);
    scene.frame();
    const physics::Vec2 where = d->mouthPos;
    EXPECT_NE(where, (physics::Vec2{100, 100})) << "the flight runs";
    // Destroying the drop must also end its tween, which would otherwise go on writing mouthPos;
    // hence the check for zero active tweens.
    d->destroy();
    for (int i = 0; i < 10; ++i)
        scene.frame();
    EXPECT_EQ(d->mouthPos, where);
    EXPECT_EQ(scene.tweens.activeCount(), 0u);
}

TEST_F(WaterParticleTest, ABurningDropCountsOnceTurnsIntoFireLiquidAndBurnsOutInItsThirtiethUpdate) {
    auto d = scene.drop(300, 200);
    EXPECT_TRUE(d->isPortable());
    d->fireObject();
    // Lighting a burning drop again changes nothing, so the counter stays at 1.
    d->fireObject();
    EXPECT_EQ(counters.waterBurned, 1);
    EXPECT_FALSE(d->isPortable()) << "a burning drop passes portals by";
    d->updateGameObject();
    EXPECT_TRUE(d->body->hasType(BodyTypes::FIRE_LIQUID));
    // The update that turned the drop into fire liquid is the first of the thirty. The drop that
    // burns out is counted in boxesDestroyed and not in burnedObjects.
    int updates = 1;
    while (d->state == GameObject::NORMAL && updates < 100) {
        d->updateGameObject();
        ++updates;
    }
    EXPECT_EQ(updates, 30);
    EXPECT_EQ(counters.boxesDestroyed, 1);
    EXPECT_EQ(counters.burnedObjects, 0);
}

TEST_F(WaterParticleTest, FireRunsThroughAPuddleOfTouchingDrops) {
    // A row of drops resting on a floor, touching each other; the leftmost is lit.
    auto floor = scene.box(300, 300, physics::BodyType::Static);
    floor->body->shapes()[0]->scale(30, 1);
    std::vector<std::shared_ptr<WaterParticle>> row;
    // The radius is 10, so a spacing of 19.5 makes neighbours overlap by half a pixel and touch
    // from the start.
    for (int i = 0; i < 6; ++i)
        row.push_back(scene.drop(200 + 19.5 * i, 280));
    scene.update();
    row.front()->fireObject();
    int updates = 0;
    while (!row.back()->isFiring() && updates < 30) {
        scene.update();
        scene.frame();
        ++updates;
    }
    EXPECT_TRUE(row.back()->isFiring()) << "drops ignite their neighbours without delay";
    // The fire has five neighbours to pass through, so 12 updates leave little more than two for
    // each step.
    EXPECT_LE(updates, 12);
}

TEST_F(WaterParticleTest, TheLiquidPassSeesTheLevelsDropsThatAreInPlay) {
    const WaterDropSource& source = WaterParticleSource::instance();
    auto block = scene.box(50, 50);
    auto plain = scene.drop(100, 120);
    plain->body->setVelocity({3, 4});
    auto burning = scene.drop(200, 220);
    burning->fireObject();
    auto leaving = scene.drop(300, 320);
    leaving->state = GameObject::MUST_BE_DESTROYED;
    // Slots are indexes into the level's object list, other objects included: the block is 0, the
    // plain drop 1, the burning one 2 and the leaving one 3.
    ASSERT_EQ(source.waterDropSlots(), scene.objects().size());
    WaterDrop d;
    EXPECT_FALSE(source.waterDropAt(0, d)) << "not a drop";
    ASSERT_TRUE(source.waterDropAt(1, d));
    EXPECT_EQ(d.x, 100);
    EXPECT_EQ(d.y, 120);
    EXPECT_EQ(d.vx, 3);
    EXPECT_EQ(d.vy, 4);
    EXPECT_EQ(d.frame, 15);
    EXPECT_FALSE(d.isFiring);
    // Cleared so that values of the plain drop cannot pass for those of the burning one.
    d = {};
    ASSERT_TRUE(source.waterDropAt(2, d));
    EXPECT_TRUE(d.isFiring);
    EXPECT_EQ(d.destroyTime, 1000);
    EXPECT_FALSE(source.waterDropAt(3, d)) << "being destroyed";
    // Emptying a slot keeps the indexes of the others, so a reader must expect gaps as well as an
    // index past the end.
    scene.objects().empty(1);
    EXPECT_FALSE(source.waterDropAt(1, d)) << "an empty slot";
    EXPECT_FALSE(source.waterDropAt(99, d));
}

} // namespace
