#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// Command-line options of the program: `--headless` runs without a window on a virtual clock.
struct Options {
    bool headless = false;
    bool demo = false;
    bool help = false;
    std::string scriptPath;       // --script FILE: input script replayed by the headless driver
    std::vector<int> pngAt;       // --png-at N[,N...]: frames written to PNG
    int pngEvery = 0;             // --png-every K: every K-th frame written to PNG
    std::string outDir = "out";   // --out DIR
    std::optional<int> frames;    // --frames N: stop after N frames (headless default 300)
    bool muted = false;           // --mute: no audio device
    std::string levelFile;        // --level-file FILE: start in a level of this document
    std::optional<int> levelIndex;        // --level N: which one (the document's N-th LEVEL)
    std::optional<std::uint64_t> seed;    // --seed S: the random source's seed
    int benchFrames = 0;          // --bench-frames N: the window stops after N frames and prints what
                                  // drawing and presenting them took
};

struct OptionsResult {
    Options options;
    std::string error; // empty when the command line was understood
};

OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usageText();

} // namespace app
