// The liquid pass of the level renderer on one core, with the real disc and fire art: 500 drops (a
// stream pouring into a cup, a few of them burning) and 2000 drops (liquid over the whole stage),
// each beside a plain memory copy of the 700 x 525 frame. Targets: 1 ms at 500 drops, 3 ms at 2000.
#include "game/display/render/WaterDropList.h"
#include "game/display/render/WaterRenderer.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/LiquidFireTask.h"

#include "AllocationCount.h"
#include "BenchSupport.h"
#include "LiquidScene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int W = 700, H = 525;

using benchliquid::liquid;
using benchliquid::pour500;

struct Pass {
    WaterRenderer renderer{{0, 0, W, H}, raster::BlendMode::Normal};
    WaterDropList drops;
    explicit Pass(WaterDropList list) : drops(std::move(list)) {
        renderer.setDropSource(&drops);
        // The layers below the liquid leave the frame opaque.
        raster::Bitmap& frame = *renderer.buffer();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                frame.row(y)[x] =
                    0xFF000000u | std::uint32_t(x * 255 / W) << 16 | std::uint32_t(y * 255 / H) << 8 | 0x60;
    }
};

// Liquid over the whole stage: 2000 drops pressed 14 px apart from one edge to the other, one in 50
// burning.
WaterDropList flood2000() {
    return liquid(2000, 80, -10, 710, 14, 50);
}

void runPass(benchmark::State& state, WaterDropList list) {
    Pass pass(std::move(list));
    for (auto _ : state) {
        pass.renderer.renderWater();
        benchmark::DoNotOptimize(pass.renderer.buffer()->data());
    }
}

void BM_Liquid500(benchmark::State& state) {
    runPass(state, pour500());
}
void BM_Liquid2000(benchmark::State& state) {
    runPass(state, flood2000());
}

void BM_FrameCopy(benchmark::State& state) {
    const std::size_t bytes = std::size_t(W) * H * 4;
    std::vector<std::uint8_t> from(bytes, 7), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

BENCHMARK(BM_Liquid500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Liquid2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameCopy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    initializeWithRepetitions(argc, argv, 5);
    LiquidFireTask fire;
    while (!fire.isCompleted())
        fire.doStep();
    {
        Pass pass(flood2000());
        std::printf("allocations in a liquid pass: %ld\n\n",
                    allocationsIn([&] { pass.renderer.renderWater(); }));
    }
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double copy = reporter.ms["BM_FrameCopy"];
    std::printf(
        "\nliquid pass, one core, best of the repetitions (memory copy of the 700 x 525 frame: %.4f ms)\n",
        copy);
    const struct {
        const char* name;
        const char* what;
        double target;
    } rows[] = {{"BM_Liquid500", "500 drops, a stream into a cup", 1.0},
                {"BM_Liquid2000", "2000 drops, the whole stage", 3.0}};
    for (const auto& r : rows) {
        const double ms = reporter.ms[r.name];
        std::printf("%-36s %8.3f ms  target %.1f ms  %6.1f x the frame copy  %s\n", r.what, ms, r.target,
                    ms / copy, ms <= r.target ? "met" : "NOT met");
    }
    GameDataStore::clear();
    benchmark::Shutdown();
    return 0;
}
