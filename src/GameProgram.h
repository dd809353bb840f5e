#pragma once
#include "engine/RunContext.h"
#include "platform/app/Program.h"
#include "platform/app/RecordingCursors.h"
#include "platform/system/Links.h"
#include "platform/system/OfflineUsageTracker.h"
#include "platform/system/Random.h"
#include "platform/system/SteadyClock.h"
#include "platform/system/SystemLanguage.h"
#include "platform/system/TimerService.h"
#include "platform/system/VirtualClock.h"
#include "platform/tween/TweenEngine.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <memory>
#include <string>
#include <vector>

class LevelFile;
class Main;
class Preloader;
class SoundSynthesisWork;

namespace audio {
class Mixer;
class NullAudioDevice;
} // namespace audio
namespace display {
class MovieClip;
class Stage;
} // namespace display
namespace sys {
class WorkerPool;
}

// The game as the window or the headless driver runs it: the stage with the loader screen, and the
// services of the run (clock and timers, tweens, random source, links, cursors, sound, the folder
// of the progress record).
class GameProgram : public app::Program {
  public:
    struct Config {
        bool headless = false;
        bool muted = false;
        // Where the progress record is kept; empty: SDL's folder for this user's data (a folder of
        // its own in the temporary folder for headless runs, removed at the end).
        std::filesystem::path dataDir;
        // Start in this level instead of at the loader screen, and end with its result line.
        std::shared_ptr<const LevelFile> levelFile;
        // The seed of the run's random source; none: a fixed one headless, a fresh one in the window.
        std::optional<std::uint64_t> seed;
    };

    // How the level played from a file stands: the last seen while it existed.
    struct LevelOutcome {
        bool won = false, lost = false;
        double score = 0;
        int stars = 0;
    };

    // The worker threads that synthesise the sounds and capture the art cache at start-up: one per
    // processor core the process may use, at most MAX_WORKERS; $GUZZLEWUMP_WORKERS sets the number
    // (0: everything on the frame loop's thread, the one-thread build).
    static constexpr int MAX_WORKERS = 8;
    static int workerCount();

    explicit GameProgram(Config config);
    ~GameProgram() override;

    display::Stage& stage() override { return *stage_; }
    void frame(double nowMs) override;
    // Writes the progress record, once the game has read it; false when that failed. A run started in
    // a level prints its result line on standard output: won, lost or unfinished, the score, the stars.
    bool shutdown() override;
    void useNativeCursors(app::NativeCursors* cursors) override;

    Main* main() const;
    // Builds the level of the file anew, as a restart does, with the random source seeded again: a
    // further run of the same level without the start-up of a new program.
    void restartLevel(std::uint64_t seed);
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // Headless runs open no links: each address asked for is kept here and printed on standard output.
    const std::vector<std::string>& recordedLinks() const { return recordedLinks_; }
    const LevelOutcome& levelOutcome() const { return outcome_; }
    // "level result: won, score 12.3, stars 3" (lost, or unfinished while neither).
    static std::string resultLine(const LevelOutcome& outcome);

  private:
    std::shared_ptr<Main> makeMain(std::shared_ptr<display::MovieClip> loaderArt);
    // Past the loader, the pre-render and the splash, into the level of the file.
    void startInLevel();
    void noteOutcome();

    Config config_;
    std::filesystem::path dataDir_;
    bool removeDataDir_ = false;
    std::shared_ptr<display::Stage> stage_;
    sys::VirtualClock frameClock_;
    sys::SteadyClock workClock_;
    sys::TimerService timers_{frameClock_};
    tween::TweenEngine tweens_;
    sys::Random random_;
    std::vector<std::string> recordedLinks_;
    sys::Links links_;
    // The system's language (LANGUAGE or LANG), which the game starts in, headless runs too.
    sys::SystemLanguage language_;
    sys::OfflineUsageTracker usageTracker_;
    // The services above are the run's shared ones for as long as the program lives.
    RunContext::Scope run_;
    app::RecordingCursors ownCursors_;
    app::NativeCursors* cursors_ = &ownCursors_;
    std::unique_ptr<sys::WorkerPool> workers_;
    audio::NullAudioDevice* nullDevice_ = nullptr;
    std::unique_ptr<audio::Mixer> mixer_;
    std::unique_ptr<SoundSynthesisWork> work_;
    std::shared_ptr<Preloader> preloader_;
    double lastFrameMs_ = -1;
    LevelOutcome outcome_;
};
