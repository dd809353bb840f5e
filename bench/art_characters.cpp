// Drawing every frame of the character and effect art once: each frame of each symbol of the group
// (monsters, professors, the cannon, liquid, fire, explosion, portals, with the parts they are
// made of) is shown and drawn with Cairo into an image, as the start-up captures do. Target: the
// whole group in at most 1 s on one core. Prints the figure, per family, at the end.
#include "art/Library.h"
#include "platform/display/Matrix.h"
#include "platform/display/MovieClip.h"
#include "platform/display/RenderContext.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include <cstdio>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int PAD = 4; // the capture's margin around a frame

struct Family {
    std::string name;
    std::vector<std::string> symbols;
    int frames = 0;
};

// The group's own table, so that nothing else of the library is drawn.
const art::Library& table() {
    static const art::Library lib = [] {
        art::Library l;
        l.addAll(art::characterSymbols());
        return l;
    }();
    return lib;
}

std::string familyOf(const std::string& symbol) {
    for (const char* prefix : {"Monster", "Professor", "Cannon", "Teleport", "Portal"})
        if (symbol.rfind(prefix, 0) == 0) return prefix;
    return "liquid, fire, explosion";
}

std::vector<Family> families() {
    std::map<std::string, Family> byName;
    for (const auto& name : table().names()) {
        Family& f = byName[familyOf(name)];
        f.name = familyOf(name);
        f.symbols.push_back(name);
        f.frames += std::max(1, table().get(name).frames);
    }
    std::vector<Family> out;
    for (auto& [n, f] : byName)
        out.push_back(std::move(f));
    return out;
}

double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Every frame of every symbol of the family, drawn once, as the start-up capture does it: the
// frame's bounds are measured and it is drawn into a fresh transparent image of that size.
int drawFamily(const Family& family) {
    int drawn = 0;
    for (const auto& name : family.symbols) {
        auto clip = table().createClip(name);
        clip->stop();
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            const display::Rectangle r = clip->getBounds(clip.get());
            const int w = std::max(1, int(std::ceil(r.width)) + 2 * PAD);
            const int h = std::max(1, int(std::ceil(r.height)) + 2 * PAD);
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            cairo_t* cr = cairo_create(surface);
            // Curves flattened to a quarter pixel, as the stage draws them.
            cairo_set_tolerance(cr, 0.25);
            cairo_translate(cr, PAD - std::floor(r.x), PAD - std::floor(r.y));
            display::RenderContext rc = display::RenderContext::fromCurrent(cr);
            clip->render(rc, display::Matrix(), 1);
            cairo_surface_flush(surface);
            benchmark::DoNotOptimize(cairo_image_surface_get_data(surface));
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
            ++drawn;
        }
    }
    return drawn;
}

void BM_DrawFamily(benchmark::State& state, const Family* family) {
    int frames = 0;
    for (auto _ : state)
        frames = drawFamily(*family);
    state.counters["frames"] = frames;
}

} // namespace

int main(int argc, char** argv) {
    static const std::vector<Family> all = families();
    // --once: a single pass and no benchmark runs, for a profiler or an instruction counter.
    const bool once = argc > 1 && std::string(argv[1]) == "--once";
    for (const Family& f : all)
        benchmark::RegisterBenchmark(("draw all frames: " + f.name).c_str(), BM_DrawFamily, &f)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3);
    if (!once) {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    // The figure of the target: the whole group, once, in processor time of this one thread (the
    // machine may be shared), best of three runs.
    double best = 1e9;
    int frames = 0;
    for (int run = 0; run < (once ? 1 : 3); ++run) {
        const double t0 = threadMilliseconds();
        frames = 0;
        for (const Family& f : all)
            frames += drawFamily(f);
        const double ms = threadMilliseconds() - t0;
        std::printf("pass %d: %.0f ms\n", run + 1, ms);
        best = std::min(best, ms);
    }
    std::printf("\nCharacter and effect art: %d frames of %zu symbols drawn in %.0f ms on one core "
                "(target: at most 1000 ms) %s\n",
                frames, table().names().size(), best, best <= 1000 ? "OK" : "TOO SLOW");
    return 0;
}
