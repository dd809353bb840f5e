// The fixture of a monster between two electric arcs (tests/fixtures/levels/arcs.xml), played as the
// game plays it.
#include "engine/MonsterScene.h"
#include "engine/light/LightingObject.h"
#include "engine/water/WaterParticle.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ArcScene : MonsterArt, MonsterScene {
    explicit ArcScene(std::size_t n) : MonsterScene(*levelFixture("arcs").childrenNamed("LEVEL").at(n)) {}
};

// Both bands cross the monster: it lives while they are off, though it touches them, and dies in the
// update after the lower arc comes on, although the upper one still touches it off.
TEST(ArcFixture, AMonsterBetweenTwoArcsDiesOnlyOnceOneOfThemIsOn) {
    ArcScene scene(0);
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

// Liquid falls through two bands: each drop that passes the band of the arc that is on comes out
// burning, each drop that passes the one that is off comes out as it went in. Every burning drop is
// counted once as burnt liquid.
TEST(ArcFixture, LiquidFallingThroughABandBurnsOnlyWhileTheArcIsOn) {
    ArcScene scene(1);
    struct Drop {
        WaterParticle* drop;
        bool left;
        int passed; // 1 burning, 0 not, -1 not through yet
    };
    std::vector<Drop> drops;
    for (std::size_t i = 0; i < scene.objects().size(); ++i)
        if (auto* d = dynamic_cast<WaterParticle*>(scene.objects()[i])) drops.push_back({d, d->x() < 350, -1});
    ASSERT_EQ(drops.size(), 72u);
    constexpr double BELOW_BAND = 282 + 5 + WaterParticle::SIZE / 2;
    for (int u = 0; u < 90; ++u) {
        scene.play();
        for (Drop& d : drops)
            if (d.passed < 0 && (d.drop->isDestroyed() || d.drop->y() > BELOW_BAND))
                d.passed = d.drop->isFiring() || d.drop->isDestroyed();
    }
    double burning = 0;
    for (const Drop& d : drops) {
        EXPECT_EQ(d.passed, d.left ? 1 : 0) << (d.left ? "left" : "right") << " drop at " << d.drop->x();
        burning += d.drop->isFiring();
    }
    EXPECT_EQ(RunContext::current().counters.waterBurned, burning);
}

} // namespace
