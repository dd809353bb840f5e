// Reading one element of 100 000 attributes (about 1.1 MB), as a pasted document might hold,
// beside pugixml reading the same text alone. Prints a summary with the target at the end.
#include "BenchSupport.h"

#include "platform/xml/Parser.h"

#include <pugixml.hpp>

#include <cstdio>
#include <string>

namespace {

constexpr int ATTRIBUTES = 100'000;

// The text is built once, on the first call, and handed out by reference: both benchmarks and the
// summary in main use the same bytes, and the building stays outside the timed loops.
const std::string& manyAttributes() {
    static const std::string text = [] {
        std::string t = "<A";
        // The names a0 to a99999 all differ, as XML demands within one element, while the values
        // repeat: a7 and a1007 both hold 7.
        for (int i = 0; i < ATTRIBUTES; ++i)
            t += " a" + std::to_string(i) + "=\"" + std::to_string(i % 1000) + "\"";
        return t + "/>";
    }();
    return text;
}

void BM_ManyAttributes(benchmark::State& state) {
    const std::string& text = manyAttributes();
    for (auto _ : state)
        benchmark::DoNotOptimize(xml::Parser::parse(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_ManyAttributes)->Unit(benchmark::kMillisecond);

void BM_ManyAttributes_pugixml(benchmark::State& state) {
    const std::string& text = manyAttributes();
    for (auto _ : state) {
        // Made inside the loop so that freeing the tree counts in the time, as it does for the
        // temporary result in the other benchmark.
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(BM_ManyAttributes_pugixml)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    initializeWithRepetitions(argc, argv, 5);
    BestRunReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    constexpr double TARGET_MS = 50;
    const auto ours = reporter.ms.find("BM_ManyAttributes");
    const auto pugi = reporter.ms.find("BM_ManyAttributes_pugixml");
    // A filter on the command line can leave either benchmark out, and the summary needs both
    // times. Missing the target changes only the printed word, not the exit status.
    if (ours != reporter.ms.end() && pugi != reporter.ms.end())
        std::printf(
            "\nbest of the repetitions: %d attributes (%.1f MB) read in %.2f ms (target %.0f ms, %s); "
            "pugixml alone %.2f ms\n",
            ATTRIBUTES, double(manyAttributes().size()) / 1e6, ours->second, TARGET_MS,
            ours->second <= TARGET_MS ? "ok" : "OVER", pugi->second);
    benchmark::Shutdown();
    return 0;
}
