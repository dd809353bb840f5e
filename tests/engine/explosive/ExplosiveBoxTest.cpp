#include "engine/explosive/ExplosiveBox.h"

#include "engine/MonsterScene.h"
#include "engine/Screen.h"
#include "engine/explosive/ExplosionManager.h"
#include "engine/Landscape.h"
#include "game/display/RenderFixtures.h"
#include "platform/physics/Body.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::string dynamite(const std::string& id, double x, double y, const std::string& more = "") {
    return joined({"<DYNAMITE id='", id, "' x='", std::to_string(x), "' y='", std::to_string(y),
                   "' sprite='FireBlock1' ", more, "/>"});
}

// A level read from level XML with the run's explosion service and an explosion of three frames.
struct DynamiteScene : MonsterScene {
    explicit DynamiteScene(const xml::Element& level) : MonsterScene(level) {
        GameDataStore::explosion = rendertest::solidSet(3, 8, 8, {-4, -4});
    }
    ~DynamiteScene() { GameDataStore::explosion = saved; }

    const PlayCounters& counters() const { return RunContext::current().counters; }

    GameDataStore::FrameSet saved = GameDataStore::explosion;
    ExplosionManager explosions;
};

// Two boxes within each other's reach go off in one blast, once each: the second inside the first's
// explosion. The view shakes, the loose block is thrown, and the level takes both boxes after one
// more update; the block far away stays where it lies.
TEST(ExplosiveBox, DynamiteWithinReachGoesOffInTheSameBlastAndLeavesAfterOneUpdate) {
    DynamiteScene scene(monstertest::level(joined(
        {monstertest::floor(), dynamite("1", 300, 340), dynamite("2", 400, 340), dynamite("3", 650, 340),
         "<GAME_BLOCK id='4' type='METAL_BLOCK2' x='470' y='340' sprite='MetalBox1Sprite'/>"})));
    auto* first = scene.as<ExplosiveBox>("1");
    auto* second = scene.as<ExplosiveBox>("2");
    auto* far = scene.as<ExplosiveBox>("3");
    GameObject* block = scene.byId("4");
    ASSERT_TRUE(first && second && far && block);
    scene.play(20);

    first->fireObject();
    EXPECT_TRUE(second->isFiring()) << "set off inside the first blast";
    EXPECT_FALSE(far->isFiring()) << "350 px away";
    EXPECT_EQ(scene.counters().explosions, 2);
    EXPECT_EQ(scene.counters().explosionsCreated, 2);
    EXPECT_EQ(scene.counters().burnedObjects, 2) << "dynamite counts as burnt away";
    EXPECT_EQ(scene.explosions.animations().size(), 2u);
    EXPECT_EQ(scene.screen().timesToShake, ExplosiveBox::SHAKE_TIMES);
    EXPECT_EQ(first->state, GameObject::MUST_BE_DESTROYED);
    EXPECT_EQ(second->state, GameObject::MUST_BE_DESTROYED);
    EXPECT_GT(block->body->velocity().x, 20) << "thrown away from the second blast";
    first->fireObject();
    EXPECT_EQ(scene.counters().explosions, 2) << "a box goes off once";
    EXPECT_EQ(scene.counters().burnedObjects, 2);

    scene.play();
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_FALSE(far->isDestroyed());
}

// The box takes the placed clip's pose, keeps no display object and lies on the floor as a steel box
// 63.7 px high; its picture follows it.
TEST(ExplosiveBox, IsASteelBoxThatFallsAndTakesNoClicks) {
    DynamiteScene scene(monstertest::level(joined({monstertest::floor(), dynamite("1", 300, 200, "angle='90'")})));
    auto* box = scene.as<ExplosiveBox>("1");
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->sprite);
    EXPECT_NEAR(box->body->angle(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(box->radius, ExplosiveBox::DEFAULT_RADIUS);
    EXPECT_EQ(box->fireTime, 0);
    scene.play(90);
    EXPECT_NEAR(box->y(), 377 - ExplosiveBox::WIDTH / 2, 1.5) << "lying on its side on the floor";
    ASSERT_TRUE(box->clip);
    EXPECT_NEAR(box->clip->x(), box->x(), 1e-9);
    EXPECT_NEAR(box->clip->y(), box->y(), 1e-9);
}

TEST(ExplosiveBox, TheReaderRefusesBlastsWithoutReachAndBoundsHugeOnes) {
    struct Case {
        std::string more;
        // The message's start; empty: built, with this radius.
        std::string refused;
        double radius = 0;
    };
    const Case cases[] = {
        {"radius='0'", "DYNAMITE id=\"1\": radius \"0\" must be a number from 1 to 1000"},
        {"radius='-40'", "DYNAMITE id=\"1\": radius \"-40\" must be a number from 1 to 1000"},
        {"radius='1e9'", "DYNAMITE id=\"1\": radius \"1e9\" must be a number from 1 to 1000"},
        {"radius='far'", "DYNAMITE id=\"1\": radius \"far\""},
        {"", "", 120},
        {"radius=''", "", 120},
        {"radius='75.5'", "", 75.5},
    };
    for (const Case& c : cases) {
        const xml::Element level = monstertest::level(dynamite("1", 300, 200, c.more));
        const std::vector<std::string> faults = Landscape::faults(level);
        if (c.refused.empty()) {
            ASSERT_TRUE(faults.empty()) << c.more << ": " << faults[0];
            DynamiteScene scene(level);
            ASSERT_TRUE(scene.as<ExplosiveBox>("1"));
            EXPECT_EQ(scene.as<ExplosiveBox>("1")->radius, c.radius) << c.more;
        } else {
            ASSERT_EQ(faults.size(), 1u) << c.more;
            EXPECT_EQ(faults[0].rfind(c.refused, 0), 0u) << faults[0];
        }
    }
    WorldScene scene;
    EXPECT_THROW(ExplosiveBox("x", nullptr, "", 0), std::invalid_argument);
    EXPECT_THROW(ExplosiveBox("x", nullptr, "", std::nan("")), std::invalid_argument);
}

} // namespace
