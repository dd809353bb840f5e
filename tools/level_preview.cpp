// A picture of any level at any frame:
//
//   level_preview OUT_FOLDER LEVEL_NUMBER FRAME[,FRAME...] [--script FILE] [--win N] [--file LEVELS_FILE]
//                 [--seed S]
//
// Plays the level headless (of the compiled-in catalogue, or of LEVELS_FILE), with the input script
// if one is given (a recorded solution of assets/levels/solutions/, say), and writes the chosen
// frames, counted from the level's first update, to OUT_FOLDER/frame-NNNNN.png; --win N also writes
// the frame N frames after the level is first won. Prints how the level ended and when it was won.

#include "LevelFile.h"
#include "LevelReplay.h"
#include "engine/level/Levels.h"
#include "platform/app/InputScript.h"

#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: level_preview OUT_FOLDER LEVEL_NUMBER FRAME[,FRAME...] [--script FILE] [--win N]"
                 " [--file LEVELS_FILE] [--seed S]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    try {
        LevelReplay::Run run;
        run.pngFolder = argv[1];
        const int number = std::stoi(argv[2]);
        std::stringstream frames(argv[3]);
        for (std::string f; std::getline(frames, f, ',');)
            run.pngAt.push_back(std::stoi(f));
        std::string scriptPath, levelsPath;
        for (int i = 4; i + 1 < argc; i += 2) {
            const std::string a = argv[i], v = argv[i + 1];
            if (a == "--script") scriptPath = v;
            else if (a == "--win") run.pngAfterWin = std::stoi(v);
            else if (a == "--file") levelsPath = v;
            else if (a == "--seed") run.seed = std::stoull(v);
            else return usage();
        }
        if ((argc - 4) % 2 != 0) return usage();
        LevelFile::Result file = levelsPath.empty() ? LevelFile::parse(Levels::TEXT, number - 1, "the catalogue")
                                                    : LevelFile::read(levelsPath, number - 1);
        if (!file.error.empty()) {
            std::cerr << file.error << "\n";
            return 2;
        }
        run.level = file.file;
        if (!scriptPath.empty()) {
            app::InputScriptResult script = app::readInputScriptFile(scriptPath);
            if (!script.error.empty()) {
                std::cerr << script.error << "\n";
                return 2;
            }
            run.script = std::move(script.script);
        }
        const int last = *std::max_element(run.pngAt.begin(), run.pngAt.end());
        // Without --win the run ends with the last frame asked for.
        run.frames = run.pngAfterWin < 0 ? last + 1
                                         : std::max(last + 1, static_cast<int>((file.file->level().number("star1", 45) + 10) * 30));
        run.stopAtEnd = true;
        const LevelReplay::Outcome o = LevelReplay::play(run);
        std::cout << "level " << number << ": " << (o.won ? "won" : o.lost ? "lost" : "unfinished") << ", score "
                  << o.score << ", stars " << o.stars << ", " << o.frames << " frames";
        if (o.wonAt >= 0) std::cout << ", won in frame " << o.wonAt;
        std::cout << "\n";
        if (!o.error.empty()) {
            std::cerr << o.error << "\n";
            return 1;
        }
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return usage();
    }
}
