/*
 * Carries the run from the pre-render screen through menus and levels to shutdown. The constructor
 * makes the art cache and the pre-render screen, init hooks update to the stage's frame event, and
 * the screen's callback reaches initGame, which reads the progress record, makes the managers and
 * publishes them in the run's context. From then on update drives the managers and, last, the
 * level, whose errors end in a rebuild or the main menu. The switches called by screens work on
 * two shared pointers, level and menuManager.
 */
#include "Main.h"

#include "StartupArtCache.h"
#include "art/Library.h"
#include "engine/ArtCache.h"
#include "engine/CursorManager.h"
#include "engine/GameConst.h"
#include "engine/GameObject.h"
#include "engine/GameSettings.h"
#include "engine/ProgressRecord.h"
#include "engine/RunContext.h"
#include "engine/achievement/AchievementManager.h"
#include "engine/explosive/ExplosionManager.h"
#include "engine/gui/AchievementMenu.h"
#include "engine/gui/CreditsMenu.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/LevelChooseMenu.h"
#include "engine/gui/LevelResultMenu.h"
#include "engine/gui/MainMenu.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/OutroMenu.h"
#include "engine/gui/PauseMenu.h"
#include "engine/gui/PreloaderGeneratingMenu.h"
#include "engine/gui/SoundButton.h"
#include "engine/gui/StatusBar.h"
#include "engine/gui/ZentoraMenu.h"
#include "engine/level/GameLevel.h"
#include "engine/neweditor/Editor.h"
#include "engine/tutorial/Tutorial.h"
#include "engine/tutorial/TutorialManager.h"
#include "game/sound/SoundManager.h"
#include "platform/display/Event.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/physics/World.h"
#include "platform/system/Analytics.h"
#include "platform/system/Links.h"
#include "platform/system/LocalStore.h"
#include "platform/system/TimerService.h"
#include "platform/system/UsageTracker.h"

#include <array>
#include <exception>
#include <iostream>

Main* Main::instance = nullptr;
int Main::numberOfCompletedLevels = GameConst::numberOfLevels;

namespace {

// The 13 counters of the progress record, in the order of ProgressRecord::COUNTER_KEYS.
std::array<double*, ProgressRecord::COUNTERS> counters() {
    // loadData and saveData pair these pointers with the record's values by index alone, so
    // swapping two entries would load one counter's saved value into another.
    return {&GameConst::torchFired,
            &GameConst::firesShoted,
            &GameConst::boxesDestroyed,
            &GameConst::explosionsCreated,
            &GameConst::timerCount,
            &AchievementManager::saveLevels,
            &AchievementManager::burnedObjects,
            &AchievementManager::explosions,
            &AchievementManager::feedCount,
            &AchievementManager::dieCount,
            &AchievementManager::teleportCount,
            &AchievementManager::clickCount,
            &AchievementManager::waterBurned};
}

// What the screens make for each level: its status bar, and a catalogue level's hints.
std::shared_ptr<LevelScreenObject> makeStatusBar() {
    return std::make_shared<StatusBar>();
}

std::shared_ptr<LevelScreenObject> makeTutorial(int levelIndex) {
    return TutorialManager::getTutorial(levelIndex);
}

} // namespace

Main::Main(std::shared_ptr<display::MovieClip> loaderArt, MainServices services)
    : services_(std::move(services)) {
    artCache_ = services_.createArtCache ? services_.createArtCache() : std::make_unique<StartupArtCache>();
    preRender_ =
        std::make_unique<PreloaderGeneratingMenu>(std::move(loaderArt), *artCache_, [this] { initGame(); });
    if (stage())
        init();
    else
        addedListener_ =
            addEventListener(display::Event::ADDED_TO_STAGE, [this](display::Event&) { init(); });
}

// The level goes first, while the managers and the physics world it may use still exist, and the
// world goes last. A context entry is cleared only if it is still this Main's, so a Main made
// later keeps its own.
Main::~Main() {
    playTimer_.stop();
    // The stage is held weakly and may already be gone. If it lives, the listener must come off,
    // because its lambda captures this Main.
    if (auto source = frameSource_.lock())
        source->removeEventListener(display::Event::ENTER_FRAME, frameListener_);
    if (level) {
        level->destroy();
        level.reset();
    }
    achievementManager.reset();
    menuManager.reset();
    cursorManager_.reset();
    soundButton_.reset();
    soundManager_.reset();
    explosionManager_.reset();
    if (preRender_) preRender_->destroy();
    preRender_.reset();
    // What initGame put into the run's context goes with this Main.
    RunContext& run = RunContext::current();
    // Compared before the reset below: afterwards get() would be null, the test would fail and the
    // context would keep a dangling pointer.
    if (run.world == world.get()) run.world = nullptr;
    world.reset();
    if (run.analytics == analytics_.get()) run.analytics = nullptr;
    if (run.navigation == this) run.navigation = nullptr;
    if (run.makeStatusBar == &makeStatusBar) run.makeStatusBar = nullptr;
    if (run.makeTutorial == &makeTutorial) run.makeTutorial = nullptr;
    if (run.progress == this) run.progress = nullptr;
    if (run.stage == this) run.stage = nullptr;
    if (instance == this) instance = nullptr;
}

void Main::init() {
    display::Stage* s = stage();
    // A listener id other than 0 means the frame loop is already hooked; a second listener would
    // run update twice a frame.
    if (!s || frameListener_) return;
    instance = this;
    if (addedListener_) removeEventListener(display::Event::ADDED_TO_STAGE, addedListener_);
    addedListener_ = 0;
    frameSource_ = s->shared();
    frameListener_ = s->addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) { update(); });
    if (services_.usageTracker) services_.usageTracker->ping(GameSettings::SITE_ID);
}

void Main::initGame() {
    if (started_) return;
    started_ = true;
    RunContext& run = RunContext::current();
    // Tint tweens are built into the run's tween engine: there is nothing to switch on.
    if (services_.createAnalytics) analytics_ = services_.createAnalytics();
    run.analytics = analytics_.get();
    if (analytics_) analytics_->gameStarted();
    // While preRender_ is set, update serves that screen alone, so dropping it is what lets the
    // frames reach the game.
    if (preRender_) {
        preRender_->destroy();
        preRender_.reset();
    }
    // Adds 1 for every full PLAY_TIME_MS, so 150 seconds of play count as 2. The total is saved
    // with the other counters.
    if (run.timers) playTimer_ = run.timers->repeating(PLAY_TIME_MS, [] { GameConst::timerCount += 1; });
    explosionManager_ = std::make_unique<ExplosionManager>();
    loadData();
    // Must follow loadData, which leaves the list empty on a first run. It only ever grows:
    // missing levels get 0, which counts as not completed, and a longer list is kept whole.
    if (static_cast<int>(scoreArray.size()) < GameConst::numberOfLevels)
        scoreArray.resize(GameConst::numberOfLevels, 0.0);
    run.navigation = this;
    run.progress = this;
    run.stage = this;
    run.makeStatusBar = &makeStatusBar;
    run.makeTutorial = &makeTutorial;
    world = std::make_unique<physics::World>();
    world->setGravity(GRAVITY);
    run.world = world.get();
    GameObject::initStaticVariables(world.get(), this, GameConst::SCREEN_W, GameConst::SCREEN_H);
    // GuiObject's stage and the links of the sponsor buttons are views of the run's context, set above.
    menuManager = std::make_unique<MenuManager>();
    if (services_.cursors) cursorManager_ = std::make_unique<CursorManager>(*services_.cursors, *artCache_);
    menuManager->show(menuManager->zentoraMenu);
    updateNumberOfCompletedLevels();
    achievementManager = std::make_unique<AchievementManager>();
}

// The level is tested after the menus have had their turn, so one loaded by a menu during this
// frame gets its first update in the same frame.
void Main::update() {
    if (preRender_) {
        preRender_->update();
        return;
    }
    if (!started_) return;
    if (explosionManager_) explosionManager_->update();
    if (cursorManager_) cursorManager_->update();
    if (menuManager) menuManager->update();
    if (achievementManager) achievementManager->update();
    if (level) updateLevel();
}

void Main::updateLevel() {
    // The level may be replaced or cleared from inside its own update. This copy keeps it alive
    // until the call returns, and lets the count below refer to the level that actually ran.
    std::shared_ptr<Level> running = level;
    try {
        running->update();
    } catch (const std::exception& e) {
        // A bare throw passes on the original exception with its type, out through the frame
        // event.
        if (RunContext::current().strictLevelErrors) throw;
        levelFailed(e.what());
        return;
    } catch (...) {
        if (RunContext::current().strictLevelErrors) throw;
        levelFailed("an unknown error");
        return;
    }
    // Only updates that end without an error are counted, and the count stops at the limit. A
    // rebuilt level failing in its 6th update has a count of 5 and is given up; one that has
    // completed 30 updates counts as sound again and earns another rebuild.
    if (running == rebuilt_.lock() && rebuiltUpdates_ < REBUILT_GRACE_UPDATES) ++rebuiltUpdates_;
}

void Main::levelFailed(const std::string& what) {
    // Without the null test, a missing level would equal an expired or unset rebuilt_, since both
    // are null.
    const bool failedAgain = level && level == rebuilt_.lock() && rebuiltUpdates_ < REBUILT_GRACE_UPDATES;
    std::cerr << "level " << currentLevel + 1 << " failed: " << what;
    if (!failedAgain) {
        std::cerr << "; building it anew\n";
        try {
            // The rebuilt level is noted only once retryLevel has succeeded. If building throws,
            // control falls through to the main menu below, with level already emptied by
            // clearLevel.
            retryLevel();
            rebuilt_ = level;
            rebuiltUpdates_ = 0;
            return;
        } catch (const std::exception& e) {
            std::cerr << "level " << currentLevel + 1 << " could not be built anew: " << e.what();
        } catch (...) {
            std::cerr << "level " << currentLevel + 1 << " could not be built anew";
        }
    }
    // A level that fails at once after a rebuild would fail on every frame: go back to the menu.
    std::cerr << "; back to the main menu\n";
    rebuilt_.reset();
    if (level) {
        // Moved out before destroy, so that neither an error there nor the clearLevel inside
        // loadMainMenu can make Main destroy the same level twice.
        std::shared_ptr<Level> broken = std::move(level);
        try {
            broken->destroy();
        } catch (const std::exception& e) {
            std::cerr << "the failed level could not be taken down cleanly: " << e.what() << "\n";
        } catch (...) {
            std::cerr << "the failed level could not be taken down cleanly\n";
        }
    }
    loadMainMenu();
}

// Fills scoreArray and the counters from the record. With no openRecord, or after an error,
// record_ stays null and saveData refuses to write; with a record that merely has no scores yet,
// record_ is kept and the next save fills it.
void Main::loadData() {
    record_.reset();
    ProgressRecord::Values values;
    try {
        if (services_.openRecord) record_ = services_.openRecord(gameName);
        if (record_) values = ProgressRecord::read(*record_, GameConst::numberOfLevels);
    } catch (const std::exception& e) {
        // Without a readable record the run plays as a first run and never writes over it.
        std::cerr << "the progress record could not be opened: " << e.what() << "\n";
        record_.reset();
        values = {};
    }
    auto fields = counters();
    if (!values.scores) {
        scoreArray.clear();
        // The counters are static and outlive a Main, so a first run has to zero them rather than
        // rely on their initial values.
        for (double* c : fields)
            *c = 0;
        return;
    }
    scoreArray = std::move(*values.scores);
    for (std::size_t i = 0; i < fields.size(); ++i)
        *fields[i] = values.counters[i];
}

// Gathers the live counters in the order loadData reads them back, writes them with the scores,
// and returns what the flush reports.
bool Main::saveData() {
    if (!record_) return false;
    std::array<double, ProgressRecord::COUNTERS> values{};
    auto fields = counters();
    for (std::size_t i = 0; i < fields.size(); ++i)
        values[i] = *fields[i];
    ProgressRecord::write(*record_, scoreArray, values);
    return record_->flush();
}

// Any score other than 0 counts as completed: scores of 3, 0 and 2 give 2. Entries past
// numberOfLevels are ignored here, though totalStars still adds them.
void Main::updateNumberOfCompletedLevels() {
    int n = 0;
    for (int i = 0; i < GameConst::numberOfLevels && i < static_cast<int>(scoreArray.size()); ++i)
        if (scoreArray[static_cast<std::size_t>(i)] != 0) ++n;
    numberOfCompletedLevels = n;
}

double Main::totalStars() const {
    double sum = 0;
    for (double s : scoreArray)
        sum += s;
    return sum;
}

void Main::showMenu(std::shared_ptr<Menu> menu) {
    if (menuManager) menuManager->show(std::move(menu));
}

// The first call makes the toggles and leaves the choice of music alone; later calls switch random
// music back on after a level has switched it off. The callers that start the sound run
// makeSoundManager first.
void Main::menuMusic() {
    if (!soundButton_) {
        // On the stage itself, above Main and everything it shows.
        display::DisplayObjectContainer* parent = stage();
        soundButton_ = std::make_unique<SoundButton>(parent ? *parent : *this);
    } else if (SoundManager* sound = SoundManager::instance()) {
        sound->setRandomSound(true);
    }
}

// The old level's destroy runs before the new level is built. currentLevel is set before building,
// so if that throws, retryLevel still aims at the wanted level, and the menu, closed last, stays
// open.
void Main::loadLevel(int levelIndex) {
    clearLevel();
    currentLevel = levelIndex;
    level =
        services_.createLevel ? services_.createLevel(levelIndex) : std::make_shared<GameLevel>(levelIndex);
    if (soundButton_) soundButton_->reload();
    if (SoundManager* sound = SoundManager::instance()) sound->setRandomSound(false);
    if (menuManager) menuManager->closeCurrent();
}

void Main::retryLevel(display::Event*) {
    loadLevel(currentLevel);
}

void Main::loadNextLevel(display::Event*) {
    // The last index is numberOfLevels - 1, so with 35 levels index 34 leads to the main menu and
    // starts the count again at 0.
    if (currentLevel != GameConst::numberOfLevels - 1) {
        loadLevel(currentLevel + 1);
    } else {
        currentLevel = 0;
        loadMainMenu();
    }
}

void Main::clearLevel() {
    if (!level) return;
    // Emptying level first means a nested clearLevel during destroy returns at once.
    std::shared_ptr<Level> old = std::move(level);
    old->destroy();
}

void Main::loadMainMenu(display::Event*) {
    if (menuManager) showMenu(menuManager->mainMenu);
    clearLevel();
    menuMusic();
}

// Unlike loadMainMenu this keeps the level: one that is still loaded goes on being updated behind
// the menu.
void Main::loadMainMenuFromMenu(display::Event*) {
    if (menuManager) showMenu(menuManager->mainMenu);
    menuMusic();
}

void Main::makeSoundManager() {
    tween::TweenEngine* tweens = RunContext::current().tweens;
    // Made at most once per Main. Without a mixer or a tween engine the run stays without this
    // manager, which is why its users test SoundManager::instance() for null.
    if (soundManager_ || !services_.mixer || !tweens) return;
    soundManager_ = std::make_unique<SoundManager>(
        *services_.mixer, *tweens, [](int n) { return GameConst::getInt(n); }, art::Library::instance());
    // The effects toggle reaches the objects of the running level through it.
    soundManager_->setSoundChangeHandler([](bool on) {
        // The level is looked up at each toggle, so the handler needs no renewal when levels
        // change.
        if (Level::instance) Level::instance->onSoundChange(on);
    });
}

void Main::loadIntroMenu(display::Event*) {
    makeSoundManager();
    clearLevel();
    if (menuManager) showMenu(menuManager->introMenu);
    menuMusic();
}

void Main::playLevel(int levelIndex) {
    // The splash gives way at once, without leading on to the intro as its end does.
    if (menuManager && menuManager->zentoraMenu && menuManager->currentMenu == menuManager->zentoraMenu) {
        // The splash is destroyed directly and currentMenu emptied, so the closeCurrent in
        // loadLevel does not meet it again.
        menuManager->zentoraMenu->destroy();
        menuManager->currentMenu.reset();
        if (cursorManager_) cursorManager_->setState(CursorManager::STATIC);
    }
    // loadLevel comes last because it reloads the toggles made by menuMusic and turns random music
    // off; the other way round the menu's setting would win.
    makeSoundManager();
    menuMusic();
    loadLevel(levelIndex);
}

void Main::loadOutroMenu(display::Event*) {
    clearLevel();
    if (menuManager) showMenu(menuManager->outroMenu);
    if (SoundManager* sound = SoundManager::instance()) sound->setRandomSound(true);
}

void Main::loadLevelChooseMenu(display::Event*) {
    if (menuManager) showMenu(menuManager->chooseMenu);
}

void Main::loadAchievementMenu(display::Event*) {
    if (menuManager) showMenu(menuManager->achievementMenu);
}

void Main::loadCredits(display::Event*) {
    if (menuManager) showMenu(menuManager->creditsMenu);
}

void Main::loadNextLevelMenu() {
    if (menuManager) showMenu(menuManager->nextLevelMenu);
}

void Main::loadRetryMenu() {
    if (menuManager) showMenu(menuManager->retryMenu);
}

// The frame loop does not stop here: update still reaches the loaded level while the menu is up.
void Main::showPauseMenu() {
    if (menuManager) showMenu(menuManager->pauseMenu);
}

void Main::closeCurrentMenu() {
    if (menuManager) menuManager->closeCurrent();
}

void Main::loadEditor(display::Event*) {
    // With no level left, update has nothing to run behind the editor.
    clearLevel();
    if (cursorManager_) cursorManager_->setState(CursorManager::DEFAULT);
    if (menuManager) showMenu(menuManager->editor);
}

void Main::moreGames(display::Event*) {
    // The context may hold no links, and then the button does nothing.
    if (const sys::Links* links = RunContext::current().links) links->open(GameSettings::MORE_GAMES_URL);
}

void Main::openWalkthrough(display::Event*) {
    if (const sys::Links* links = RunContext::current().links) links->open(GameSettings::WALKTHROUGH_URL);
}

void Main::mailto(display::Event*) {
    if (const sys::Links* links = RunContext::current().links) links->open(GameSettings::CONTACT_MAIL);
}
