// One frame pass of a level-sized scene: the background, the terrain picture, 100 turned
// BitmapDrawClips (40 px frames), 50 upright StateClips of three BitmapDrawClip states (70 to 80 px)
// and 40 BitmapdataCustomClips (60 px), all at fractional positions, drawn by the level's renderer
// (a WaterRenderer, as in a level) into its 700 x 525 buffer; once without liquid, once with 500
// drops pouring into a cup. Prints the best times against the targets (2 ms, 3 ms with the liquid).
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/StateClip.h"
#include "game/display/render/WaterDropList.h"
#include "game/display/render/WaterRenderer.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/LiquidFireTask.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/display/Sprite.h"

#include "AllocationCount.h"
#include "BenchSupport.h"
#include "LiquidScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int W = 700, H = 525;
constexpr double TARGET_MS = 2.0, TARGET_WITH_LIQUID_MS = 3.0;

struct Lcg {
    std::uint32_t s = 2024;
    std::uint32_t next() { return s = s * 1664525u + 1013904223u; }
    double unit() { return double(next() >> 8) / double(1u << 24); }
};

// A w x h blob of one colour with a soft edge and a transparent surround, like trimmed art.
std::shared_ptr<raster::Bitmap> blob(int w, int h, std::uint32_t rgb) {
    auto b = std::make_shared<raster::Bitmap>(w, h, true, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
            const double cover = std::clamp((1 - std::hypot(dx, dy)) * std::min(w, h) / 2, 0.0, 1.0);
            b->setPixel32(x, y, (std::uint32_t(std::lround(cover * 255)) << 24) | rgb);
        }
    return b;
}

std::shared_ptr<const BitmapdataFrameSet> animation(int frames, int w, int h, std::uint32_t rgb) {
    std::vector<BitmapdataFrameSet::Frame> list;
    std::vector<raster::IntPoint> shifts;
    for (int i = 0; i < frames; ++i) {
        list.push_back(blob(w + i % 3, h, rgb + std::uint32_t(i)));
        shifts.push_back({-(w + i % 3) / 2, -h / 2});
    }
    return std::make_shared<BitmapdataFrameSet>(std::move(list), std::move(shifts));
}

std::shared_ptr<const BitmapdataFrameSet> picture(std::shared_ptr<raster::Bitmap> b) {
    return std::make_shared<BitmapdataFrameSet>(std::vector<BitmapdataFrameSet::Frame>{std::move(b)},
                                                std::vector<raster::IntPoint>{{0, 0}});
}

struct Scene {
    std::shared_ptr<WaterRenderer> renderer =
        std::make_shared<WaterRenderer>(display::Rectangle{0, 0, W, H}, raster::BlendMode::Normal);
    WaterDropList drops;

    // With liquid, 500 drops pour into a cup (the liquid pass runs after the layer below it);
    // without, the liquid pass finds no drop.
    explicit Scene(bool withLiquid) {
        if (withLiquid) drops = benchliquid::pour500();
        renderer->setDropSource(&drops);
        Lcg rng;
        auto back = std::make_shared<raster::Bitmap>(W, H, true, 0xFF000000u);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                back->row(y)[x] = 0xFF203040u | std::uint32_t((x + y) & 0x3F);
        renderer->addClipAt(std::make_shared<BitmapdataCustomClip>(picture(back)), Renderer::BACK);

        // The terrain: opaque ground in the lower third, transparent above.
        auto terrain = std::make_shared<raster::Bitmap>(W, H, true, 0);
        terrain->fillRect({0, H * 2 / 3, W, H / 3}, 0xFF6B4A2Bu);
        terrain->fillRect({200, 150, 120, 200}, 0xFF6B4A2Bu);
        renderer->addClipAt(std::make_shared<BitmapdataCustomClip>(picture(terrain)), Renderer::WOOD);

        auto objectFrames = animation(8, 40, 40, 0x3080C0);
        for (int i = 0; i < 100; ++i) {
            auto clip = std::make_shared<BitmapDrawClip>(objectFrames);
            clip->sync(rng.unit() * W, rng.unit() * H, rng.unit() * 360);
            clip->playFrom(i % 8);
            renderer->addClipAt(clip, Renderer::OBJECTS);
        }
        std::vector<std::shared_ptr<const BitmapdataFrameSet>> monsterSets{
            animation(12, 70, 70, 0x40A040), animation(6, 70, 80, 0x50B050), animation(10, 80, 70, 0x60C060)};
        for (int i = 0; i < 50; ++i) {
            std::vector<std::shared_ptr<CustomClip>> states;
            for (auto& set : monsterSets)
                states.push_back(std::make_shared<BitmapDrawClip>(set));
            auto clip = std::make_shared<StateClip>(nullptr, states);
            clip->setState(i % 3);
            clip->setPos(rng.unit() * W, rng.unit() * H); // upright, as monsters, candles and pads stand
            renderer->addClipAt(clip, Renderer::MONSTERS);
        }
        auto burst = animation(20, 60, 60, 0xF0A020);
        for (int i = 0; i < 40; ++i) {
            auto clip = std::make_shared<BitmapdataCustomClip>(burst);
            clip->setPos(rng.unit() * W, rng.unit() * H);
            clip->playFrom(i % 20);
            renderer->addClipAt(clip, Renderer::EPLOSION);
        }
    }
};

void framePass(benchmark::State& state, bool withLiquid) {
    Scene scene(withLiquid);
    for (auto _ : state) {
        scene.renderer->render();
        benchmark::DoNotOptimize(scene.renderer->buffer()->data());
    }
}
void BM_FramePass(benchmark::State& state) {
    framePass(state, false);
}
void BM_FramePassWithLiquid(benchmark::State& state) {
    framePass(state, true);
}
BENCHMARK(BM_FramePass)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FramePassWithLiquid)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    initializeWithRepetitions(argc, argv, 5);
    // The burning drops' flames come from the art cache.
    LiquidFireTask fire;
    while (!fire.isCompleted())
        fire.doStep();
    for (bool withLiquid : {false, true}) {
        Scene scene(withLiquid);
        scene.renderer->render(); // the first pass may size what it reuses
        std::printf("allocations in a frame pass after the first%s: %ld\n", withLiquid ? ", with liquid" : "",
                    allocationsIn([&] { scene.renderer->render(); }));
    }
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double plain = reporter.ms["BM_FramePass"], liquid = reporter.ms["BM_FramePassWithLiquid"];
    std::printf(
        "\nframe pass, level-sized scene (background, terrain, 100 turned BitmapDrawClips, 50 StateClips,\n"
        "40 BitmapdataCustomClips), one core, best of the repetitions (processor time beside):\n"
        "  without liquid     %.3f ms (%.3f ms), target %.1f ms: %s\n"
        "  with 500 drops     %.3f ms (%.3f ms), target %.1f ms: %s\n",
        plain, reporter.cpuMs["BM_FramePass"], TARGET_MS, plain <= TARGET_MS ? "met" : "NOT met", liquid,
        reporter.cpuMs["BM_FramePassWithLiquid"], TARGET_WITH_LIQUID_MS,
        liquid <= TARGET_WITH_LIQUID_MS ? "met" : "NOT met");
    GameDataStore::clear();
    benchmark::Shutdown();
    return 0;
}
