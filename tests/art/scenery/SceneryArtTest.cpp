// What the game relies on in the scenery: a background for every level index, exactly the stage;
// the ground texture reaching wherever terrain may lie; the rectangle the terrain is cut with; the
// edging pieces; decorations that hold their animation at child 0.
#include "art/objects/ArtProbe.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>

namespace {

using namespace artprobe;
using display::Rectangle;

std::string backgroundOf(int levelIndex) {
    return "Back" + std::to_string(levelIndex % 5 + 1) + std::to_string(levelIndex / 5 % 2 + 1);
}

// The mean brightness (0..1) of a 700 x 525 picture.
double meanBrightness(display::DisplayObject& o) {
    double sum = 0;
    for (std::uint32_t p : snapshot(o, 0, 0, 700, 525))
        sum += (0.2126 * ((p >> 16) & 0xFF) + 0.7152 * ((p >> 8) & 0xFF) + 0.0722 * (p & 0xFF)) / 255;
    return sum / (700.0 * 525.0);
}

// Every level index finds its background: a picture covering exactly the stage, calm and dark
// enough for the liquid and the monsters to stand out against it.
TEST(SceneryArt, EveryLevelHasAStageSizedDarkBackground) {
    std::set<std::string> names;
    for (int n = 0; n < 35; ++n)
        names.insert(backgroundOf(n));
    EXPECT_EQ(names.size(), 10u);
    for (const auto& name : names) {
        ASSERT_TRUE(library().has(name)) << name;
        EXPECT_EQ(library().get(name).kind, art::SymbolKind::Picture) << name;
        auto picture = library().create(name);
        EXPECT_EQ(bounds(*picture), (Rectangle{0, 0, 700, 525})) << name;
        EXPECT_LT(meanBrightness(*picture), 0.4) << name;
    }
}

// The ground texture takes the terrain mask as a child and must show wherever a terrain piece
// can reach, past the stage's edges too.
TEST(SceneryArt, GroundCoversTheTerrainsReach) {
    auto ground = library().createSprite("GameBackForMask");
    ASSERT_TRUE(ground);
    const Rectangle r = rect(*ground);
    EXPECT_LE(r.left(), -15);
    EXPECT_LE(r.top(), -24);
    EXPECT_GE(r.right(), 779);
    EXPECT_GE(r.bottom(), 536);
    ground->addChild(std::make_shared<display::Sprite>());
    EXPECT_EQ(ground->numChildren(), 2);
}

// Terrain cuts and hit areas are this rectangle scaled to a size: it must come out exactly that
// size around its centre, and it must paint where it lies (a mask shows what its fills cover).
TEST(SceneryArt, MaskRectangleScalesToExactSizes) {
    auto r = library().create("EmptyRectangle");
    EXPECT_EQ(rect(*r), (Rectangle{-50, -50, 100, 100}));
    EXPECT_EQ(bounds(*r), rect(*r));
    EXPECT_EQ(maxAlpha(*r, -10, -10, 20, 20), 255);
    display::Sprite cut;
    cut.addChild(r);
    for (double w : {6.0, 37.5, 612.0}) {
        r->setWidth(w);
        r->setHeight(w / 3);
        const Rectangle placed = r->getBounds(&cut);
        EXPECT_NEAR(placed.x, -w / 2, 1e-9);
        EXPECT_NEAR(placed.y, -w / 6, 1e-9);
        EXPECT_NEAR(placed.width, w, 1e-9);
        EXPECT_NEAR(placed.height, w / 3, 1e-9);
    }
}

// The eleven edging pieces are pictures on their registration point (the terrain edge or corner
// the level puts them on).
TEST(SceneryArt, EdgingPiecesSitOnTheirEdge) {
    for (int i = 1; i <= 11; ++i) {
        const std::string name =
            i <= 7 ? "MaskBlock" + std::to_string(i) : "MaskAngle" + std::to_string(i - 7);
        ASSERT_TRUE(library().has(name)) << name;
        auto piece = clipAt(name);
        EXPECT_EQ(piece->totalFrames(), 1) << name;
        const Rectangle r = rect(*piece);
        EXPECT_TRUE(r.contains(0, 0)) << name << " " << describe(r);
        EXPECT_LT(std::max(r.width, r.height), 260) << name;
    }
}

// Decorations hold their looping animation as the clip at child 0, which the game steps frame by
// frame when it captures them.
TEST(SceneryArt, DecorationsHoldTheirAnimationAtChildZero) {
    for (int n = 1; n <= 14; ++n) {
        const std::string name = "DecoSprite" + std::to_string(n);
        ASSERT_TRUE(library().has(name)) << name;
        auto deco = clipAt(name);
        auto anim = firstChildClip(*deco);
        ASSERT_TRUE(anim) << name;
        ASSERT_GT(anim->totalFrames(), 1) << name;
        // It moves: some frame of the loop looks different from its first, and every frame
        // shows something.
        const Rectangle box = bounds(*deco).inflated(2, 2);
        const auto first = look(*deco, box);
        bool moves = false;
        for (int f = 1; f <= anim->totalFrames(); ++f) {
            anim->gotoAndStop(f);
            EXPECT_FALSE(bounds(*anim).isEmpty()) << name << " frame " << f;
            moves = moves || look(*deco, box) != first;
        }
        EXPECT_TRUE(moves) << name << " does not move";
    }
}

} // namespace
