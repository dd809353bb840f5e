#include "game/display/render/WaterRenderer.h"
#include "AllocationCounter.h"
#include "art/Library.h"
#include "art/SymbolDefinition.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/WaterDropList.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/Graphics.h"
#include "platform/raster/BlurFilter.h"
#include "platform/raster/ColorBounds.h"
#include "platform/raster/Copy.h"
#include "platform/raster/Pixel.h"
#include "platform/raster/RasterTestSupport.h"
#include "platform/raster/Threshold.h"
#include "utils/BDUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int W = 700, H = 525;
constexpr std::uint32_t GREY = 0xFF808080u;

// The disc the pass stamps, as the art library draws it: dark, radius 12 around the registration
// point.
art::Library discLibrary() {
    art::SymbolDefinition disc;
    disc.name = "CircleSprite";
    disc.kind = art::SymbolKind::Picture;
    art::Layer layer;
    layer.draw = [](display::Graphics& g, int) {
        g.beginFill(0x1A1020);
        g.drawCircle(0, 0, 12);
        g.endFill();
    };
    disc.layers.push_back(layer);
    art::Library library;
    library.add(disc);
    return library;
}

// Flame frame f of fire set k: a 3 x 3 square centred on the drop, its colour naming k and f.
std::uint32_t flameColour(int set, int frame) {
    return 0xFF000000u | std::uint32_t(set + 1) << 16 | std::uint32_t(frame + 1) << 8 | 0x40u;
}

GameDataStore::FrameSets flameSets() {
    GameDataStore::FrameSets sets;
    for (int k = 0; k < 24; ++k) {
        std::vector<BitmapdataFrameSet::Frame> frames;
        std::vector<raster::IntPoint> shifts;
        for (int f = 0; f < 40; ++f) {
            frames.push_back(std::make_shared<raster::Bitmap>(3, 3, true, flameColour(k, f)));
            shifts.push_back({-1, -1});
        }
        sets.push_back(std::make_shared<BitmapdataFrameSet>(std::move(frames), std::move(shifts)));
    }
    return sets;
}

WaterDrop plain(double x, double y, int frame = 20) {
    WaterDrop d;
    d.x = x, d.y = y, d.frame = frame;
    return d;
}

WaterDrop burning(double x, double y, double vx, double vy, double destroyTime) {
    WaterDrop d = plain(x, y);
    d.vx = vx, d.vy = vy, d.destroyTime = destroyTime, d.isFiring = true;
    return d;
}

// A puddle of full-size drops 16 px apart, `cols` wide and `rows` high, its top-left drop at (x, y).
void puddle(std::vector<WaterDrop>& out, double x, double y, int cols, int rows) {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            out.push_back(plain(x + c * 16 + (r % 2) * 8, y + r * 14));
}

// What a tone looks like laid over `under` at the liquid's opacity.
std::uint32_t shown(std::uint32_t tone, std::uint32_t under) {
    return raster::pixel::over(tone, 199, under);
}

class Liquid : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = GameDataStore::fireParticle;
        GameDataStore::fireParticle = flameSets();
        renderer.setDropSource(&drops);
    }
    void TearDown() override { GameDataStore::fireParticle = saved_; }

    // The liquid pass alone over a frame of one colour.
    const raster::Bitmap& pass(std::uint32_t under = GREY) {
        renderer.buffer()->fillRect(renderer.buffer()->rect(), under);
        renderer.renderWater();
        return *renderer.buffer();
    }

    art::Library library = discLibrary();
    WaterRenderer renderer{{0, 0, W, H}, raster::BlendMode::Normal, library};
    WaterDropList drops;

  private:
    GameDataStore::FrameSets saved_;
};

// The bounds of the pixels of one colour (empty when there are none).
raster::IntRect boundsOf(const raster::Bitmap& b, std::uint32_t colour) {
    return raster::getColorBoundsRect(b, 0xFFFFFFFFu, colour, true);
}

TEST(WaterRendererChoices, StampSizesFlameSetsAndFlameFrames) {
    struct Stamp {
        int frame, index;
    };
    for (const Stamp s : {Stamp{-3, 0}, Stamp{0, 0}, Stamp{5, 5}, Stamp{11, 11}, Stamp{15, 11}})
        EXPECT_EQ(WaterRenderer::stampIndex(s.frame), s.index) << s.frame;

    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Heading {
        double vx, vy;
        int set;
    };
    const Heading headings[] = {
        {20, -30, 0},  // slow on both axes: upright
        {0, 200, 0},   // falling
        {0, -200, 12}, // rising: turned half round
        {200, 0, 18},  // moving right: 270 degrees
        {-200, 0, 6},  // moving left: 90 degrees
        {-31, 31, 3},  // down and left, just fast enough: 45 degrees
        {nan, 100, 0}, // a broken velocity draws the upright flame
    };
    for (const Heading& h : headings)
        EXPECT_EQ(WaterRenderer::fireSetIndex(h.vx, h.vy), h.set) << h.vx << ", " << h.vy;

    struct Burn {
        double destroyTime;
        int frame;
    };
    for (const Burn b : {Burn{1000, 0}, Burn{1200, 0}, Burn{500, 19}, Burn{1000 / 30.0, 37}, Burn{0, 39},
                         Burn{-20, 39}, Burn{nan, 0}})
        EXPECT_EQ(WaterRenderer::fireFrameIndex(b.destroyTime), b.frame) << b.destroyTime;
}

TEST_F(Liquid, StampsAreCentredDiscsGrowingFromFourteenToTwentyFourPixels) {
    EXPECT_EQ(renderer.stamp(0).width(), 14);
    EXPECT_EQ(renderer.stamp(WaterRenderer::FRAME_AMOUNT - 1).width(), 24);
    for (int i = 0; i < WaterRenderer::FRAME_AMOUNT; ++i) {
        const raster::Bitmap& s = renderer.stamp(i);
        EXPECT_EQ(s.width(), s.height()) << i;
        if (i > 0) {
            EXPECT_GE(s.width(), renderer.stamp(i - 1).width()) << i;
        }
        EXPECT_EQ(s.getPixel32(s.width() / 2, s.height() / 2) >> 24, 255u) << i;
        EXPECT_EQ(s.getPixel32(0, 0) >> 24, 0u) << i;
        EXPECT_EQ(s.getPixel32(s.width() - 1, s.height() - 1) >> 24, 0u) << i;
    }
}

TEST_F(Liquid, ADropShowsOnItsPositionWithTheLightEdgeAboveAndTheRimBelow) {
    for (const auto& [x, y] : {std::pair{100.4, 200.6}, std::pair{351.0, 60.0}, std::pair{650.5, 480.5}}) {
        drops.drops = {plain(x, y)};
        const raster::Bitmap& out = pass();
        const raster::IntRect body = boundsOf(out, shown(WaterRenderer::BODY_COLOUR, GREY));
        const raster::IntRect light = boundsOf(out, shown(WaterRenderer::LIGHT_COLOUR, GREY));
        const raster::IntRect rim = boundsOf(out, shown(WaterRenderer::RIM_COLOUR, GREY));
        ASSERT_FALSE(body.isEmpty()) << x << ", " << y;
        EXPECT_NEAR(body.x + body.width / 2.0, x, 1) << x << ", " << y;
        EXPECT_NEAR(body.y + body.height / 2.0, y, 1) << x << ", " << y;
        EXPECT_LT(light.y, body.y) << "light edge on top";
        EXPECT_GE(rim.bottom() - body.bottom(), WaterRenderer::RIM_DROP) << "rim below";
        EXPECT_LE(rim.bottom() - body.bottom(), 2 * WaterRenderer::RIM_DROP);
        EXPECT_LT(body.width, 24) << "one drop is no larger than its disc";
    }
}

TEST_F(Liquid, DropsJustOffScreenStillShapeTheLiquidAtTheEdges) {
    struct Case {
        WaterDrop drop;
        int x, y; // a screen pixel at the edge
        bool liquid;
    };
    const Case cases[] = {
        {plain(-6, 200), 0, 200, true}, {plain(-40, 200), 0, 200, false},  {plain(706, 300), 699, 300, true},
        {plain(350, -8), 350, 0, true}, {plain(350, 528), 350, 524, true}, {plain(350, 560), 350, 524, false},
    };
    for (const Case& c : cases) {
        drops.drops.clear();
        // A row of drops along the edge, so that the liquid there is a body and not a speck.
        for (int k = -2; k <= 2; ++k) {
            WaterDrop d = c.drop;
            (c.x == 0 || c.x == 699 ? d.y : d.x) += k * 14;
            drops.drops.push_back(d);
        }
        EXPECT_EQ(pass().getPixel32(c.x, c.y) != GREY, c.liquid) << c.drop.x << ", " << c.drop.y;
    }
}

TEST_F(Liquid, APuddleIsCutIntoThreeTonesOverOpaqueAndTransparentFrames) {
    puddle(drops.drops, 200, 250, 12, 5);
    for (const std::uint32_t under : {GREY, 0x00000000u}) {
        const raster::Bitmap& out = pass(under);
        const std::uint32_t light = shown(WaterRenderer::LIGHT_COLOUR, under),
                            rim = shown(WaterRenderer::RIM_COLOUR, under),
                            body = shown(WaterRenderer::BODY_COLOUR, under);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::uint32_t p = out.getPixel32(x, y);
                ASSERT_TRUE(p == under || p == light || p == rim || p == body)
                    << x << ", " << y << std::hex << " " << p;
            }
        // Down the middle: background, the light edge, the body, the dark rim, background.
        std::vector<std::uint32_t> column;
        for (int y = 200; y < 340; ++y)
            if (column.empty() || column.back() != out.getPixel32(300, y))
                column.push_back(out.getPixel32(300, y));
        EXPECT_EQ(column, (std::vector<std::uint32_t>{under, light, body, rim, under})) << std::hex << under;
    }
}

TEST_F(Liquid, BurningDropsAreFlamesUnderTheLiquidAndDropsFlyingToAMouthAreLeftOut) {
    WaterDrop flying = plain(500, 100);
    flying.isMovingToMouth = true;
    WaterDrop burningFlyer = burning(600, 100, 0, 200, 1000);
    burningFlyer.isMovingToMouth = true;
    drops.drops = {burning(200.4, 80.6, 0, -100, 500), flying, burningFlyer};

    const raster::Bitmap& alone = pass();
    EXPECT_EQ(alone.getPixel32(200, 81), flameColour(12, 19)) << "rising, half burnt";
    EXPECT_EQ(alone.getPixel32(201, 82), flameColour(12, 19));
    EXPECT_EQ(alone.getPixel32(600, 100), flameColour(0, 0)) << "burning beats flying to a mouth";
    int drawn = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            drawn += alone.getPixel32(x, y) != GREY;
    EXPECT_EQ(drawn, 2 * 9) << "two flames and no liquid";

    // The same drops inside a puddle: the liquid lies over the flame.
    puddle(drops.drops, 140, 60, 10, 3);
    const raster::Bitmap& under = pass();
    EXPECT_EQ(under.getPixel32(200, 81), shown(WaterRenderer::BODY_COLOUR, flameColour(12, 19)));

    // An art cache without the fire shows no flames, and the pass goes on.
    GameDataStore::fireParticle.clear();
    drops.drops = {burning(200, 80, 0, 0, 900)};
    EXPECT_EQ(pass().getPixel32(200, 80), GREY);
}

// Answers from a list of slots, some empty, and notes the order it is asked in.
class RecordingSource : public WaterDropSource {
  public:
    std::vector<bool> filled;
    mutable std::vector<std::size_t> asked;
    std::size_t waterDropSlots() const override { return filled.size(); }
    bool waterDropAt(std::size_t slot, WaterDrop& drop) const override {
        asked.push_back(slot);
        if (!filled[slot]) return false;
        drop = plain(100 + 20.0 * double(slot), 100);
        return true;
    }
};

TEST_F(Liquid, AsksEverySlotOnceFromTheLastToTheFirst) {
    RecordingSource source;
    source.filled = {true, false, true, true, false};
    renderer.setDropSource(&source);
    pass();
    EXPECT_EQ(source.asked, (std::vector<std::size_t>{4, 3, 2, 1, 0}));
    EXPECT_NE(pass().getPixel32(140, 100), GREY) << "the filled slots are drawn";
}

TEST_F(Liquid, WithoutPlainDropsTheFrameIsLeftAsItIs) {
    renderer.setDropSource(nullptr);
    EXPECT_EQ(boundsOf(pass(), GREY), (raster::IntRect{0, 0, W, H}));
    renderer.setDropSource(&drops);
    drops.drops = {plain(std::numeric_limits<double>::quiet_NaN(), 100), plain(1e300, 5)};
    EXPECT_EQ(boundsOf(pass(), GREY), (raster::IntRect{0, 0, W, H}));
    // Liquid in one pass leaves nothing behind in the next.
    drops.drops = {plain(300, 300)};
    pass();
    drops.drops.clear();
    EXPECT_EQ(boundsOf(pass(), GREY), (raster::IntRect{0, 0, W, H}));
}

// The pass done literally step by step with the raster operations: stamps into a white work
// bitmap, bounds, blur, three thresholds into a transparent result, the result laid over the frame
// through an alpha map.
raster::Bitmap stepByStep(const WaterRenderer& renderer, const std::vector<WaterDrop>& drops,
                          const raster::Bitmap& frame) {
    raster::Bitmap out = frame.clone();
    raster::Bitmap work(720, 545, true, 0xFFFFFFFFu);
    int plainDrops = 0;
    auto nearest = [](double v) { return int(std::floor(v + 0.5)); };
    for (std::size_t i = drops.size(); i-- > 0;) {
        const WaterDrop& d = drops[i];
        if (d.isFiring) {
            const auto& set =
                GameDataStore::fireParticle[std::size_t(WaterRenderer::fireSetIndex(d.vx, d.vy))];
            const int f = WaterRenderer::fireFrameIndex(d.destroyTime);
            const raster::IntPoint s = set->getShift(f);
            raster::copyPixels(out, set->getFrame(f), set->getFrame(f).rect(),
                               {nearest(d.x + s.x), nearest(d.y + s.y)}, nullptr, {}, true);
        } else if (!d.isMovingToMouth) {
            const raster::Bitmap& s = renderer.stamp(WaterRenderer::stampIndex(d.frame));
            raster::copyPixels(work, s, s.rect(),
                               {nearest(d.x - s.width() / 2.0 + 10), nearest(d.y - s.height() / 2.0 + 13)});
            ++plainDrops;
        }
    }
    if (plainDrops == 0) return out;
    const raster::IntRect r = raster::getColorBoundsRect(work, 0xFFFFFFFFu, 0xFFFFFFFFu, false)
                                  .inflated(3, 3)
                                  .intersection(work.rect());
    raster::BlurFilter{18, 18, 2}.apply(work, r.inflated(18, 18).intersection(work.rect()));
    raster::Bitmap result(W, H, true, 0);
    using raster::ThresholdOp;
    raster::threshold(result, work, r, {r.x - 10, r.y - 13}, ThresholdOp::Less, WaterRenderer::LIGHT_LEVEL,
                      WaterRenderer::LIGHT_COLOUR, 0xFF);
    raster::threshold(result, work, r, {r.x - 10, r.y - 10}, ThresholdOp::Less, WaterRenderer::RIM_LEVEL,
                      WaterRenderer::RIM_COLOUR, 0xFF);
    raster::threshold(result, work, r, {r.x - 10, r.y - 13}, ThresholdOp::Less, WaterRenderer::BODY_LEVEL,
                      WaterRenderer::BODY_COLOUR, 0xFF);
    const auto alpha = BDUtils::generateAlphaBitmapdata(WaterRenderer::OPACITY, W, H);
    raster::copyPixels(out, result, result.rect(), {0, 0}, alpha.get(), {0, 0}, true);
    return out;
}

TEST_F(Liquid, GivesThePictureOfThePassDoneStepByStep) {
    // Drops of every age, overlapping, at fractional positions, near and beyond every edge, some
    // burning or flying, over a frame that is opaque in part.
    std::uint32_t s = 7;
    auto unit = [&] { return double((s = s * 1664525u + 1013904223u) >> 8) / double(1u << 24); };
    for (int i = 0; i < 400; ++i) {
        WaterDrop d = plain(unit() * 760 - 30, unit() * 600 - 40, int(unit() * 16));
        if (i % 3 == 0) d.x = 300 + unit() * 120, d.y = 200 + unit() * 90; // a dense pool
        if (i % 37 == 0) d.isMovingToMouth = true;
        if (i % 29 == 0) d = burning(d.x, d.y, unit() * 400 - 200, unit() * 400 - 200, unit() * 1000);
        drops.drops.push_back(d);
    }
    raster::Bitmap frame(W, H, true, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            frame.row(y)[x] =
                x < 600 ? 0xFF000000u | std::uint32_t(x % 256) << 16 | std::uint32_t(y % 256) : 0x80336699u;
    raster::copyPixels(*renderer.buffer(), frame, frame.rect(), {0, 0});
    renderer.renderWater();
    const raster::Bitmap expected = stepByStep(renderer, drops.drops, frame);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            ASSERT_EQ(renderer.buffer()->getPixel32(x, y), expected.getPixel32(x, y)) << x << ", " << y;
}

TEST_F(Liquid, LiesOverLayersUpToTheWaterLayerAndUnderTheRest) {
    auto solid = [](int width, std::uint32_t colour, double y) {
        auto clip = std::make_shared<BitmapdataCustomClip>(std::make_shared<BitmapdataFrameSet>(
            std::vector<BitmapdataFrameSet::Frame>{
                std::make_shared<raster::Bitmap>(width, 100, true, colour)},
            std::vector<raster::IntPoint>{{0, 0}}));
        clip->setPos(0, y);
        return clip;
    };
    constexpr std::uint32_t WIND = 0xFF2060A0u, WOOD = 0xFF705030u;
    renderer.addClipAt(solid(W, GREY, 0), Renderer::BACK);
    renderer.addClipAt(solid(W, GREY, 100), Renderer::BACK);
    renderer.addClipAt(solid(W, GREY, 200), Renderer::BACK);
    renderer.addClipAt(solid(W, GREY, 300), Renderer::BACK);
    renderer.addClipAt(solid(350, WIND, 200), Renderer::WATER);
    renderer.addClipAt(solid(W, WOOD, 290), Renderer::WOOD);
    puddle(drops.drops, 100, 250, 30, 4);
    renderer.render();
    const raster::Bitmap& out = *renderer.buffer();
    EXPECT_EQ(out.getPixel32(300, 270), shown(WaterRenderer::BODY_COLOUR, WIND)) << "over the water layer";
    EXPECT_EQ(out.getPixel32(450, 270), shown(WaterRenderer::BODY_COLOUR, GREY)) << "over the background";
    EXPECT_EQ(out.getPixel32(300, 295), WOOD) << "under the wood layer";
}

TEST_F(Liquid, AllocatesNothingInAPass) {
    puddle(drops.drops, -10, 10, 46, 36); // more than 1600 drops over the whole stage
    drops.drops.push_back(burning(300, 300, 50, 50, 400));
    renderer.addClipAt(
        std::make_shared<BitmapdataCustomClip>(std::make_shared<BitmapdataFrameSet>(
            std::vector<BitmapdataFrameSet::Frame>{std::make_shared<raster::Bitmap>(W, H, true, GREY)},
            std::vector<raster::IntPoint>{{0, 0}})),
        Renderer::WOOD);
    AllocationCounter counter;
    renderer.render();
    renderer.render();
    EXPECT_EQ(counter.count(), 0);
}

TEST_F(Liquid, DestroyedItDrawsNothingMore) {
    drops.drops = {plain(100, 100)};
    renderer.destroy();
    renderer.destroy();
    EXPECT_EQ(renderer.buffer(), nullptr);
    renderer.renderWater();
    renderer.render();
}

// A small scene of the kinds of liquid the game shows, drawn by the frame pass: a stream of young
// drops falling into a puddle, a lone drop, burning drops under the liquid and beside it, over a
// background, with a block in front.
TEST_F(Liquid, MatchesTheGoldenPicture) {
    raster::Bitmap back(W, H, true, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            back.row(y)[x] = 0xFF000000u | std::uint32_t(90 + x * 60 / W) << 16 |
                             std::uint32_t(120 + y * 80 / H) << 8 | std::uint32_t(140 + (x + y) % 40);
    auto picture = [](raster::Bitmap b, double x, double y) {
        auto clip = std::make_shared<BitmapdataCustomClip>(std::make_shared<BitmapdataFrameSet>(
            std::vector<BitmapdataFrameSet::Frame>{std::make_shared<raster::Bitmap>(std::move(b))},
            std::vector<raster::IntPoint>{{0, 0}}));
        clip->setPos(x, y);
        return clip;
    };
    renderer.addClipAt(picture(std::move(back), 0, 0), Renderer::BACK);
    renderer.addClipAt(picture(raster::Bitmap(40, 30, true, 0xFF6B4A2Bu), 260, 170), Renderer::WOOD);
    for (int i = 0; i < 14; ++i) {
        const double t = i / 13.0;
        drops.drops.push_back(plain(60 + 150 * t, 40 + 120 * t * t, i));
    }
    puddle(drops.drops, 170, 160, 9, 3);
    drops.drops.push_back(plain(80, 180));
    drops.drops.push_back(burning(230, 175, 0, 0, 700));
    drops.drops.push_back(burning(110, 120, 150, 80, 200));
    renderer.render();

    raster::Bitmap out(320, 230, true, 0);
    raster::copyPixels(out, *renderer.buffer(), out.rect(), {0, 0});
    const raster::Bitmap expected = raster::test::golden(out, "display/liquid_scene.png");
    ASSERT_EQ(expected.width(), out.width());
    ASSERT_EQ(expected.height(), out.height());
    // Exact in one build; a renderer of the disc art that rounds its edge otherwise may move the
    // cuts by a pixel here and there, no more.
    EXPECT_LE(raster::test::compare(out, expected, 8).pixelsOver, out.width() * out.height() / 200)
        << "pixels differing by more than 8";
}

} // namespace
