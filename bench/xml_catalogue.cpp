// Reading and printing a document the size of the level catalogue: 35 levels of 40 elements each.
#include "platform/xml/Element.h"
#include "platform/xml/Parser.h"

#include <benchmark/benchmark.h>

namespace {

// Each append hands back the child inside the tree, so the setters fill the document in place. A
// level gets 14 DBLOCK elements (i = 0, 3, ... 39) and 26 GAME_BLOCK elements, 1400 in all over
// the 35 levels.
xml::Element makeCatalogue() {
    xml::Element root("LEVELS");
    for (int level = 0; level < 35; ++level) {
        xml::Element& l = root.append(xml::Element("LEVEL"));
        l.setNumber("star3", 20 + level).setNumber("star1", 45 + level);
        for (int i = 0; i < 40; ++i) {
            xml::Element& e = l.append(xml::Element(i % 3 ? "GAME_BLOCK" : "DBLOCK"));
            e.setNumber("x", 12.5 * i + level)
                .setNumber("y", 300 - 7.25 * i)
                .setNumber("angle", i * 15 % 360);
            e.setText("type", "WOOD").setText("sprite", "WoodBlock2").setNumber("id", level * 100 + i);
            // The same test as for the tag above: the DBLOCK elements alone get a FIXTURE, which
            // makes a third depth of nesting, 490 elements in total.
            if (i % 3 == 0)
                e.append(xml::Element("FIXTURE")).setNumber("width", 100).setNumber("height", 6.5);
        }
    }
    return root;
}

void parseCatalogue(benchmark::State& state) {
    // Printed before the loop, so the time covers parsing alone.
    const std::string text = makeCatalogue().toString();
    for (auto _ : state)
        benchmark::DoNotOptimize(xml::Parser::parse(text));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}
BENCHMARK(parseCatalogue)->Unit(benchmark::kMillisecond);

void printCatalogue(benchmark::State& state) {
    const xml::Element catalogue = makeCatalogue();
    for (auto _ : state)
        benchmark::DoNotOptimize(catalogue.toString());
}
BENCHMARK(printCatalogue)->Unit(benchmark::kMillisecond);

// Looks up and converts three attributes on each of the 1400 elements, 4200 reads per iteration.
// The FIXTURE elements lie one step deeper and are not visited. Handing the sum on keeps the reads
// from being optimised away.
void readNumbers(benchmark::State& state) {
    const xml::Element catalogue = makeCatalogue();
    for (auto _ : state) {
        double sum = 0;
        for (const auto& level : catalogue.children())
            for (const auto& e : level.children())
                sum += e.number("x") + e.number("y") + e.number("angle");
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(readNumbers)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
