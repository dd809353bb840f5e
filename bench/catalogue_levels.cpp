// Every catalogue level that has a recorded solution, replayed with it headless: the time of each
// whole frame (input, the level's update with its physics step, object pass, render and liquid
// pass, and the stage's frame), from the level's first update to its win. Printed per level: p50
// and p99 in ms, with the level's number; the heaviest level's p99 last.
//
//   catalogue_levels [SOLUTIONS_FOLDER]     (default: the source tree's assets/levels/solutions)

#include "LevelFile.h"
#include "Timing.h"
#include "LevelReplay.h"
#include "engine/level/Levels.h"
#include "platform/app/InputScript.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : std::string(GUZZLE_SOURCE_DIR) + "/assets/levels/solutions";
    double heaviest = 0;
    int heaviestLevel = 0;
    for (int n = 1; n <= 35; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "level-%02d.txt", n);
        const std::filesystem::path path = std::filesystem::path(folder) / name;
        if (!std::filesystem::exists(path)) continue;
        app::InputScriptResult script = app::readInputScriptFile(path.string());
        LevelFile::Result file = LevelFile::parse(Levels::TEXT, n - 1, "the catalogue");
        if (!script.error.empty() || !file.error.empty()) {
            std::fprintf(stderr, "level %d: %s%s\n", n, script.error.c_str(), file.error.c_str());
            return 1;
        }
        std::vector<double> ms;
        LevelReplay::Run run{.level = file.file,
                             .seed = 1,
                             .script = script.script,
                             .frames = static_cast<int>((file.file->level().number("star1", 45) + 5) * 30),
                             .onFrame = [&](int, double t) { ms.push_back(t); }};
        ms.reserve(static_cast<std::size_t>(run.frames));
        const LevelReplay::Outcome o = LevelReplay::play(run);
        if (ms.empty()) continue;
        const double p50 = percentile(ms, 0.5), p99 = percentile(ms, 0.99);
        std::printf("level %2d: %4zu frames (%s), whole frame p50 %.3f ms, p99 %.3f ms\n", n, ms.size(),
                    o.won ? "won" : "not won", p50, p99);
        if (p99 > heaviest) {
            heaviest = p99;
            heaviestLevel = n;
        }
    }
    if (heaviestLevel) std::printf("heaviest: level %d, p99 %.3f ms (target 5 ms)\n", heaviestLevel, heaviest);
    return 0;
}
