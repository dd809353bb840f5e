// The whole art cache built from the game's art, as start-up builds it behind the pre-render
// screen: the eleven loader tasks, then initBds. Prints the time of each part and the total
// against the target. Each run starts from an empty cache.
#include "Timing.h"
#include "art/Library.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/AsyncLoader.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/PreRenderArtCache.h"
#include "game/loader/PreRenderTasks.h"
#include "platform/system/SteadyClock.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times rebuilds of the art cache, which lives in GameDataStore's static members and so is shared
// by every step here. main first stops if the library lacks symbols, then drives the tasks once
// through AsyncLoader, and then calls buildOnce for the measured runs. The fastest run supplies
// the printed timings, while printContents reads whatever the last run left in the store. It
// therefore has to come before the final clear.
constexpr double TARGET_MS = 1500;

struct Run {
    std::vector<double> taskMs; // each pre-render task, in queue order
    double initBdsMs = 0;
    double totalMs = 0;
};

// Clearing happens before t0 and stays out of the timings. Creating the tasks counts towards
// totalMs but has no entry of its own, so the parts add up to slightly less than the total.
Run buildOnce(const art::Library& library) {
    GameDataStore::clear();
    Run run;
    const auto t0 = std::chrono::steady_clock::now();
    auto tasks = PreRenderTasks::create(library);
    for (auto& task : tasks) {
        const auto t = std::chrono::steady_clock::now();
        while (!task->isCompleted())
            task->doStep();
        run.taskMs.push_back(msSince(t));
    }
    const auto t = std::chrono::steady_clock::now();
    GameDataStore::initBds(library);
    run.initBdsMs = msSince(t);
    run.totalMs = msSince(t0);
    return run;
}

// Sums frames and their areas through three nested overloads, from lists down to single sets.
// Nothing looks for duplicates, so a set listed twice counts twice. Two 40 x 40 frames give 3200
// pixels.
struct Count {
    long frames = 0;
    long pixels = 0;
    void add(const GameDataStore::FrameSet& set) {
        // An empty slot in a list adds nothing.
        if (!set) return;
        for (const auto& f : set->frames()) {
            ++frames;
            pixels += long(f->width()) * f->height();
        }
    }
    void add(const GameDataStore::FrameSets& sets) {
        for (const auto& s : sets)
            add(s);
    }
    void add(const std::vector<GameDataStore::FrameSets>& lists) {
        for (const auto& l : lists)
            add(l);
    }
};

// How much the cache holds, per member the loader fills and for initBds's members together.
void printContents() {
    using G = GameDataStore;
    Count monsters, woods, fire, portals, decos, rest;
    monsters.add(G::monsters);
    woods.add(G::woods);
    fire.add(G::fireParticle);
    portals.add(G::portals);
    decos.add(G::decorations);
    rest.add(G::ropeBurn);
    // The pointers in one braced list must share a type, so members are grouped by type here and
    // in the next loop.
    for (const auto* sets : {&G::metalRopes, &G::winds, &G::candles, &G::jump, &G::magnets, &G::metals,
                             &G::plastics, &G::buttons, &G::cursors, &G::electros})
        rest.add(*sets);
    for (const auto* set :
         {&G::explosion, &G::propeller, &G::elastic, &G::spikes, &G::separateParticle, &G::portalField})
        rest.add(*set);
    const std::pair<const char*, Count*> rows[] = {{"monsters", &monsters}, {"woods", &woods},
                                                   {"fireParticle", &fire}, {"portals", &portals},
                                                   {"decorations", &decos}, {"initBds members", &rest}};
    std::printf("\ncache contents\n");
    for (auto [name, c] : rows)
        std::printf("  %-16s %6ld frames %8.2f Mpixels\n", name, c->frames, double(c->pixels) / 1e6);
}

} // namespace

int main(int argc, char** argv) {
    // atoi yields 0 for text that is no number, and max lifts that, 0 and negatives to 1, so at
    // least one run fills best.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const art::Library& library = art::Library::instance();
    const auto missing = PreRenderArtCache::missingSymbols(library);
    if (!missing.empty()) {
        std::printf("the art library lacks %zu symbols of the art cache:", missing.size());
        for (const auto& name : missing)
            std::printf(" %s", name.c_str());
        std::printf("\n");
        return 1;
    }
    // The same work through the loader's time slices, once, as the pre-render screen drives it.
    {
        GameDataStore::clear();
        sys::SteadyClock clock;
        // The tasks are created before t0, so this time leaves out their creation, unlike
        // buildOnce's total.
        AsyncLoader loader(PreRenderTasks::create(library), PreRenderTasks::MAX_DELAY, clock);
        int slices = 0;
        const auto t0 = std::chrono::steady_clock::now();
        while (loader.hasTaks()) {
            loader.update();
            ++slices;
        }
        std::printf("loader: %d slices of at most %.0f ms (+ one step), %.1f ms\n", slices,
                    PreRenderTasks::MAX_DELAY, msSince(t0));
    }
    Run best;
    // Infinity lets the first run replace this placeholder.
    best.totalMs = std::numeric_limits<double>::infinity();
    for (int i = 0; i < runs; ++i) {
        Run r = buildOnce(library);
        std::printf("run %d: %.1f ms\n", i + 1, r.totalMs);
        // The whole Run is copied, so the part times belong to the same run as the total rather
        // than being separate minima.
        if (r.totalMs < best.totalMs) best = r;
    }
    // Matched to taskMs by position, so the order must follow that of PreRenderTasks::create.
    const char* names[] = {"MonsterTask 1",  "MonsterTask 2",  "MonsterTask 3", "MonsterTask 4",
                           "MonsterTask 5",  "MonsterTask 6",  "WoodTask",      "LiquidFireTask",
                           "TeleportTask 1", "TeleportTask 2", "DecoTask"};
    std::printf("\nbest of %d runs, one core\n", runs);
    for (std::size_t i = 0; i < best.taskMs.size(); ++i)
        std::printf("  %-16s %8.1f ms\n", i < 11 ? names[i] : "task", best.taskMs[i]);
    std::printf("  %-16s %8.1f ms\n", "initBds", best.initBdsMs);
    std::printf("whole art cache: %.1f ms, target %.0f ms: %s\n", best.totalMs, TARGET_MS,
                best.totalMs <= TARGET_MS ? "met" : "NOT met");
    printContents();
    GameDataStore::clear();
    // A missed target shows in the printed text alone; the exit code stays 0.
    return 0;
}
