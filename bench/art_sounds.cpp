// Making every sound of the asset library at start-up: the three music tracks and every effect,
// synthesised on one core (target: at most 300 ms).
//   cold start:      the first making in this process, buffers not yet grown, printed before the runs
//   BM_MakeAllSounds: every later making, a fresh library each time
#include "art/Library.h"
#include "platform/audio/Sound.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

// Processor time of this thread, in milliseconds: on a busy machine it leaves out the time the
// thread waited for a core.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Makes every sound once, printing the time each took, then the totals.
void makeAllOnce() {
    art::Library library;
    library.addAll(art::soundSymbols());
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = cpuMs();
    for (const auto& name : library.names(art::SymbolKind::Sound)) {
        const auto start = std::chrono::steady_clock::now();
        library.sound(name);
        const auto end = std::chrono::steady_clock::now();
        std::printf("  %-18s %7.2f ms\n", name.c_str(),
                    std::chrono::duration<double, std::milli>(end - start).count());
    }
    const double cpu = cpuMs() - cpuStart;
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    std::printf(
        "cold start: every sound made in %.1f ms (%.1f ms of processor time; target: at most 300 ms)\n", wall,
        cpu);
}

void BM_MakeAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        art::Library library;
        library.addAll(art::soundSymbols());
        state.ResumeTiming();
        library.makeAllSounds();
        benchmark::DoNotOptimize(library.sound("SoundTrack1")->samples().data());
    }
}
BENCHMARK(BM_MakeAllSounds)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    std::printf("cold start, sound by sound:\n");
    makeAllOnce();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
