// What the game relies on in the scenery: a background for every level index, exactly the stage;
// the ground texture reaching wherever terrain may lie; the rectangle the terrain is cut with; the
// edging pieces; decorations that hold their animation at child 0.
#include "art/objects/ArtProbe.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

double linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// One colour (0xRRGGBB; the pixels of an opaque picture need no unpremultiplying) and the measures
// the tests compare colours by.
struct Pixel {
    double r, g, b;
    explicit Pixel(std::uint32_t p)
        : r(((p >> 16) & 0xFF) / 255.0), g(((p >> 8) & 0xFF) / 255.0), b((p & 0xFF) / 255.0) {}
    double luma() const { return 0.2126 * r + 0.7152 * g + 0.0722 * b; }
    double luminance() const { return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b); }
    double chroma() const { return std::max({r, g, b}) - std::min({r, g, b}); }
    // Hue in degrees, 0 to 360.
    double hue() const {
        const double hi = std::max({r, g, b}), c = chroma();
        if (c <= 0) return 0;
        const double h = hi == r   ? std::fmod((g - b) / c + 6, 6)
                         : hi == g ? (b - r) / c + 2
                                   : (r - g) / c + 4;
        return h * 60;
    }
    // CIE L*a*b* (D65), for telling how far apart two colours look.
    std::array<double, 3> lab() const {
        const double R = linear(r), G = linear(g), B = linear(b);
        const double X = (0.4124 * R + 0.3576 * G + 0.1805 * B) / 0.95047;
        const double Y = 0.2126 * R + 0.7152 * G + 0.0722 * B;
        const double Z = (0.0193 * R + 0.1192 * G + 0.9505 * B) / 1.08883;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        return {116 * f(Y) - 16, 500 * (f(X) - f(Y)), 200 * (f(Y) - f(Z))};
    }
};

// The colour an object shows on the whole: the alpha-weighted mean of its pixels in linear light.
Pixel meanColour(display::DisplayObject& o) {
    const Rectangle box = bounds(o);
    double sum[3] = {0, 0, 0}, weight = 0;
    for (std::uint32_t p : snapshot(o, box.x, box.y, int(std::ceil(box.width)), int(std::ceil(box.height)))) {
        const double a = (p >> 24) / 255.0;
        if (a <= 0) continue;
        for (int k = 0; k < 3; ++k)
            sum[k] += a * linear(((p >> (16 - 8 * k)) & 0xFF) / 255.0 / a);
        weight += a;
    }
    auto enc = [](double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055; };
    std::uint32_t out = 0;
    for (int k = 0; k < 3; ++k)
        out = out << 8 | std::uint32_t(std::lround(255 * std::clamp(enc(sum[k] / weight), 0.0, 1.0)));
    return Pixel(out);
}

double distance(const Pixel& a, const Pixel& b) {
    const auto p = a.lab(), q = b.lab();
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The darkest and the lightest of the world objects, as they look on the whole.
std::pair<Pixel, Pixel> darkestAndLightestObjects() {
    const char* objects[] = {"MetalBox2Sprite",
                             "MetalCircleSprite",
                             "MetalTriangleSprite",
                             "FireBlock1",
                             "Plastic60Sprite",
                             "Plastic90Sprite",
                             "Plastic110Sprite",
                             "Plastic180Sprite",
                             "WheelSprite",
                             "SpikesSprite",
                             "ButtonRedSprite",
                             "ButtonGreenSprite",
                             "MagnetRedBase",
                             "MagnetBlueBase",
                             "PropellerSprite",
                             "JumpSprite",
                             "JumpBlockSprite",
                             "PipeSprite1",
                             "CandleSprite",
                             "LightingSprite",
                             "BoxSprite1",
                             "WoodRectSprite",
                             "WoodCircleSprite",
                             "WoodenBoxSprite",
                             "MoveBlockCenterSprite",
                             "RopeSprite",
                             "MetalChainRect",
                             "WaterBlockSprite",
                             "CannonSpritee",
                             "Professor1Sprite",
                             "MonsterSprite1",
                             "MonsterSprite6"};
    Pixel darkest(0xFFFFFF), lightest(0x000000);
    for (const char* name : objects) {
        auto o = library().create(name);
        const Pixel c = meanColour(*o);
        if (c.luminance() < darkest.luminance()) darkest = c;
        if (c.luminance() > lightest.luminance()) lightest = c;
    }
    return {darkest, lightest};
}

struct BackgroundMeasure {
    double meanLuma = 0;
    double violetShare = 0; // pixels near the liquid's hue
    double darkLost = 0;    // pixels the darkest object would melt into
    double lightLost = 0;   // pixels the lightest object would melt into
};

BackgroundMeasure measure(display::DisplayObject& o, const Pixel& darkest, const Pixel& lightest) {
    const double liquidHue = Pixel(0xAA00FF).hue();
    BackgroundMeasure m;
    const auto pixels = snapshot(o, 0, 0, 700, 525);
    for (std::uint32_t p : pixels) {
        const Pixel px(p);
        m.meanLuma += px.luma();
        const double dh = std::abs(px.hue() - liquidHue);
        if (px.chroma() > 0.12 && std::min(dh, 360 - dh) < 35) m.violetShare += 1;
        if (distance(px, darkest) < 20) m.darkLost += 1;
        if (distance(px, lightest) < 20) m.lightLost += 1;
    }
    const double n = double(pixels.size());
    m.meanLuma /= n;
    m.violetShare /= n;
    m.darkLost /= n;
    m.lightLost /= n;
    return m;
}

// Every level index finds its background: a picture covering exactly the stage.
TEST(SceneryArt, EveryLevelHasAStageSizedBackground) {
    std::set<std::string> names;
    for (int n = 0; n < 35; ++n)
        names.insert(backgroundOf(n));
    EXPECT_EQ(names.size(), 10u);
    for (const auto& name : names) {
        ASSERT_TRUE(library().has(name)) << name;
        EXPECT_EQ(library().get(name).kind, art::SymbolKind::Picture) << name;
        auto picture = library().create(name);
        EXPECT_EQ(bounds(*picture), (Rectangle{0, 0, 700, 525})) << name;
    }
}

// Backgrounds sit at middle values, where the darkest and the lightest world objects both stand
// out: no more than a tenth of a background looks so close to either (a colour difference below
// 20) that the object would melt into it. And they keep clear of the liquid's violet, so that the
// liquid is the one thing of that colour on the screen.
TEST(SceneryArt, BackgroundsLetTheObjectsAndTheLiquidStandOut) {
    const auto [darkest, lightest] = darkestAndLightestObjects();
    for (int setting = 1; setting <= 5; ++setting)
        for (int variant = 1; variant <= 2; ++variant) {
            const std::string name = "Back" + std::to_string(setting) + std::to_string(variant);
            auto picture = library().create(name);
            const BackgroundMeasure m = measure(*picture, darkest, lightest);
            EXPECT_GE(m.meanLuma, 0.3) << name;
            EXPECT_LE(m.meanLuma, 0.6) << name;
            EXPECT_LT(m.violetShare, 0.001) << name;
            EXPECT_LT(m.darkLost, 0.1) << name;
            EXPECT_LT(m.lightLost, 0.1) << name;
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
