/*
 * Assembles one run of the game and drives its services frame by frame. The constructor settles
 * the data folder, sound device and worker threads, then puts a loader on the stage; the loader
 * calls back for the main object, which gets its services from here. With a level file, the
 * constructor goes straight on into that level. Each frame notes the level's state first and then
 * moves clock, sound, timers and tweens. Shutdown notes the state once more, prints it and saves
 * the progress, and must come before destruction, which saves nothing.
 */
#include "GameProgram.h"

#include "LevelFile.h"
#include "Main.h"
#include "Preloader.h"
#include "SoundSynthesisWork.h"
#include "StartupArtCache.h"
#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/gui/PreloaderGeneratingMenu.h"
#include "engine/level/GameLevel.h"
#include "game/loader/PreRenderArtCache.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/system/LocalStore.h"
#include "platform/system/OfflineAnalytics.h"
#include "platform/system/WorkerPool.h"

#include <SDL2/SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <string>

namespace {

// The same seed in every headless run, so a run replays exactly.
constexpr std::uint64_t HEADLESS_SEED = 0x6775'7a7a'6c65'7775ULL;
// Start-up work per frame in the window: three frames' worth, so the bar keeps moving.
constexpr double WORK_BUDGET_MS = 3 * app::FRAME_MS;

// SDL allocates the string, so it is copied into the path and then released with SDL_free. An
// empty path means that SDL could give no folder.
std::filesystem::path userDataDir() {
    char* path = SDL_GetPrefPath("Guzzlewump", "Guzzlewump");
    if (!path) return {};
    std::filesystem::path dir(path);
    SDL_free(path);
    return dir;
}

// Tries up to 100 random names. create_directory returns false for a folder that already exists,
// so the one returned was made by this call; that matters because the destructor deletes it with
// all its contents. Empty when no attempt succeeds.
std::filesystem::path freshTempDir() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::random_device entropy;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path dir = base / ("guzzlewump-" + std::to_string(entropy()));
        if (std::filesystem::create_directory(dir, ec)) return dir;
    }
    return {};
}

// Large blocks (sounds, bitmaps, the synthesiser's scratch) come straight from the system and go
// back to it when freed. By default the C library raises that threshold after the first large block
// is freed and keeps later ones in its heaps, where the start-up work's scratch, made on several
// threads, would stay as resident memory for the rest of the run.
void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    static const bool set = mallopt(M_MMAP_THRESHOLD, 256 * 1024) != 0;
    (void)set;
#endif
}

} // namespace

int GameProgram::workerCount() {
    // The whole value must be a number: 3 is taken, 20 is cut to 8, while 3x, -1 and a value too
    // large for an int are reported and ignored. An empty variable counts as unset.
    if (const char* env = std::getenv("GUZZLEWUMP_WORKERS"); env && *env) {
        int n = 0;
        const auto [end, ec] = std::from_chars(env, env + std::strlen(env), n);
        if (ec == std::errc() && *end == '\0' && n >= 0) return std::min(n, MAX_WORKERS);
        std::cerr << "GUZZLEWUMP_WORKERS must be a whole number from 0: " << env << " is ignored\n";
    }
    return std::min(sys::WorkerPool::availableCores(), MAX_WORKERS);
}

GameProgram::GameProgram(Config config)
    : config_(std::move(config)),
      stage_(std::make_shared<display::Stage>(GameConst::SCREEN_W, GameConst::SCREEN_H)),
      random_(config_.seed ? *config_.seed : config_.headless ? HEADLESS_SEED : sys::Random::entropySeed()),
      links_(config_.headless ? sys::Links([this](const std::string& url) {
          recordedLinks_.push_back(url);
          std::cout << "link not opened in a headless run: " << url << "\n";
          return true;
      })
                              : sys::Links()),
      run_({.timers = &timers_,
            .tweens = &tweens_,
            .random = &random_,
            .links = &links_,
            .systemLanguage = &language_}) {
    keepLargeBlocksApart();
    dataDir_ = config_.dataDir;
    // A folder from the config wins over the environment variable, and that over the defaults.
    // Only a temporary folder made here is marked for removal, so a folder the caller named is
    // never deleted.
    if (dataDir_.empty()) {
        if (const char* env = std::getenv("GUZZLEWUMP_DATA"); env && *env)
            dataDir_ = env;
        else if (config_.headless) {
            dataDir_ = freshTempDir();
            removeDataDir_ = !dataDir_.empty();
        } else {
            dataDir_ = userDataDir();
        }
    }
    if (dataDir_.empty()) std::cerr << "no folder for the progress record: progress will not be kept\n";

    stage_->setBackgroundColor(0x1F2A4A);

    std::unique_ptr<audio::AudioDevice> device;
    if (config_.headless || config_.muted) {
        auto null = std::make_unique<audio::NullAudioDevice>();
        // The mixer takes ownership of the device; this plain pointer stays behind so that frame()
        // can move the silent device's time forward by hand.
        nullDevice_ = null.get();
        device = std::move(null);
    } else {
        device = std::make_unique<audio::SdlAudioDevice>();
    }
    mixer_ = std::make_unique<audio::Mixer>(std::move(device));

    // With no workers the pointer stays null, and null is what the sound work and the art cache
    // are given.
    if (const int n = workerCount(); n > 0) workers_ = std::make_unique<sys::WorkerPool>(n);
    work_ = std::make_unique<SoundSynthesisWork>(art::Library::instance(), workers_.get());
    preloader_ = std::make_shared<Preloader>(
        *work_, workClock_, config_.headless ? 0.0 : WORK_BUDGET_MS,
        [this](std::shared_ptr<display::MovieClip> art) { return makeMain(std::move(art)); });
    stage_->addChild(preloader_);
    if (config_.levelFile) startInLevel();
}

// Needs the loader to have produced the main object, and does nothing more without it. The loop
// repeats updates within this one call until the pre-render has dropped its loader; the game is
// then initialised before the level is played.
void GameProgram::startInLevel() {
    preloader_->skipToMain();
    Main* m = main();
    if (!m) return;
    // The pre-render runs to its end (one update headless, slices of 100 ms in the window).
    while (m->preRenderScreen() && !m->preRenderScreen()->loaderDropped())
        m->update();
    m->initGame();
    m->playLevel(config_.levelFile->index());
}

void GameProgram::restartLevel(std::uint64_t seed) {
    Main* m = main();
    if (!config_.levelFile || !m) return;
    // Assigned in place, because the run's shared services hold the address of this object. It
    // comes before the level is built, so that building already draws from the new seed.
    random_ = sys::Random(seed);
    outcome_ = {};
    m->loadLevel(config_.levelFile->index());
}

// A win takes precedence over a loss, and stars count only for a win. When the level no longer
// exists the early return keeps the values seen last.
void GameProgram::noteOutcome() {
    Main* m = main();
    if (!config_.levelFile || !m || !m->level) return;
    const Level& level = *m->level;
    outcome_.won = level.isWin();
    outcome_.lost = !outcome_.won && level.isLost();
    outcome_.score = level.score;
    outcome_.stars = outcome_.won ? level.starAmount() : 0;
}

std::string GameProgram::resultLine(const LevelOutcome& o) {
    std::ostringstream line;
    line << "level result: " << (o.won ? "won" : o.lost ? "lost" : "unfinished") << ", score " << std::fixed
         << std::setprecision(1) << o.score << ", stars " << o.stars;
    return line.str();
}

// The loader leaves the stage and is released here, while the services it was given still exist;
// the temporary folder goes after it.
GameProgram::~GameProgram() {
    if (preloader_) preloader_->removeFromParent();
    preloader_.reset();
    if (removeDataDir_) {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }
}

std::shared_ptr<Main> GameProgram::makeMain(std::shared_ptr<display::MovieClip> loaderArt) {
    MainServices s;
    s.cursors = cursors_;
    s.mixer = mixer_.get();
    s.usageTracker = &usageTracker_;
    // A copy, so the callback below does not depend on this object. With an empty folder the
    // callback stays unset.
    const std::filesystem::path dir = dataDir_;
    if (!dir.empty())
        s.openRecord = [dir](const std::string& name) {
            return std::make_unique<sys::LocalStore>(dir, name);
        };
    s.createAnalytics = [] { return std::make_unique<sys::OfflineAnalytics>(); };
    if (auto file = config_.levelFile)
        s.createLevel = [file](int index) -> std::shared_ptr<Level> {
            // A level index the file does not hold gets a level built from the index alone.
            if (const xml::Element* level = file->levelOf(index)) return std::make_shared<GameLevel>(index, *level);
            return std::make_shared<GameLevel>(index);
        };
    // Headless runs slice the pre-render on the frame clock, which stands still within a frame: the
    // whole pre-render then runs (or, on workers, is waited for) in one frame, the same way every run.
    const sys::Clock* budgetClock =
        config_.headless ? static_cast<const sys::Clock*>(&frameClock_) : &workClock_;
    s.createArtCache = [budgetClock, workers = workers_.get()]() -> std::unique_ptr<ArtCache> {
        try {
            return std::make_unique<PreRenderArtCache>(*budgetClock, workers);
        } catch (const std::exception& e) {
            // Without the art the world objects need, the screens and cursors still work.
            std::cerr << e.what() << "\n";
            return std::make_unique<StartupArtCache>();
        }
    };
    return std::make_shared<Main>(std::move(loaderArt), std::move(s));
}

Main* GameProgram::main() const {
    return preloader_ ? preloader_->main().get() : nullptr;
}

void GameProgram::frame(double nowMs) {
    noteOutcome();
    // The first call has no predecessor (-1) and gives 0; a time that runs backwards gives 0 too.
    const double dt = lastFrameMs_ < 0 ? 0.0 : std::max(0.0, nowMs - lastFrameMs_);
    lastFrameMs_ = nowMs;
    // Rounding the absolute time rather than each step keeps errors from adding up: 16.67, 33.33
    // and 50 ms set the clock to 17, 33 and 50. The timers read this clock, so it moves before
    // they are updated.
    const auto target = static_cast<std::int64_t>(std::llround(nowMs));
    if (target > frameClock_.nowMs()) frameClock_.advance(target - frameClock_.nowMs());
    if (nullDevice_) nullDevice_->advanceMs(dt);
    mixer_->pollEvents();
    timers_.update();
    tweens_.update(dt / 1000.0);
}

bool GameProgram::shutdown() {
    if (config_.levelFile) {
        // Noted again, since the stage may have advanced after the last frame() call.
        noteOutcome();
        std::cout << resultLine(outcome_) << "\n";
    }
    Main* m = main();
    // A game that has not started has nothing to save, which counts as success.
    return !(m && m->gameStarted()) || m->saveData();
}

void GameProgram::useNativeCursors(app::NativeCursors* cursors) {
    // Null brings back the program's own recording cursors.
    cursors_ = cursors ? cursors : &ownCursors_;
}
