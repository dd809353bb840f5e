/*
 * Plays scripted input against a level without a window and reports how each run ended. One
 * program serves all runs: the first run sets up its level and seed, and later runs restart that
 * level with their own seed. Within a run, each frame applies the due input, advances the services
 * and then the stage, and afterwards looks at the level for its end. A separate helper varies a
 * script's timing and positions by seed.
 */
#include "LevelReplay.h"

#include "GameProgram.h"
#include "LevelFile.h"
#include "Main.h"
#include "engine/RunContext.h"
#include "engine/level/Level.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/Program.h"
#include "platform/app/StageSurface.h"
#include "platform/display/Stage.h"
#include "platform/system/Random.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace {

// Frames run after the win or loss, so the score timer has seen it and stopped.
constexpr int SETTLE_FRAMES = 2;

// Frame 42 becomes frame-00042.png, so names sort in frame order. A folder that cannot be made
// shows up as the failure to write the picture, and only the first error of a run is kept.
void writePng(app::StageSurface& surface, display::Stage& stage, const std::string& folder, int frame,
              std::string& error) {
    surface.render(stage);
    char name[32];
    std::snprintf(name, sizeof name, "frame-%05d.png", frame);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::string e = surface.writePng((std::filesystem::path(folder) / name).string());
    if (!e.empty() && error.empty()) error = e;
}

} // namespace

std::vector<LevelReplay::Outcome> LevelReplay::playAll(const std::vector<Run>& runs) {
    std::vector<Outcome> outcomes;
    if (runs.empty()) return outcomes;
    GameProgram::Config config;
    config.headless = true;
    config.muted = true;
    config.levelFile = runs.front().level;
    config.seed = runs.front().seed;
    GameProgram program(config);
    // An error in the level ends the run instead of the frame loop's trap rebuilding the level.
    RunContext::current().strictLevelErrors = true;
    display::Stage& stage = program.stage();
    app::StageSurface surface(stage.stageWidth(), stage.stageHeight());
    // Carried across the runs: the program's clock moves only forwards, so restarting at 0 would
    // leave it standing still until the old time was reached.
    int clockFrame = 0;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // The first run already has its seed and level from the config.
        if (i > 0) program.restartLevel(runs[i].seed);
        outcomes.push_back(playOne(program, stage, surface, runs[i], clockFrame));
    }
    program.shutdown();
    return outcomes;
}

LevelReplay::Outcome LevelReplay::playOne(GameProgram& program, display::Stage& stage, app::StageSurface& surface,
                                          const Run& run, int& clockFrame) {
    Outcome out;
    std::size_t next = 0;
    int endAt = -1, pngWinAt = -1;
    for (int frame = 0; frame < run.frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        try {
            // Several events may fall on one frame and are applied in script order. The events
            // must be sorted by frame, since an early one behind a later one has to wait for it.
            while (next < run.script.events.size() && run.script.events[next].frame <= frame)
                app::applyScriptEvent(stage, run.script.events[next++]);
            program.frame(clockFrame++ * app::FRAME_MS);
            stage.advanceFrame();
        } catch (const std::exception& e) {
            // The failing frame is included in the count, and the runs after this one still take
            // place.
            out.error = "frame " + std::to_string(frame) + ": " + e.what();
            out.frames = frame + 1;
            break;
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (run.onFrame) run.onFrame(frame, ms);
        out.frames = frame + 1;
        Main* main = program.main();
        Level* level = main ? main->level.get() : nullptr;
        if (std::find(run.pngAt.begin(), run.pngAt.end(), frame) != run.pngAt.end() || frame == pngWinAt)
            writePng(surface, stage, run.pngFolder, frame, out.error);
        if (!level) continue;
        // The end is recorded once. With a win at frame 100 and pngAfterWin 5, the score is
        // followed up to frame 102, the picture is taken at 105, and a run with stopAtEnd stops
        // there.
        if (endAt < 0 && (level->isWin() || level->isLost())) {
            out.won = level->isWin();
            out.lost = !out.won;
            if (out.won) {
                out.wonAt = frame;
                if (run.pngAfterWin >= 0) pngWinAt = frame + run.pngAfterWin;
            }
            endAt = frame + SETTLE_FRAMES;
        }
        if (endAt < 0 || frame <= endAt) {
            out.score = level->score;
            out.stars = out.won ? level->starAmount() : 0;
        }
        const int lastPng = std::max(pngWinAt, run.pngAt.empty() ? -1 : *std::max_element(run.pngAt.begin(), run.pngAt.end()));
        if (run.stopAtEnd && endAt >= 0 && frame >= endAt && frame >= lastPng) break;
    }
    return out;
}

// The same seed gives the same variation. Each offset lies between minus and plus the given range,
// and the input script is left unchanged.
app::InputScript LevelReplay::jittered(const app::InputScript& script, std::uint64_t seed, int frames, double pixels) {
    sys::Random random(seed);
    auto offset = [&](double range) { return (random.nextDouble() * 2 - 1) * range; };
    app::InputScript out;
    int shift = 0;
    double dx = 0, dy = 0;
    bool held = false;
    int last = 0;
    for (app::ScriptEvent e : script.events) {
        using K = app::ScriptEvent::Kind;
        // A new gesture starts at any event while no button is held.
        if (!held) {
            shift = static_cast<int>(std::lround(offset(frames)));
            dx = offset(pixels);
            dy = offset(pixels);
        }
        // Set after the offsets are chosen, so a press, its moves and its release share one shift
        // and a drag keeps its shape. Moves without a button held draw new offsets each time.
        if (e.kind == K::Down) held = true;
        if (e.kind == K::Up) held = false;
        // Keeps the frames in order and not negative: after an event at frame 30, one at 32
        // shifted by -5 lands on 30, not 27.
        e.frame = std::max({0, last, e.frame + shift});
        last = e.frame;
        if (e.kind == K::Move || e.kind == K::Down || e.kind == K::Up || e.kind == K::Wheel) {
            e.x += dx;
            e.y += dy;
        }
        out.events.push_back(e);
    }
    return out;
}
