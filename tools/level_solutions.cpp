// The solution runner: replays the recorded solution of catalogue levels and proves each one.
//
//   level_solutions SOLUTIONS_FOLDER [LEVEL_NUMBER...] [--file LEVELS_FILE]
//
// SOLUTIONS_FOLDER holds level-NN.txt (NN the level's number, from 01), each an input script of the
// headless driver whose frames count from the level's first update. For each level asked for (all
// that have a solution when none is named) it checks that:
// - the solution wins the level with 3 stars (a score of at most star3), under the headless seed;
// - an idle run (no input until star1 + 5 s) neither wins nor loses a monster;
// - under seeds 0 to 9, with each gesture of the script moved by up to 2 frames and 2 px, the
//   solution wins with at least 2 stars in at least 9 of the 10 runs.
// Levels come from the catalogue compiled into the program unless --file names another document.
// Exit status 0 when every level asked for passes, 1 when one fails, 2 for bad arguments or files.

#include "LevelFile.h"
#include "LevelReplay.h"
#include "engine/level/Levels.h"
#include "platform/app/InputScript.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int FPS = 30;
constexpr std::uint64_t SOLUTION_SEED = 1;
constexpr int JITTER_RUNS = 10, JITTER_WINS = 9, JITTER_FRAMES = 2;
constexpr double JITTER_PIXELS = 2;
// Frames a solution may take: the 1-star limit and the time to settle.
int frameLimit(const xml::Element& level) {
    return static_cast<int>((level.number("star1", 45) + 5) * FPS);
}

std::string scoreText(const LevelReplay::Outcome& o) {
    char s[96];
    std::snprintf(s, sizeof s, "%s, score %.1f, %d stars", o.won ? "won" : o.lost ? "lost" : "unfinished", o.score,
                  o.stars);
    return s + (o.error.empty() ? std::string() : ", error: " + o.error);
}

bool prove(const std::string& text, const std::string& name, int index, const app::InputScript& script) {
    LevelFile::Result file = LevelFile::parse(text, index, name);
    if (!file.error.empty()) {
        std::cout << "level " << index + 1 << ": " << file.error << "\n";
        return false;
    }
    const xml::Element& level = file.file->level();
    const double star3 = level.number("star3", 15);
    bool ok = true;
    std::ostringstream line;
    line << "level " << index + 1 << ":";

    // One program plays them all: the solution from the game's start, then the idle run and the
    // jittered runs in the level built anew each time.
    std::vector<LevelReplay::Run> runs;
    runs.push_back({.level = file.file, .seed = SOLUTION_SEED, .script = script, .frames = frameLimit(level)});
    runs.push_back({.level = file.file, .seed = SOLUTION_SEED, .frames = frameLimit(level)});
    for (int seed = 0; seed < JITTER_RUNS; ++seed)
        runs.push_back({.level = file.file,
                        .seed = static_cast<std::uint64_t>(seed),
                        .script = LevelReplay::jittered(script, static_cast<std::uint64_t>(seed), JITTER_FRAMES,
                                                        JITTER_PIXELS),
                        .frames = frameLimit(level)});
    const std::vector<LevelReplay::Outcome> outcomes = LevelReplay::playAll(runs);

    const LevelReplay::Outcome& solved = outcomes[0];
    const bool solvedOk = solved.won && solved.stars == 3 && solved.score <= star3 && solved.error.empty();
    ok &= solvedOk;
    line << " solution " << scoreText(solved) << " (star3 " << star3 << ")" << (solvedOk ? "" : " FAILED") << ";";

    const LevelReplay::Outcome& idled = outcomes[1];
    const bool idleOk = !idled.won && !idled.lost && idled.error.empty();
    ok &= idleOk;
    line << " idle " << scoreText(idled) << " after " << idled.frames << " frames" << (idleOk ? "" : " FAILED") << ";";

    int wins = 0;
    std::string scores;
    for (int seed = 0; seed < JITTER_RUNS; ++seed) {
        const LevelReplay::Outcome& o = outcomes[static_cast<std::size_t>(2 + seed)];
        const bool won = o.won && o.stars >= 2 && o.error.empty();
        wins += won;
        char s[32];
        std::snprintf(s, sizeof s, "%s%.1f%s", scores.empty() ? "" : " ", o.score, won ? "" : (o.won ? "*" : "x"));
        scores += s;
        if (!o.error.empty()) std::cout << "level " << index + 1 << ", seed " << seed << ": " << o.error << "\n";
    }
    const bool jitterOk = wins >= JITTER_WINS;
    ok &= jitterOk;
    line << " jitter " << wins << " of " << JITTER_RUNS << " won with 2 stars or more (" << scores << ")"
         << (jitterOk ? "" : " FAILED");
    std::cout << line.str() << std::endl;
    return ok;
}

std::string solutionPath(const std::string& folder, int number) {
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.txt", number);
    return (std::filesystem::path(folder) / name).string();
}

} // namespace

int main(int argc, char** argv) {
    std::string folder, levelsPath;
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--file" && i + 1 < argc) levelsPath = argv[++i];
        else if (folder.empty()) folder = a;
        else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos && a.size() < 4)
            numbers.push_back(std::stoi(a));
        else {
            std::cerr << "usage: level_solutions SOLUTIONS_FOLDER [LEVEL_NUMBER...] [--file LEVELS_FILE]\n";
            return 2;
        }
    }
    if (folder.empty()) {
        std::cerr << "usage: level_solutions SOLUTIONS_FOLDER [LEVEL_NUMBER...] [--file LEVELS_FILE]\n";
        return 2;
    }
    std::string text = Levels::TEXT, name = "the catalogue";
    if (!levelsPath.empty()) {
        LevelFile::Result file = LevelFile::read(levelsPath, 0);
        if (!file.error.empty()) {
            std::cerr << file.error << "\n";
            return 2;
        }
        std::ifstream in(levelsPath);
        text.assign(std::istreambuf_iterator<char>(in), {});
        name = levelsPath;
    }
    if (numbers.empty())
        for (int n = 1; n <= 35; ++n)
            if (std::filesystem::exists(solutionPath(folder, n))) numbers.push_back(n);
    if (numbers.empty()) {
        std::cerr << folder << " holds no solutions\n";
        return 2;
    }
    bool ok = true;
    for (int n : numbers) {
        app::InputScriptResult script = app::readInputScriptFile(solutionPath(folder, n));
        if (!script.error.empty()) {
            std::cerr << script.error << "\n";
            return 2;
        }
        ok &= prove(text, name, n - 1, script.script);
    }
    return ok ? 0 : 1;
}
