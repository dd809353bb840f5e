// The fixture of a monster between two electric arcs (tests/fixtures/levels/arcs.xml), played as the
// game plays it.
#include "engine/MonsterScene.h"
#include "engine/light/LightingObject.h"

#include <gtest/gtest.h>

namespace {

struct ArcScene : MonsterArt, MonsterScene {
    ArcScene() : MonsterScene(levelFixture("arcs")) {}
};

// Both bands cross the monster: it lives while they are off, though it touches them, and dies in the
// update after the lower arc comes on, although the upper one still touches it off.
TEST(ArcFixture, AMonsterBetweenTwoArcsDiesOnlyOnceOneOfThemIsOn) {
    ArcScene scene;
    auto* upper = scene.as<LightingObject>("30");
    auto* lower = scene.as<LightingObject>("31");
    Monster& monster = scene.monster("5");
    ASSERT_TRUE(upper && lower);
    scene.play(28);
    EXPECT_FALSE(lower->isActive());
    EXPECT_EQ(monster.lightTouches.size(), 2u) << "touching both bands";
    EXPECT_FALSE(monster.isOnDeath());
    const int on = scene.playUntil([&] { return lower->isActive(); }, 10);
    ASSERT_GT(on, 0);
    EXPECT_FALSE(upper->isActive());
    scene.play();
    EXPECT_TRUE(monster.isOnDeath());
}

} // namespace
