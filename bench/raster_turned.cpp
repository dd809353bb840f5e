// The smoothed drawing of a turned bitmap, the most of a level's frame pass: one 40 x 40 frame
// (opaque art with a soft edge, transparent corners, as the art cache trims it) drawn at sixteen
// angles and fractional places onto an opaque 700 x 525 buffer, against the per-pixel sampler this
// module used before (kept here as the yardstick, and checked to give the same pixels) and beside
// a straight copy of the same frame. Target: at least 3 times faster than before.
#include "platform/raster/Bitmap.h"
#include "platform/raster/Copy.h"
#include "platform/raster/Draw.h"
#include "platform/raster/Pixel.h"

#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <vector>

using namespace raster;

namespace {

constexpr int W = 700, H = 525, SIZE = 40, PLACES = 16;
constexpr double TARGET_SPEED_UP = 3;

Bitmap frame() {
    Bitmap b(SIZE, SIZE, true, 0);
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            const double dx = (x + 0.5) / SIZE * 2 - 1, dy = (y + 0.5) / SIZE * 2 - 1;
            // Coverage falls with a blend of square and round distance from the centre, scaled so
            // that the edge fades over about one pixel. In the middle of a side (dx 0.975, dy
            // 0.025) it comes to 0.52, so alpha 133; near the centre it is clamped to 1 and in the
            // corners to 0. The frame therefore takes the sampler through its opaque, mixed and
            // empty cases.
            const double cover = std::clamp((1.05 - std::max(std::abs(dx), std::abs(dy)) * 0.35 -
                                             std::hypot(dx, dy) * 0.7) * SIZE / 2, 0.0, 1.0);
            // Blue passes 255 from x = 22 on (192 + 66 = 258) and carries one into green. Green
            // reaches 207 at most, so nothing spills into the alpha byte ORed in below.
            const std::uint32_t rgb = 0x3080C0u + std::uint32_t(x * 3) + (std::uint32_t(y * 2) << 8);
            b.setPixel32(x, y, (std::uint32_t(std::lround(cover * 255)) << 24) | rgb);
        }
    return b;
}

Bitmap background() {
    Bitmap b(W, H, true, 0xFF000000u);
    // The low six bits of the base blue 0x40 are clear, so the OR works as an addition: blue runs
    // from 0x40 to 0x7F and alpha stays 255.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            b.row(y)[x] = 0xFF203040u | std::uint32_t((x + y) & 0x3F);
    return b;
}

std::vector<Matrix> places() {
    std::vector<Matrix> out;
    for (int i = 0; i < PLACES; ++i) {
        // The angles run from 7 to 344.5 degrees and miss the multiples of 90, so no place reduces
        // to a straight copy.
        const double angle = (7 + 22.5 * i) * std::numbers::pi / 180;
        // The frame turns about its own centre. The last centre is (664.5, 357.2) and half the
        // diagonal is 28.3, so even there the frame stays inside the buffer and clipping does not
        // enter the times.
        out.push_back(Matrix::translation(60 + 40.3 * i, 100.7 + 17.1 * i) * Matrix::rotation(angle) *
                      Matrix::translation(-SIZE / 2.0, -SIZE / 2.0));
    }
    return out;
}

// ---- the per-pixel sampler of before: normal blend, smoothed, no colour transform (the exact form of
// raster::bilinear::sample, kept here as it stood so that it inlines into its loop as it did) ----

std::uint32_t sampleBefore(const Bitmap& src, std::int64_t us, std::int64_t vs) {
    // The shift rounds down for negative values too: -0.3 gives index -1 and a fraction of
    // 179/256, the top eight bits of the rest.
    const int sx = int(us >> 32), sy = int(vs >> 32);
    const std::uint32_t fx = std::uint32_t(us >> 24) & 0xFF, fy = std::uint32_t(vs >> 24) & 0xFF;
    const int w = src.width(), h = src.height();
    std::uint32_t p00 = 0, p10 = 0, p01 = 0, p11 = 0;
    if (sx >= 0 && sy >= 0 && sx + 1 < w && sy + 1 < h) {
        // The pixel below is reached by adding w, so this relies on rows lying one after another
        // without padding.
        const std::uint32_t* r0 = src.row(sy) + sx;
        p00 = r0[0], p10 = r0[1], p01 = r0[w], p11 = r0[w + 1];
    } else {
        // Neighbours outside the bitmap stay 0, fully transparent, which is what softens the
        // border of the drawn frame.
        if (sy >= 0 && sx >= 0) p00 = src.row(sy)[sx];
        if (sy >= 0 && sx + 1 < w) p10 = src.row(sy)[sx + 1];
        if (sy + 1 < h && sx >= 0) p01 = src.row(sy + 1)[sx];
        if (sy + 1 < h && sx + 1 < w) p11 = src.row(sy + 1)[sx + 1];
    }
    // The four weights sum to 65536. With fx = 64 and fy = 128 they are 24576, 8192, 24576 and
    // 8192.
    const std::uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy,
                        w11 = fx * fy;
    // The AND keeps a top byte of 255 only if all four alphas are 255. Then the alpha needs no
    // blending and the colours need no division, just a rounding shift by 16.
    if ((p00 & p10 & p01 & p11) >> 24 == 255) {
        auto lerp = [&](int s) {
            return ((p00 >> s & 0xFF) * w00 + (p10 >> s & 0xFF) * w10 + (p01 >> s & 0xFF) * w01 +
                    (p11 >> s & 0xFF) * w11 + 32768) >> 16;
        };
        return pixel::pack(255, lerp(16), lerp(8), lerp(0));
    }
    // Colours are weighted by alpha as well, so transparent neighbours do not darken the edge. An
    // opaque red 255 beside a transparent pixel at equal weight gives alpha 128 and still red 255.
    const std::uint32_t a00 = w00 * (p00 >> 24), a10 = w10 * (p10 >> 24), a01 = w01 * (p01 >> 24),
                        a11 = w11 * (p11 >> 24);
    const std::uint32_t total = a00 + a10 + a01 + a11, a = (total + 32768) >> 16;
    // This also covers total == 0, which would otherwise be divided by below.
    if (a == 0) return 0;
    const double inv = 1.0 / double(total);
    auto lerp = [&](int s) {
        const std::uint64_t sum = std::uint64_t(p00 >> s & 0xFF) * a00 + std::uint64_t(p10 >> s & 0xFF) * a10 +
                                  std::uint64_t(p01 >> s & 0xFF) * a01 + std::uint64_t(p11 >> s & 0xFF) * a11;
        return std::uint32_t(double(sum) * inv + 0.5);
    };
    return pixel::pack(a, lerp(16), lerp(8), lerp(0));
}

// Walks the destination pixels and maps each back into the source through the inverse, so the
// matrix has to be invertible, as the turns and shifts of places() are.
void drawBefore(Bitmap& dest, const Bitmap& src, const Matrix& matrix) {
    constexpr double ONE = 4294967296.0;
    const Matrix m = *matrix.inverted();
    const int w = src.width(), h = src.height();
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    // The corners are pushed out by half a pixel because blending with the transparent
    // surroundings reaches that far beyond the frame.
    for (double sx : {-0.5, w + 0.5})
        for (double sy : {-0.5, h + 0.5}) {
            minX = std::min(minX, matrix.mapX(sx, sy)), maxX = std::max(maxX, matrix.mapX(sx, sy));
            minY = std::min(minY, matrix.mapY(sx, sy)), maxY = std::max(maxY, matrix.mapY(sx, sy));
        }
    const IntRect box = IntRect{int(std::floor(minX)), int(std::floor(minY)), int(std::ceil(maxX) - std::floor(minX)),
                                int(std::ceil(maxY) - std::floor(minY))}
                            .intersection(dest.rect());
    const std::int64_t du = std::llround(m.a * ONE), dv = std::llround(m.b * ONE);
    for (int y = box.y; y < box.bottom(); ++y) {
        const double py = y + 0.5;
        // The source position of the centre of pixel x = 0 in this row; each further pixel adds
        // m.a to u and m.b to v.
        const double u0 = m.a * 0.5 + m.c * py + m.tx, v0 = m.b * 0.5 + m.d * py + m.ty;
        double xs = box.x, xe = double(box.right());
        // Cuts the row to the pixels whose source coordinate lies between lo and hi. With start
        // -10.5, step 0.5 and limits -0.5 and 40.5 the crossings are 20 and 102, widened to 19 and
        // 103 against rounding. With step 0 the coordinate is constant, so the row is either kept
        // whole or emptied.
        auto narrow = [&](double start, double step, double lo, double hi) {
            if (step == 0) {
                if (start < lo || start >= hi) xe = xs;
                return;
            }
            double t0 = (lo - start) / step, t1 = (hi - start) / step;
            if (t0 > t1) std::swap(t0, t1);
            xs = std::max(xs, std::floor(t0) - 1);
            xe = std::min(xe, std::ceil(t1) + 1);
        };
        narrow(u0, m.a, -0.5, w + 0.5);
        narrow(v0, m.b, -0.5, h + 0.5);
        if (xe <= xs) continue;
        const int x0 = int(xs), x1 = int(xe);
        // Half a pixel is taken off so that the whole part names the upper left neighbour: 5.5,
        // the centre of pixel 5, becomes 5.0 with no fraction. Starting afresh from doubles in
        // each row keeps the rounding of du and dv from adding up down the frame.
        std::int64_t u = std::llround((u0 + m.a * x0) * ONE) - (std::int64_t{1} << 31);
        std::int64_t v = std::llround((v0 + m.b * x0) * ONE) - (std::int64_t{1} << 31);
        std::uint32_t* out = dest.row(y);
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            const std::int64_t sx = u >> 32, sy = v >> 32;
            // The span is one pixel wider than needed at either end, so the exact test is made
            // here. Index -1 is let through because the neighbour to the right or below may still
            // be inside.
            if (sx < -1 || sy < -1 || sx >= w || sy >= h) continue;
            const std::uint32_t p = sampleBefore(src, u, v);
            out[x] = pixel::over(p, p >> 24, out[x]) | dest.alphaForce();
        }
    }
}

// ---- the benchmarks ----

struct Scene {
    // The buffer is not reset between passes: frames are drawn over the results of earlier ones,
    // and no clearing is timed.
    Bitmap buffer = background();
    Bitmap sprite = frame();
    std::vector<Matrix> at = places();
};

void BM_Turned(benchmark::State& state) {
    Scene s;
    DrawOptions o;
    o.smoothing = true;
    for (auto _ : state) {
        for (const Matrix& m : s.at)
            draw(s.buffer, s.sprite, m, o);
        benchmark::DoNotOptimize(s.buffer.data());
    }
    // The time reported is for a pass of sixteen frames, while the item rate counts single frames.
    state.SetItemsProcessed(state.iterations() * PLACES);
}

void BM_TurnedBefore(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        for (const Matrix& m : s.at)
            drawBefore(s.buffer, s.sprite, m);
        benchmark::DoNotOptimize(s.buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * PLACES);
}

void BM_Straight(benchmark::State& state) {
    Scene s;
    for (auto _ : state) {
        // Whole-pixel places close to those of the turned frames. The last starts at x = 660 and
        // ends exactly at 700, so nothing is clipped.
        for (int i = 0; i < PLACES; ++i)
            copyPixels(s.buffer, s.sprite, s.sprite.rect(), {60 + 40 * i, 100 + 17 * i}, nullptr, {}, true);
        benchmark::DoNotOptimize(s.buffer.data());
    }
    state.SetItemsProcessed(state.iterations() * PLACES);
}

BENCHMARK(BM_Turned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedBefore)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Straight)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    {
        // Both ways need their own untouched scene, and the same order of places, because
        // neighbouring frames can overlap.
        Scene now, before;
        DrawOptions o;
        o.smoothing = true;
        for (const Matrix& m : now.at)
            draw(now.buffer, now.sprite, m, o);
        for (const Matrix& m : before.at)
            drawBefore(before.buffer, before.sprite, m);
        const bool same = std::memcmp(now.buffer.data(), before.buffer.data(), std::size_t(W) * H * 4) == 0;
        std::printf("the same pixels as the per-pixel sampler of before: %s\n\n", same ? "yes" : "NO");
    }
    initializeWithRepetitions(argc, argv, 5);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The figures: the two ways taken in turn, many times, each at its best, so that both meet the
    // same load of a shared machine.
    Scene s;
    DrawOptions o;
    o.smoothing = true;
    // Times 20 passes of 16 places, 320 frames, and keeps the lowest time per frame: a batch of
    // 640 us counts as 2 us. Starting from INFINITY lets the first batch set the value.
    auto bestOf = [&](auto&& drawAll, double& best) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 20; ++i)
            drawAll();
        const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        best = std::min(best, us / (20.0 * PLACES));
    };
    double now = INFINITY, before = INFINITY, straight = INFINITY;
    for (int round = 0; round < 400; ++round) {
        bestOf([&] { for (const Matrix& m : s.at) draw(s.buffer, s.sprite, m, o); }, now);
        bestOf([&] { for (const Matrix& m : s.at) drawBefore(s.buffer, s.sprite, m); }, before);
        bestOf([&] {
            for (int i = 0; i < PLACES; ++i)
                copyPixels(s.buffer, s.sprite, s.sprite.rect(), {60 + 40 * i, 100 + 17 * i}, nullptr, {}, true);
        }, straight);
    }
    // The target is tested on the unrounded ratio, so 2.96 prints as 3.0 and still reads NOT met.
    std::printf("\none 40 px frame, one core (each the best of 400 rounds taken in turn): turned and smoothed %.2f us,"
                " before %.2f us, straight copy %.2f us\nspeed-up %.1f times, target at least %.0f times: %s\n",
                now, before, straight, before / now, TARGET_SPEED_UP, before / now >= TARGET_SPEED_UP ? "met" : "NOT met");
    return 0;
}
