// Peak resident memory while a level is played: every level of the catalogue and every level
// fixture (tests/fixtures/levels/), each in a fresh process (this program started again with
// --child) that starts the game in the level, as --level-file does (the pre-render of the art cache
// included), and plays it for ten seconds with every frame drawn, as the window does. Prints each
// level's peak and the heaviest against the target of 260 MB.
//
//   game_level_memory [FILE...]     (level files to measure besides; each LEVEL of a LEVELS document)
#include "GameProgram.h"
#include "LevelFile.h"
#include "engine/level/Levels.h"
#include "platform/app/Program.h"
#include "platform/app/StageSurface.h"
#include "platform/display/Stage.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr double TARGET_MB = 260;
constexpr int FRAMES = 300; // ten seconds of play

// A level to measure: a file and a LEVEL of it, or (empty path) a level of the catalogue.
struct Case {
    std::string path;
    int index = 0;
    std::string name() const {
        return (path.empty() ? "catalogue" : std::filesystem::path(path).filename().string()) + " level " +
               std::to_string(index);
    }
};

// ---- the child: one level ----

int child(const Case& c) {
    const LevelFile::Result level =
        c.path.empty() ? LevelFile::parse(Levels::TEXT, c.index, "the catalogue") : LevelFile::read(c.path, c.index);
    if (!level.file) {
        std::fprintf(stderr, "%s\n", level.error.c_str());
        return 2;
    }
    GameProgram::Config config;
    config.headless = true;
    config.muted = true;
    config.levelFile = level.file;
    GameProgram program(config);
    display::Stage& stage = program.stage();
    app::StageSurface surface(stage.stageWidth(), stage.stageHeight());
    for (int frame = 0; frame < FRAMES; ++frame) {
        program.frame(frame * app::FRAME_MS);
        stage.advanceFrame();
        surface.render(stage);
    }
    std::fflush(nullptr);
    _exit(0); // the peak is the level's, not that of taking the game down
}

// ---- the parent ----

// The peak resident memory of one child, in MB; negative when it failed.
double runOnce(const Case& c) {
    const pid_t pid = fork();
    if (pid == 0) {
        const std::string index = std::to_string(c.index);
        execl("/proc/self/exe", "game_level_memory", "--child", c.path.c_str(), index.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return double(usage.ru_maxrss) / 1024.0;
}

// The levels of a level file that the game can play (1 for a single LEVEL), 0 when it cannot be read.
int levelsIn(const std::string& path) {
    const LevelFile::Result first = LevelFile::read(path, 0);
    if (!first.file) return 0;
    int n = 0;
    while (first.file->levelOf(n) && LevelFile::read(path, n).file)
        ++n;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--child") return child({argv[2], std::atoi(argv[3])});
    std::vector<Case> cases;
    for (int i = 0; LevelFile::parse(Levels::TEXT, i, "the catalogue").file; ++i)
        cases.push_back({"", i});
    std::vector<std::string> files;
    const std::filesystem::path fixtures = std::filesystem::path(GUZZLE_SOURCE_DIR) / "tests/fixtures/levels";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(fixtures, error))
        if (entry.path().extension() == ".xml") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    for (int i = 1; i < argc; ++i)
        files.push_back(argv[i]);
    for (const auto& f : files) {
        const int n = levelsIn(f);
        if (n == 0) std::printf("%s: no level to play\n", f.c_str());
        for (int i = 0; i < n; ++i)
            cases.push_back({f, i});
    }

    std::printf("peak memory while a level is played (%d frames, every frame drawn)\n", FRAMES);
    double heaviest = 0;
    std::string heaviestName;
    int failed = 0;
    for (const Case& c : cases) {
        const double mb = runOnce(c);
        if (mb < 0) {
            std::printf("  %-32s did not run\n", c.name().c_str());
            ++failed;
            continue;
        }
        std::printf("  %-32s %6.1f MB\n", c.name().c_str(), mb);
        std::fflush(stdout);
        if (mb > heaviest) heaviest = mb, heaviestName = c.name();
    }
    std::printf("heaviest: %s, %.1f MB, target %.0f MB: %s\n", heaviestName.c_str(), heaviest, TARGET_MB,
                heaviest <= TARGET_MB && failed == 0 ? "met" : "NOT met");
    return failed == 0 ? 0 : 1;
}
