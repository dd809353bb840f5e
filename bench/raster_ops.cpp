// The raster operations of the per-frame render and liquid passes, on a 700 x 525 bitmap, each
// beside a plain memory copy of the same bytes. Prints a summary with the targets at the end.
#include "platform/raster/Bitmap.h"
#include "platform/raster/BlurFilter.h"
#include "platform/raster/ColorBounds.h"
#include "platform/raster/Copy.h"
#include "platform/raster/Draw.h"
#include "platform/raster/Threshold.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <numbers>
#include <string>
#include <vector>

using namespace raster;

namespace {

// Every whole-bitmap benchmark works on this size, and its memcpy partner moves the same amount:
// 700 x 525 x 4 = 1,470,000 bytes.
constexpr int W = 700, H = 525;

// A small deterministic generator, so every run measures the same pictures.
struct Lcg {
    // The seed is fixed and each function makes its own generator, so two calls with the same
    // arguments yield the same sequence. BM_CopyFrames_memcpy depends on this to count exactly the
    // bytes BM_CopyFrames copies.
    std::uint32_t s = 12345;
    // Unsigned arithmetic wraps modulo 2^32, which is the generator's modulus.
    std::uint32_t next() { return s = s * 1664525u + 1013904223u; }
    // Both ends are included: range(0, 11) takes the remainder by 12. The shift drops the low
    // eight bits, which repeat with short periods in a generator of this kind, and leaves a value
    // below 2^24, so the cast to int cannot go negative. hi must not be below lo.
    int range(int lo, int hi) { return lo + int(next() >> 8) % (hi - lo + 1); }
};

// A disc of the given colour with a one-pixel soft edge, transparent around it.
Bitmap disc(int size, std::uint32_t rgb) {
    Bitmap b(size, size, true, 0);
    const double r = size / 2.0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance is measured from the pixel's centre. For size 30, r is 15; pixel (15, 0)
            // lies 14.51 from the middle, so its cover is 0.49 and its alpha 125.
            const double d = std::hypot(x + 0.5 - r, y + 0.5 - r);
            const double cover = std::clamp(r - d, 0.0, 1.0);
            // The colour is ORed in beneath the alpha byte, so rgb must have its top byte clear.
            // Callers with random colours mask them with 0xFFFFFF for this reason.
            b.setPixel32(x, y, (std::uint32_t(std::lround(cover * 255)) << 24) | rgb);
        }
    }
    return b;
}

// An opaque gradient: red rises with x and blue with y, each from 0 to 254, while green stays 0.
Bitmap background() {
    Bitmap b(W, H, true, 0xFF000000);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            b.row(y)[x] = 0xFF000000u | std::uint32_t(x * 255 / W) << 16 | std::uint32_t(y * 255 / H);
    return b;
}

// The liquid pass's work bitmap: opaque white with 400 dark discs stamped on it unblended.
Bitmap liquidWork() {
    Bitmap work(W, H, true, 0xFFFFFFFF);
    Lcg rng;
    std::vector<Bitmap> stamps;
    for (int i = 0; i < 12; ++i)
        stamps.push_back(disc(14 + i, 0x202060));
    for (int i = 0; i < 400; ++i) {
        const Bitmap& s = stamps[std::size_t(rng.range(0, 11))];
        // Positions run from -10 to the full width or height, so some stamps hang over an edge and
        // a few can miss the bitmap altogether. The braces fix the order of the draws, x before y.
        copyPixels(work, s, s.rect(), {rng.range(-10, W), rng.range(-10, H)});
    }
    return work;
}

struct Frame {
    Bitmap bitmap;
    IntPoint at;
};

std::vector<Frame> frames(int count, int minSize, int maxSize) {
    Lcg rng;
    std::vector<Frame> out;
    for (int i = 0; i < count; ++i) {
        const int size = rng.range(minSize, maxSize);
        // Each frame takes four draws in a fixed order: size, colour, x, y. Changing the number or
        // order of draws changes all later frames, sizes included.
        out.push_back({disc(size, rng.next() & 0xFFFFFF), {rng.range(-20, W - 10), rng.range(-20, H - 10)}});
    }
    return out;
}

// The baseline behind the _memcpy benchmarks. Both buffers are allocated and written before the
// loop, so only the copy is timed; the two calls after it stop the compiler from dropping a copy
// whose result nobody reads.
void copyBytes(benchmark::State& state, std::size_t bytes) {
    std::vector<std::uint8_t> from(bytes, 7), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}

void BM_CopyFrames(benchmark::State& state) {
    Bitmap buffer = background();
    const std::vector<Frame> fs = frames(500, 20, 40);
    for (auto _ : state) {
        // The last argument turns on alpha blending. The buffer is not restored between
        // iterations, so later ones blend the same frames over their own earlier result.
        for (const Frame& f : fs)
            copyPixels(buffer, f.bitmap, f.bitmap.rect(), f.at, nullptr, {}, true);
        benchmark::DoNotOptimize(buffer.data());
    }
}

// Adds up the pixel bytes of the same 500 frames, then copies them as one contiguous block rather
// than 500 small ones. The arguments to frames() must stay equal to those in BM_CopyFrames.
void BM_CopyFrames_memcpy(benchmark::State& state) {
    std::size_t bytes = 0;
    for (const Frame& f : frames(500, 20, 40))
        bytes += std::size_t(f.bitmap.width()) * f.bitmap.height() * 4;
    copyBytes(state, bytes);
}

void BM_Blur(benchmark::State& state) {
    const Bitmap original = liquidWork();
    Bitmap work = original.clone();
    const BlurFilter blur{9, 9, BlurFilter::MEDIUM}; // radius 4, two passes
    for (auto _ : state) {
        // The blur works in place, so without this refill each iteration would blur an already
        // blurred picture. The timer is stopped so that the refill does not count.
        state.PauseTiming();
        std::memcpy(work.data(), original.data(), std::size_t(W) * H * 4);
        state.ResumeTiming();
        blur.apply(work);
        benchmark::DoNotOptimize(work.data());
    }
}

// The liquid pass's own blur: 18 x 18 (edge taps weighted half), two passes.
void BM_LiquidBlur(benchmark::State& state) {
    const Bitmap original = liquidWork();
    Bitmap work = original.clone();
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(work.data(), original.data(), std::size_t(W) * H * 4);
        state.ResumeTiming();
        BlurFilter{18, 18, BlurFilter::MEDIUM}.apply(work);
        benchmark::DoNotOptimize(work.data());
    }
}

void BM_LiquidBlur_memcpy(benchmark::State& state) {
    copyBytes(state, std::size_t(W) * H * 4);
}

void BM_Blur_memcpy(benchmark::State& state) {
    copyBytes(state, std::size_t(W) * H * 4);
}

void BM_Threshold(benchmark::State& state) {
    Bitmap work = liquidWork();
    // Blurring once before the loop gives the threshold intermediate values around the discs, not
    // just two flat levels.
    BlurFilter{9, 9, 2}.apply(work);
    Bitmap final(W, H, true, 0);
    for (auto _ : state) {
        // The mask 0xFF compares only the blue byte. Inside a disc blue is 0x60 = 96, below 170,
        // so the pixel gets the new colour; white has 255 and is left alone. Source and
        // destination are separate bitmaps, so no refill is needed.
        threshold(final, work, work.rect(), {0, 0}, ThresholdOp::Less, 170, 0xFFD175FF, 0xFF, false);
        benchmark::DoNotOptimize(final.data());
    }
}

void BM_Threshold_memcpy(benchmark::State& state) {
    copyBytes(state, std::size_t(W) * H * 4);
}

void BM_DrawRotated(benchmark::State& state) {
    Bitmap buffer = background();
    Lcg rng;
    std::vector<Bitmap> sprites;
    std::vector<Matrix> placements;
    for (int i = 0; i < 100; ++i) {
        Bitmap s = disc(30, rng.next() & 0xFFFFFF);
        s.fillRect({5, 12, 20, 6}, 0xFF203040); // something that shows the turn
        sprites.push_back(std::move(s));
        const double angle = rng.range(0, 359) * std::numbers::pi / 180;
        // Read from right to left: the 30 x 30 sprite is shifted so that its middle sits at the
        // origin, turned there, then moved to its place. Without the first shift it would turn
        // about its corner.
        placements.push_back(Matrix::translation(rng.range(0, W), rng.range(0, H)) * Matrix::rotation(angle) *
                             Matrix::translation(-15, -15));
    }
    DrawOptions options;
    options.smoothing = true;
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            draw(buffer, sprites[std::size_t(i)], placements[std::size_t(i)], options);
        benchmark::DoNotOptimize(buffer.data());
    }
}

void BM_DrawRotated_memcpy(benchmark::State& state) {
    // The source pixels of the 100 sprites before rotation, 360,000 bytes.
    copyBytes(state, std::size_t(100) * 30 * 30 * 4);
}

// The rest of the liquid pass, measured without a target: the bounds of what is not opaque white,
// and the composite of the result over the frame buffer through the 199 alpha map.
void BM_LiquidBounds(benchmark::State& state) {
    const Bitmap work = liquidWork();
    // The search only reads the bitmap, so it needs no refill; its result is handed to
    // DoNotOptimize so the call is not removed.
    for (auto _ : state)
        benchmark::DoNotOptimize(getColorBoundsRect(work, 0xFFFFFFFF, 0xFFFFFFFF, false));
}

void BM_LiquidBounds_memcpy(benchmark::State& state) {
    copyBytes(state, std::size_t(W) * H * 4);
}

void BM_LiquidComposite(benchmark::State& state) {
    Bitmap work = liquidWork();
    BlurFilter{18, 18, 2}.apply(work);
    Bitmap final(W, H, true, 0);
    threshold(final, work, work.rect(), {0, 0}, ThresholdOp::Less, 170, 0xFFD175FF, 0xFF, false);
    // The order of the two passes matters. A blue value of 150 passes only the first and keeps its
    // colour; 100 passes both and ends with the second. Swapped, the wider pass would paint over
    // the narrower one.
    threshold(final, work, work.rect(), {0, 0}, ThresholdOp::Less, 144, 0xFFAA00FF, 0xFF, false);
    // 0xC7 is 199, so the liquid is laid on at about 78% of its own alpha.
    const Bitmap alphaMap(W, H, true, 0xC7FFFFFF);
    const Bitmap frame = background();
    Bitmap buffer = frame.clone();
    for (auto _ : state) {
        state.PauseTiming();
        // Blending changes the buffer, so it starts each iteration from the clean frame; otherwise
        // the liquid would build up layer on layer.
        std::memcpy(buffer.data(), frame.data(), std::size_t(W) * H * 4);
        state.ResumeTiming();
        copyPixels(buffer, final, final.rect(), {0, 0}, &alphaMap, {0, 0}, true);
        benchmark::DoNotOptimize(buffer.data());
    }
}

void BM_LiquidComposite_memcpy(benchmark::State& state) {
    copyBytes(state, std::size_t(W) * H * 4);
}

// main() finds results by these names, pairing each operation with the same name plus "_memcpy". A
// renamed or new benchmark needs both halves and a matching row there.
BENCHMARK(BM_CopyFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyFrames_memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blur_memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Threshold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Threshold_memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRotated)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawRotated_memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiquidBlur)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiquidBlur_memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiquidBounds)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiquidBounds_memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiquidComposite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiquidComposite_memcpy)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    initializeWithRepetitions(argc, argv, 5);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    struct Row {
        const char* name;
        const char* what;
        // In milliseconds, like the registered unit. Zero means there is no target: the table
        // shows "-" and gives no verdict.
        double target;
    };
    const Row rows[] = {{"BM_CopyFrames", "500 frames 20-40 px copied with alpha", 0.5},
                        {"BM_Blur", "box blur radius 4, 2 passes, whole bitmap", 1.5},
                        {"BM_Threshold", "threshold over the whole bitmap", 0.3},
                        {"BM_DrawRotated", "100 rotated 30 x 30 bitmaps, smoothed", 3.0},
                        {"BM_LiquidBlur", "liquid blur 18 x 18, 2 passes, whole bitmap", 0},
                        {"BM_LiquidBounds", "bounds of pixels not opaque white", 0},
                        {"BM_LiquidComposite", "liquid over the frame, alpha map 199", 0}};
    std::printf("\nbest of the repetitions, one core\n%-45s %10s %10s %12s %8s\n", "operation (700 x 525)",
                "ms", "target", "memcpy ms", "ratio");
    for (const Row& r : rows) {
        const auto op = reporter.ms.find(r.name), copy = reporter.ms.find(std::string(r.name) + "_memcpy");
        // A row is left out unless both the operation and its copy have a result, as when only
        // some benchmarks were run.
        if (op == reporter.ms.end() || copy == reporter.ms.end()) continue;
        char target[16] = "-";
        if (r.target > 0) std::snprintf(target, sizeof target, "%.2f", r.target);
        // The verdict compares the operation's time with its target alone: 0.42 ms against 0.50
        // prints "ok". The ratio to memcpy is for information, and an "OVER" does not change the
        // exit code.
        std::printf("%-45s %10.3f %10s %12.4f %8.1f %s\n", r.what, op->second, target, copy->second,
                    op->second / copy->second,
                    r.target <= 0            ? ""
                    : op->second <= r.target ? "ok"
                                             : "OVER");
    }
    benchmark::Shutdown();
    return 0;
}
