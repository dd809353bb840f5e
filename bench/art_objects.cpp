// Drawing every frame of every object and scenery symbol once (blocks, devices, terrain, the ten
// backgrounds, decorations, and the state and loop clips nested in them), as the start-up
// captures do: a fresh instance per symbol, sent to each frame and drawn into a bitmap around its
// bounds. Target: at most 1 s on one core.
#include "art/Library.h"
#include "platform/display/MovieClip.h"
#include "platform/display/RenderContext.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> symbolNames() {
    std::vector<std::string> names;
    for (auto group : {art::objectSymbols, art::scenerySymbols})
        for (const auto& d : group())
            if (d.kind != art::SymbolKind::Sound) names.push_back(d.name);
    return names;
}

// One surface large enough for any frame (the backgrounds are the largest).
struct Target {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1024, 1024);
    cairo_t* cr = cairo_create(surface);
    ~Target() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

void drawFrame(Target& t, display::DisplayObject& o) {
    const display::Rectangle box = o.getBounds(&o);
    const int w = std::min(1024, int(std::ceil(box.width)) + 1),
              h = std::min(1024, int(std::ceil(box.height)) + 1);
    cairo_save(t.cr);
    cairo_set_operator(t.cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(t.cr, 0, 0, w, h);
    cairo_fill(t.cr);
    cairo_restore(t.cr);
    display::RenderContext rc = display::RenderContext::fromCurrent(t.cr);
    o.render(rc, display::Matrix(1, 0, 0, 1, -std::floor(box.x), -std::floor(box.y)), 1.0);
}

// Draws everything once; returns the number of frames drawn.
int drawAll(const art::Library& lib, const std::vector<std::string>& names, Target& t) {
    int frames = 0;
    for (const auto& name : names) {
        const art::SymbolDefinition& d = lib.get(name);
        if (d.kind == art::SymbolKind::Clip) {
            auto clip = lib.createClip(name);
            for (int f = 1; f <= clip->totalFrames(); ++f, ++frames) {
                clip->gotoAndStop(f);
                drawFrame(t, *clip);
            }
        } else {
            auto o = lib.create(name);
            drawFrame(t, *o);
            ++frames;
        }
    }
    cairo_surface_flush(t.surface);
    return frames;
}

void BM_DrawAllObjectAndSceneryFrames(benchmark::State& state) {
    const art::Library& lib = art::Library::instance();
    const auto names = symbolNames();
    Target target;
    int frames = 0;
    for (auto _ : state) {
        frames = drawAll(lib, names, target);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(target.surface));
    }
    state.counters["symbols"] = double(names.size());
    state.counters["frames"] = frames;
}
BENCHMARK(BM_DrawAllObjectAndSceneryFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // One plain line: a single pass, timed on its own.
    const art::Library& lib = art::Library::instance();
    const auto names = symbolNames();
    Target target;
    const auto t0 = std::chrono::steady_clock::now();
    const int frames = drawAll(lib, names, target);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("object and scenery art: %zu symbols, %d frames drawn once in %.1f ms (target 1000 ms) %s\n",
                names.size(), frames, ms, ms <= 1000 ? "ok" : "TOO SLOW");
    return 0;
}
