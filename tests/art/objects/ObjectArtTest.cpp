// What the game relies on in the object art: sizes that physics shapes and measurements depend on,
// the frames and named children that captures and the editor use, and where pictures must lie.
#include "art/objects/ArtProbe.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace artprobe;
using display::Rectangle;

constexpr double PX = 1.0; // how far a drawn edge may lie from its physics edge

void expectEdges(const Rectangle& r, double x0, double y0, double x1, double y1, double tol,
                 const std::string& what) {
    EXPECT_NEAR(r.left(), x0, tol) << what << " " << describe(r);
    EXPECT_NEAR(r.top(), y0, tol) << what << " " << describe(r);
    EXPECT_NEAR(r.right(), x1, tol) << what << " " << describe(r);
    EXPECT_NEAR(r.bottom(), y1, tol) << what << " " << describe(r);
}

struct Shape {
    const char* name;
    double x0, y0, x1, y1; // the physics shape's box, around the body's origin
};

// The picture of every block lies over its physics shape: the outline is centred on the shape's
// edge, so without line thickness the drawing is the shape.
TEST(ObjectArt, BlockPicturesLieOverTheirPhysicsShapes) {
    const Shape shapes[] = {
        {"MetalBox2Sprite", -59.5, -29, 59.5, 29},
        {"MetalBox1Sprite", -29, -29, 29, 29},
        {"MetalCircleSprite", -38, -38, 38, 38},
        {"MetalTriangleSprite", -40.95, -42.6, 43.2, 40.4},
        {"MetalTriangle2Sprite", -41.95, -41.7, 41.95, 41.35},
        {"MetalBlockSprite", -59.75, -15.65, 59.75, 15.65},
        {"MetalWideBlockSprite", -119.5, -15.65, 119.5, 15.65},
        {"MetalBox", -29.5, -29.5, 29.5, 29.5},
        {"MetalBoxLarge", -59.5, -29.5, 59.5, 29.5},
        {"FireBlock1", -25, -31.85, 25, 31.85},
        {"Plastic60Sprite", -30, -15, 30, 15},
        {"Plastic90Sprite", -45, -15, 45, 15},
        {"Plastic110Sprite", -55, -15, 55, 15},
        {"Plastic180Sprite", -90, -15, 90, 15},
        {"Plastic240Sprite", -120, -15, 120, 15},
        {"WheelSprite", -38, -38, 38, 38},
        {"WoodRectSprite", -60, -15, 60, 15},
        {"WoodRectLargeSprite", -120, -15, 120, 15},
        {"WoodCircleSprite", -40, -40, 40, 40},
        {"WoodenBoxSprite", -32.5, -30, 32.5, 30},
        {"WoodTriangleSprite", -38, -38, 38, 38},
    };
    for (const Shape& s : shapes) {
        expectEdges(rect(*clipAt(s.name)), s.x0, s.y0, s.x1, s.y1, PX, s.name);
    }
}

// Pictures the game measures (the burning box's size is its picture's / 1.1, the plain box's its
// picture's, the pinned plank and the liquid rectangle are sized from theirs) are exactly their
// box, outline included.
TEST(ObjectArt, MeasuredPicturesAreExactlyTheirBox) {
    const Shape shapes[] = {
        {"BoxSprite1", -33, -33, 33, 33},
        {"BoxSprite2", -25, -25, 25, 25},
        {"RectSprite", -50, -10, 50, 10},
        {"WaterBlockSprite", -60, -60, 60, 60},
    };
    for (const Shape& s : shapes) {
        auto clip = clipAt(s.name);
        expectEdges(bounds(*clip), s.x0, s.y0, s.x1, s.y1, 0.01, s.name);
        expectEdges(rect(*clip), s.x0, s.y0, s.x1, s.y1, 0.01, s.name);
    }
    // The level stretches the pinned plank to any box.
    auto plank = clipAt("RectSprite");
    plank->setWidth(37);
    plank->setHeight(13);
    EXPECT_NEAR(plank->width(), 37, 0.01);
    EXPECT_NEAR(plank->height(), 13, 0.01);
}

// Wooden blocks and fuse pieces: frames 1 to 4 are the states, each frame holding its state's
// clip as child 0; a new instance waits on its first state.
TEST(ObjectArt, StateSymbolsHoldOneClipPerState) {
    for (const char* name : {"WoodRectSprite", "WoodRectLargeSprite", "WoodCircleSprite", "WoodenBoxSprite",
                             "WoodTriangleSprite", "RopeSprite", "RopeNodeSprite"}) {
        auto clip = library().createClip(name);
        EXPECT_FALSE(clip->isPlaying()) << name;
        ASSERT_EQ(clip->totalFrames(), 4) << name;
        std::vector<const display::DisplayObject*> states;
        for (int f = 1; f <= 4; ++f) {
            clip->gotoAndStop(f);
            ASSERT_EQ(clip->numChildren(), 1) << name << " frame " << f;
            auto state = firstChildClip(*clip);
            ASSERT_TRUE(state) << name << " frame " << f;
            states.push_back(state.get());
        }
        // Every state but the first burns: it looks unlike the plain one and it moves (its
        // last frame is not its first; a state may begin where the one before it ended).
        clip->gotoAndStop(3);
        const Rectangle box = bounds(*clip);
        clip->gotoAndStop(1);
        const auto plain = look(*clip, box);
        for (int f = 2; f <= 4; ++f) {
            clip->gotoAndStop(f);
            auto state = firstChildClip(*clip);
            EXPECT_NE(look(*clip, box), plain) << name << " frame " << f;
            ASSERT_GT(state->totalFrames(), 1) << name << " frame " << f;
            const auto start = look(*clip, box);
            state->gotoAndStop(state->totalFrames());
            EXPECT_NE(look(*clip, box), start) << name << " frame " << f;
        }
    }
}

// A fuse link is captured at 0.9 of its size and links lie up to 33 px apart: the picture must
// still bridge the gap. Chain links span at least their 26.4 px spacing, lying along x.
TEST(ObjectArt, LinksBridgeTheirSpacing) {
    auto fuse = clipAt("RopeSprite");
    EXPECT_GE(rect(*fuse).width * 0.9, 33.0);
    EXPECT_LT(rect(*fuse).height, rect(*fuse).width);
    for (const char* name : {"MetalChainRect", "MetalChainRect2"}) {
        const Rectangle r = rect(*clipAt(name));
        EXPECT_GE(r.width, 26.4) << name;
        EXPECT_NEAR(r.x + r.width / 2, 0, PX) << name;
        EXPECT_NEAR(r.y + r.height / 2, 0, PX) << name;
    }
    EXPECT_GT(rect(*clipAt("MetalChainRect2")).height, rect(*clipAt("MetalChainRect")).height);
    const Rectangle pin = rect(*clipAt("RopeClipSprite"));
    EXPECT_NEAR(pin.x + pin.width / 2, 0, PX);
    EXPECT_NEAR(pin.y + pin.height / 2, 0, PX);
}

// The fan: `field` (the editor stretches it to the wind's reach from the fan up) and `trans`
// holding the blade clip `base` with its two poses.
TEST(ObjectArt, FanHasItsFieldAndBladePoses) {
    auto fan = clipAt("PropellerSprite");
    auto field = child(*fan, "field");
    ASSERT_TRUE(field);
    auto blades = std::dynamic_pointer_cast<display::MovieClip>(child(*fan, "trans.base"));
    ASSERT_TRUE(blades);
    ASSERT_GE(blades->totalFrames(), 2);
    auto trans = child(*fan, "trans");
    blades->gotoAndStop(1);
    const Rectangle wide = rect(*trans);
    blades->gotoAndStop(2);
    EXPECT_NE(rect(*trans), wide);

    const Rectangle reach = field->getRect(fan.get());
    EXPECT_NEAR(reach.left(), -40, 0.01);
    EXPECT_NEAR(reach.right(), 40, 0.01);
    EXPECT_NEAR(reach.bottom(), 0, 0.01);
    EXPECT_EQ(bounds(*field), rect(*field)); // no outline to grow with the stretch
    field->setHeight(240);
    const Rectangle stretched = field->getRect(fan.get());
    EXPECT_NEAR(stretched.height, 240, 0.01);
    EXPECT_NEAR(stretched.bottom(), 0, 0.01);
}

// Wind tiles are laid 150 px apart, each reaching from its point back towards the fan: every
// frame stays inside its own tile. The hard mask has its top at the origin (the fan moves and
// stretches it), the soft one fades the 150 px beyond the origin; both cover the tile's width.
TEST(ObjectArt, WindStaysInItsTile) {
    auto tile = clipAt("WindTile");
    auto wind = firstChildClip(*tile);
    ASSERT_TRUE(wind);
    ASSERT_GT(wind->totalFrames(), 1);
    for (int f = 1; f <= wind->totalFrames(); ++f) {
        wind->gotoAndStop(f);
        const Rectangle r = bounds(*wind);
        EXPECT_GE(r.top(), 0) << "frame " << f;
        EXPECT_LE(r.bottom(), 150) << "frame " << f;
        EXPECT_GE(r.left(), -40) << "frame " << f;
        EXPECT_LE(r.right(), 40) << "frame " << f;
    }
    const Rectangle cut = rect(*clipAt("PropellerMaskSprite"));
    EXPECT_NEAR(cut.top(), 0, 0.01);
    EXPECT_LE(cut.left(), -40);
    EXPECT_GE(cut.right(), 40);
    expectEdges(rect(*clipAt("PropellerMaskAlpha")), -50, -150, 50, 0, 0.01, "PropellerMaskAlpha");
}

// The wind is seen on the palest sky as well as on the darkest wall: on either, every frame changes
// a visible share of its tile.
TEST(ObjectArt, WindReadsOnLightAndDarkBackgrounds) {
    auto tile = clipAt("WindTile");
    auto wind = firstChildClip(*tile);
    ASSERT_TRUE(wind);
    for (std::uint32_t backdrop : {0xFFFFFFu, 0xD8ECE6u, 0x2B1B33u}) {
        for (int f = 1; f <= wind->totalFrames(); ++f) {
            wind->gotoAndStop(f);
            int seen = 0;
            const auto pixels = snapshotOver(*tile, backdrop, -40, 0, 80, 150);
            for (std::uint32_t p : pixels) {
                int diff = 0;
                for (int shift : {0, 8, 16})
                    diff =
                        std::max(diff, std::abs(int((p >> shift) & 0xFF) - int((backdrop >> shift) & 0xFF)));
                seen += diff >= 40;
            }
            EXPECT_GE(seen, int(pixels.size() / 50)) << std::hex << backdrop << std::dec << " frame " << f;
        }
    }
}

// A burning block turns with its body in play, so its fire has no up or down: flames reach out past
// every edge, and neither the burning nor the collapsing picture drifts off the block's middle.
TEST(ObjectArt, WoodFireHasNoUpOrDown) {
    for (const char* name : {"WoodRectSprite", "WoodRectLargeSprite", "WoodCircleSprite", "WoodenBoxSprite",
                             "WoodTriangleSprite"}) {
        auto block = clipAt(name, 1);
        const Rectangle shape = rect(*block);
        const Rectangle box = shape.inflated(40, 40);
        const auto middle = [&] { return centroid(*block, box.x, box.y, int(box.width), int(box.height)); };
        const display::Point whole = middle();
        for (int state : {3, 4}) {
            block->gotoAndStop(state);
            auto clip = firstChildClip(*block);
            for (int f = 1; f < clip->totalFrames(); ++f) {
                clip->gotoAndStop(f);
                const std::string at =
                    std::string(name) + " state " + std::to_string(state) + " frame " + std::to_string(f);
                const display::Point c = middle();
                EXPECT_NEAR(c.x, whole.x, 3) << at;
                EXPECT_NEAR(c.y, whole.y, 3) << at;
                if (state != 3) continue;
                const Rectangle fire = bounds(*clip);
                EXPECT_LE(fire.left(), shape.left() - 3) << at;
                EXPECT_GE(fire.right(), shape.right() + 3) << at;
                EXPECT_LE(fire.top(), shape.top() - 3) << at;
                EXPECT_GE(fire.bottom(), shape.bottom() + 3) << at;
            }
        }
    }
}

// Magnet bases over their physics polygon; fields a clip at child 0 that covers the sensor fan.
TEST(ObjectArt, MagnetsAndTheirFields) {
    for (const char* base : {"MagnetRedBase", "MagnetBlueBase"})
        expectEdges(rect(*clipAt(base)), -28, -8.5, 28, 39.5, PX, base);
    for (const char* name : {"MagnetRedField", "MagnetBlueField"}) {
        auto field = clipAt(name);
        auto pulse = firstChildClip(*field);
        ASSERT_TRUE(pulse) << name;
        EXPECT_GT(pulse->totalFrames(), 1) << name;
        const Rectangle r = rect(*field);
        EXPECT_LE(r.left(), -95) << name;
        EXPECT_GE(r.right(), 95) << name;
        EXPECT_LE(r.top(), 28) << name;
        EXPECT_GE(r.bottom(), 126) << name;
    }
}

// The pusher: `main` (the push) holds `base`, which holds the idle clip `arrow`. The push starts
// and ends at rest and carries the plate out to its full travel; the bouncy pad's clip at child 0
// rests on its first and last frames, where it is shown stopped.
TEST(ObjectArt, PusherAndPadAnimations) {
    auto pusher = clipAt("JumpSprite");
    auto main = std::dynamic_pointer_cast<display::MovieClip>(child(*pusher, "main"));
    auto arrow = std::dynamic_pointer_cast<display::MovieClip>(child(*pusher, "main.base.arrow"));
    ASSERT_TRUE(main);
    ASSERT_TRUE(arrow);
    EXPECT_GT(arrow->totalFrames(), 1);
    EXPECT_FALSE(main->isPlaying());
    main->gotoAndStop(1);
    const double rest = rect(*main).top();
    EXPECT_NEAR(rest, -23, PX);
    double highest = rest;
    for (int f = 1; f <= main->totalFrames(); ++f) {
        main->gotoAndStop(f);
        highest = std::min(highest, rect(*main).top());
    }
    EXPECT_NEAR(highest, -23 - 71.5, PX);
    main->gotoAndStop(main->totalFrames());
    EXPECT_NEAR(rect(*main).top(), rest, 0.01);
    expectEdges(rect(*clipAt("JumpTouchSprite")), -41, -24, 41, 9, 0.01, "JumpTouchSprite");

    auto pad = clipAt("JumpBlockSprite");
    auto bounce = firstChildClip(*pad);
    ASSERT_TRUE(bounce);
    ASSERT_GT(bounce->totalFrames(), 2);
    bounce->gotoAndStop(1);
    const Rectangle first = rect(*bounce);
    bounce->gotoAndStop(bounce->totalFrames());
    EXPECT_EQ(rect(*bounce), first);
    bounce->gotoAndStop(2);
    EXPECT_NE(rect(*bounce), first);
    EXPECT_NEAR(first.left(), -40, PX);
    EXPECT_NEAR(first.right(), 40, PX);
    EXPECT_NEAR(first.bottom(), 7, PX);
}

// Hit areas are seen by the pointer over the device and by nobody's eyes.
TEST(ObjectArt, HitAreasAreInvisibleButTakeThePointer) {
    struct Area {
        const char* name;
        std::vector<display::Point> inside;
    };
    const Area areas[] = {
        {"PropellerTouchSprite", {{0, -5}, {-44, 0}, {44, 0}, {0, -28}, {-40, -27}}},
        {"MagnetTouchSprite", {{0, 0}, {0, 30}, {-22, 20}, {20, 36}}},
        {"CandleTouchSprite", {{2, 5}, {-18, -18}, {0, 24}, {3, -16}}},
        {"JumpTouchSprite", {{0, -15}, {-38, 5}, {38, -22}}},
    };
    for (const Area& a : areas) {
        auto clip = clipAt(a.name);
        for (const auto& p : a.inside)
            EXPECT_TRUE(clip->hitsContent(p)) << a.name << " at " << p.x << ", " << p.y;
        EXPECT_FALSE(clip->hitsContent({0, -80})) << a.name;
        EXPECT_EQ(maxAlpha(*clip, -60, -60, 120, 120), 0) << a.name;
    }
}

// The torch: frame 1 unlit; frame 2 lit, with the clips `fire` and `blink` of at least the 11
// frames the game captures, the flame reaching over its 100 px sensor to the left of the nozzle.
TEST(ObjectArt, TorchLitFrameHasFlameAndGlow) {
    auto torch = library().createClip("CandleSprite");
    EXPECT_FALSE(torch->isPlaying());
    ASSERT_GE(torch->totalFrames(), 2);
    torch->gotoAndStop(1);
    EXPECT_FALSE(child(*torch, "fire"));
    EXPECT_FALSE(child(*torch, "blink"));
    EXPECT_GE(rect(*torch).left(), -25);
    torch->gotoAndStop(2);
    for (const char* name : {"fire", "blink"}) {
        auto c = std::dynamic_pointer_cast<display::MovieClip>(child(*torch, name));
        ASSERT_TRUE(c) << name;
        EXPECT_GE(c->totalFrames(), 11) << name;
    }
    auto fire = child(*torch, "fire");
    for (double x : {-30.0, -70.0, -110.0})
        EXPECT_TRUE(fire->hitsContent({x, -17.5})) << x;
    // The body over its physics polygons: foot to nozzle.
    expectEdges(rect(*library().createClip("CandleTouchSprite")), -22, -24, 17, 27, 0.01,
                "CandleTouchSprite");
}

// The post's ball sits on the arc's end 18 px up from the post's centre; the band is drawn 350 px
// long around its centre (the game stretches it between the posts) inside three `sprite`s.
TEST(ObjectArt, ArcPostAndBand) {
    auto post = clipAt("LightingSprite");
    auto holder = std::dynamic_pointer_cast<display::DisplayObjectContainer>(post->getChildAt(0));
    ASSERT_TRUE(holder);
    auto ball = std::dynamic_pointer_cast<display::MovieClip>(holder->getChildByName("ball"));
    ASSERT_TRUE(ball);
    EXPECT_GT(ball->totalFrames(), 1);
    const Rectangle b = ball->getRect(post.get());
    EXPECT_NEAR(b.x + b.width / 2, 0, PX);
    EXPECT_NEAR(b.y + b.height / 2, -18, PX);
    const Rectangle p = rect(*post);
    EXPECT_NEAR(p.left(), -31, PX);
    EXPECT_NEAR(p.right(), 31, PX);
    EXPECT_NEAR(p.bottom(), 22.5, PX);

    auto arc = clipAt("ElectricitySprite");
    auto bolt = std::dynamic_pointer_cast<display::MovieClip>(child(*arc, "sprite.sprite.sprite"));
    ASSERT_TRUE(bolt);
    EXPECT_GT(bolt->totalFrames(), 1);
    for (int f = 1; f <= bolt->totalFrames(); ++f) {
        bolt->gotoAndStop(f);
        const Rectangle r = rect(*arc);
        EXPECT_NEAR(r.left(), -175, PX) << "frame " << f;
        EXPECT_NEAR(r.right(), 175, PX) << "frame " << f;
        EXPECT_TRUE(bolt->hitsContent({-174, 0}) && bolt->hitsContent({174, 0})) << "frame " << f;
    }
}

// Buttons play their press once: the cap starts over its 43 x 11 box and ends 7 px lower, home in
// its base.
TEST(ObjectArt, ButtonsPressTheirCapHome) {
    for (const char* name : {"ButtonRedSprite", "ButtonGreenSprite"}) {
        auto button = library().createClip(name);
        EXPECT_FALSE(button->isPlaying()) << name;
        ASSERT_GE(button->totalFrames(), 2) << name;
        button->gotoAndStop(1);
        const Rectangle up = rect(*button);
        expectEdges(up, -31, -10.5, 31, 15.7, PX, name);
        button->gotoAndStop(button->totalFrames());
        EXPECT_NEAR(rect(*button).top(), -10.5 + 7, PX) << name;
    }
}

// A moving platform is a row: a left end at -57.9, centre pieces 40 px apart from 0 (stretched to
// 1.01), a right end at 40 (n - 2) + 17.9. The pieces meet without gaps into one 20 px beam.
TEST(ObjectArt, PlatformPiecesMeetInARow) {
    for (int n : {3, 4, 6}) {
        display::Sprite row;
        std::vector<std::shared_ptr<display::DisplayObject>> pieces;
        auto place = [&](const char* name, double x, double scaleX) {
            auto piece = library().create(name);
            piece->setX(x);
            piece->setScaleX(scaleX);
            row.addChild(piece);
            pieces.push_back(piece);
        };
        place("MoveBlockLeftSprite", -57.9, 1);
        for (int i = 0; i < n - 2; ++i)
            place("MoveBlockCenterSprite", 40.0 * i, 1.01);
        place("MoveBlockRightSprite", 40.0 * (n - 2) + 17.9, 1);
        for (size_t i = 1; i < pieces.size(); ++i) {
            const Rectangle a = pieces[i - 1]->getRect(&row), b = pieces[i]->getRect(&row);
            EXPECT_LE(b.left(), a.right()) << "n " << n << " piece " << i;
            EXPECT_GT(b.right(), a.right()) << "n " << n << " piece " << i;
        }
        const Rectangle all = row.getRect(&row);
        EXPECT_NEAR(all.left(), -57.9, PX) << n;
        EXPECT_NEAR(all.right(), 40.0 * (n - 2) + 17.9, PX) << n;
        EXPECT_NEAR(all.height, 20, PX) << n;
    }
}

// The drawn pipe covers every one of its physics polygons: each polygon's centre lies on it.
TEST(ObjectArt, PipesCoverTheirPhysicsPolygons) {
    using Poly = std::vector<display::Point>;
    const std::vector<Poly> pipe1 = {
        {{-12.8, -41.7}, {26.2, -40.85}, {23.75, -30.45}, {-8.7, -31.65}},
        {{-30.85, -7.95}, {-31.45, 24.4}, {-39.35, 27.5}, {-39.9, -11.95}},
        {{-14.45, -15.15}, {-8.7, -31.65}, {23.75, -30.45}, {26.3, -22.55}, {24.7, -2.45}, {15.55, 16.6}},
        {{-30.85, -7.95}, {-14.45, -15.15}, {15.55, 16.6}, {-1.95, 24.85}, {-24.2, 25.65}, {-31.45, 24.4}},
        {{-10.2, -25.65}, {-12.8, -41.7}, {-8.7, -31.65}},
        {{26.2, -40.85}, {26.3, -22.55}, {23.75, -30.45}},
        {{-39.9, -11.95}, {-24.2, -9.7}, {-30.85, -7.95}},
        {{-39.35, 27.5}, {-31.45, 24.4}, {-24.2, 25.65}},
    };
    const std::vector<Poly> pipe2 = {
        {{-47.35, 24.65}, {-47.15, -14.75}, {-35.75, -9.65}, {-36.5, 21.45}},
        {{12.35, -38.55}, {13.2, -49.9}, {47.5, -30.15}, {40.4, -22.35}},
        {{3.9, -24.4}, {13.2, -49.9}, {12.35, -38.55}},
        {{40.4, -22.35}, {47.5, -30.15}, {37.6, -10.25}},
        {{-47.35, 24.65}, {-36.5, 21.45}, {-27.35, 24.25}},
        {{-47.15, -14.75}, {-35.75, -9.65}, {-20.6, -11.15}},
        {{-35.75, -9.65}, {-20.6, -11.15}, {-7.9, 23.6}, {-27.35, 24.25}, {-36.5, 21.45}},
        {{-7.75, -15.3}, {3.9, -24.4}, {37.6, -10.25}, {25.4, 7.6}, {11.3, 18.05}},
        {{-20.6, -11.15}, {-7.75, -15.3}, {11.3, 18.05}, {-7.9, 23.6}},
        {{3.9, -24.4}, {12.35, -38.55}, {40.4, -22.35}, {37.6, -10.25}},
    };
    for (const auto& [name, polys] : {std::pair{"PipeSprite1", pipe1}, std::pair{"PipeSprite2", pipe2}}) {
        auto pipe = clipAt(name);
        for (size_t i = 0; i < polys.size(); ++i) {
            display::Point c;
            for (const auto& p : polys[i])
                c = c + p * (1.0 / polys[i].size());
            EXPECT_TRUE(pipe->hitsContent(c)) << name << " polygon " << i;
        }
    }
}

// The spikes' three points stand where their physics tips are, on a base at y = 20.
TEST(ObjectArt, SpikesStandOnTheirPhysicsPoints) {
    auto spikes = clipAt("SpikesSprite");
    for (int j = 0; j < 3; ++j) {
        EXPECT_TRUE(spikes->hitsContent({-21.3 + 21.3 * j, -17.5})) << j;
        EXPECT_FALSE(spikes->hitsContent({-10.65 + 21.3 * j, -12})) << j; // between the points
    }
    EXPECT_NEAR(rect(*spikes).top(), -19.1, PX);
    EXPECT_NEAR(rect(*spikes).bottom(), 20, PX + 1);
}

} // namespace
