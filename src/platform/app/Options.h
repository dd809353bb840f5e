#pragma once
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
};

struct OptionsResult {
    Options options;
    std::string error; // empty when the command line was understood
};

OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usageText();

} // namespace app
