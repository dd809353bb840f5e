/*
 * Checks how a blast pushes, lights and kills by distance, how one explosion sets off another, and
 * how long an explosion's picture stays on screen. The fixture swaps a small three-frame picture
 * into the shared game data and puts the old one back afterwards. Blasts take effect inside the
 * call that starts them, so the tests read velocities, lit and dying counts and the run's counter
 * straight afterwards. Only the animation test has to step the manager and the screen.
 */
#include "engine/explosive/ExplosionManager.h"
#include "engine/FakeKinds.h"
#include "engine/WorldScene.h"
#include "game/display/RenderFixtures.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/Renderer.h"
#include "game/loader/GameDataStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using physics::BodyType;

struct ExplosionTest : ::testing::Test {
    ExplosionTest() { GameDataStore::explosion = rendertest::solidSet(3, 8, 8, {-4, -4}); }
    ~ExplosionTest() override { GameDataStore::explosion = saved; }

    double explosions() const { return RunContext::current().counters.explosions; }
    // The size of the impulse the blast gave: mass times the speed it gained from rest.
    static double push(const GameObject& o) {
        // This equals the impulse only while the body started at rest and no world step has run
        // since the blast; a step would mix in gravity.
        const physics::Vec2 v = o.body->velocity();
        return o.body->mass() * std::hypot(v.x, v.y);
    }

    // Member initializers run before the constructor body, so this holds the old frames before the
    // body overwrites them.
    GameDataStore::FrameSet saved = GameDataStore::explosion;
    WorldScene scene;
    ExplosionManager manager;
};

// Radius 120, the dynamite's: the push is strongest at middle distance, monsters die within
// 120 / sqrt(1.3) (about 105.2 px), nothing at 120 px or beyond, nor within 1 px of the centre.
TEST_F(ExplosionTest, TheBlastPushesLightsAndKillsByDistance) {
    struct Case {
        double d, push;
        bool lit, killed;
    };
    // The expected pushes follow d * 30 * ln(1 + (120 - d) / 30): at 60 px that is 1800 * ln 3,
    // about 1977, against about 1247 at 30 px and 949 at 110 px. At 120 px the logarithm reaches
    // 0.
    const Case cases[] = {
        {30, 30 * 30 * std::log(4.0), true, true},        {60, 60 * 30 * std::log(3.0), true, true},
        {90, 90 * 30 * std::log(2.0), true, true},        {105, 105 * 30 * std::log(1.5), true, true},
        {110, 110 * 30 * std::log(4.0 / 3.0), true, false}, {120, 0, false, false},
        {150, 0, false, false},                           {0.5, 0, false, false},
    };
    const double cx = 350, cy = 260;
    for (const Case& c : cases) {
        auto burnable = scene.box<FakeBurnable>(cx + c.d, cy);
        // The monster stands as far above the centre as the burnable stands to its right, so one
        // blast checks both kinds and both axes; y grows downwards.
        auto monster = scene.box<FakeMonster>(cx, cy - c.d);
        manager.addPhysicsExplosion(cx, cy, 120);
        const std::string row = "at " + std::to_string(c.d) + " px";
        EXPECT_NEAR(push(*burnable), c.push, 1e-6 * (1 + c.push)) << row;
        EXPECT_NEAR(push(*monster), c.push, 1e-6 * (1 + c.push)) << row;
        if (c.push > 0) {
            EXPECT_GT(burnable->body->velocity().x, 0) << row << ": away from the centre";
            EXPECT_LT(monster->body->velocity().y, 0) << row;
        }
        EXPECT_EQ(burnable->lit, c.lit ? 1 : 0) << row;
        EXPECT_EQ(monster->dying, c.killed ? 1 : 0) << row;
        // All rows share one scene, so leftovers would be hit again by the next row's blast.
        burnable->destroy();
        monster->destroy();
    }
}

TEST_F(ExplosionTest, TheBlastSkipsWhatCannotMoveAndRelightsNothing) {
    auto burning = scene.box<FakeBurnable>(400, 260);
    burning->firing = true;
    auto standing = scene.box<FakeBurnable>(300, 260, BodyType::Static);
    auto locked = scene.box<FakeMonster>(350, 300);
    // At 40 px a monster would normally be pushed and killed; with rotation locked the blast
    // passes it over entirely.
    locked->body->setAllowRotation(false);
    auto destroyed = scene.box<FakeBurnable>(350, 220);
    destroyed->destroy();
    manager.addPhysicsExplosion(350, 260, 120);
    EXPECT_GT(push(*burning), 0) << "a burning object is pushed";
    EXPECT_EQ(burning->lit, 0) << "but not lit again";
    EXPECT_EQ(standing->lit, 0);
    EXPECT_EQ(push(*locked), 0);
    EXPECT_EQ(locked->dying, 0);
    EXPECT_EQ(destroyed->lit, 0);
}

TEST_F(ExplosionTest, AChainOfTwoExplosivesCompletesWithinOneCall) {
    auto first = scene.box<FakeExplosive>(300, 260);
    auto second = scene.box<FakeExplosive>(360, 260);
    auto far = scene.box<FakeBurnable>(460, 260); // 160 px from the first, 100 from the second
    first->fireObject();
    EXPECT_EQ(second->lit, 1);
    EXPECT_EQ(far->lit, 1) << "lit by the second explosion, inside the first one's walk";
    EXPECT_EQ(explosions(), 2);
    EXPECT_EQ(manager.animations().size(), 2u);
    const auto& layers = scene.screen().waterRenderer->layers();
    // Stops the test before the indexing below could run past the end of the layers.
    ASSERT_GT(layers.size(), std::size_t(Renderer::EPLOSION));
    EXPECT_EQ(layers[Renderer::EPLOSION].size(), 2u);
    // The first clip joins the layer before its blast reaches the second explosive, hence index 0.
    EXPECT_EQ(layers[Renderer::EPLOSION][0]->x(), 300);
}

TEST_F(ExplosionTest, AnAnimationGoesWhenItsLastFrameBecomesCurrentSoThatFrameIsNeverDrawn) {
    auto clip = manager.add(200, 200, 120);
    ASSERT_TRUE(clip);
    std::vector<int> drawn;
    for (int frame = 0; frame < 5; ++frame) {
        manager.update(); // the frame loop updates explosions before the level
        scene.screen().update();
        drawn.push_back(rendertest::frameAt(*scene.screen().waterRenderer->buffer(), 200, 200));
    }
    // The first update leaves frame 0 current, the second moves to frame 1, and the third reaches
    // frame 2, the last, which removes the clip before the screen draws.
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, -1, -1, -1}));
    EXPECT_TRUE(clip->isDestroyed());
    EXPECT_TRUE(manager.animations().empty());

    manager.add(200, 200, 120);
    manager.add(300, 200, 120);
    manager.clear();
    EXPECT_TRUE(manager.animations().empty());
    // Clearing and updating must also work with no animations left.
    manager.clear();
    manager.update();
}

TEST_F(ExplosionTest, WithoutALevelViewOrALevelNothingHappensAndNothingCounts) {
    // Only 10 px from the blast point, so it would be lit if the blast ran at all.
    auto near = scene.box<FakeBurnable>(210, 200);
    scene.screen().destroy();
    EXPECT_EQ(Screen::instance, nullptr) << "a destroyed view is no longer the current one";
    EXPECT_EQ(manager.add(200, 200, 120), nullptr);
    EXPECT_EQ(near->lit, 0);
    EXPECT_EQ(explosions(), 0);

    WorldScene other;
    other.level->destroy();
    other.level.reset();
    EXPECT_EQ(manager.add(200, 200, 120), nullptr);
    EXPECT_EQ(explosions(), 0);
}

} // namespace
