#pragma once
#include <memory>
#include <vector>

class ExplosionManager;
class GameObjectList;
class GameProgress;
class Level;
class LevelScreenObject;
class Navigation;
class Screen;

namespace display {
class DisplayObjectContainer;
}
namespace physics {
class World;
}
namespace sys {
class Analytics;
class Links;
class Random;
class SystemLanguage;
class TimerService;
} // namespace sys
namespace tween {
class TweenEngine;
}

// The play counters kept in the progress record: five that only the record reads (GameConst's), then
// the eight that the achievements test (AchievementManager's).
struct PlayCounters {
    double torchFired = 0;
    double firesShoted = 0;
    double boxesDestroyed = 0;
    double explosionsCreated = 0;
    double timerCount = 0;
    double saveLevels = 0;
    // Everything that burns away, liquid drops aside: a flaming box at the end of its countdown, a
    // wooden block when its collapse ends and a stick of dynamite when it goes off. The built-in
    // levels hold wood and dynamite but no flaming boxes, so the achievement of burnt objects can be
    // earned there.
    double burnedObjects = 0;
    double explosions = 0;
    double feedCount = 0;
    double dieCount = 0;
    double teleportCount = 0;
    double clickCount = 0;
    double waterBurned = 0;
};

// What the player has done in the level being played, as the tutorial's hints ask it. The object
// kinds publish it: their statics are views of these fields (isClicked of CandleObject, JumpObject,
// PropellerObject and MagnetObject, hasDrag of GameBlock, hasFeed of Monster, enableCount of
// WaterFlow). A level's construction clears blockDragged and monsterFed; each other flag, and the
// count, is cleared when an object of its kind is released, which every level end does.
struct TutorialFlags {
    // A candle's switch was clicked.
    bool candleClicked = false;
    // A pusher was clicked.
    bool jumpClicked = false;
    // A propeller's switch was toggled: by a click, or by a heavy free body on its base.
    bool propellerClicked = false;
    bool magnetClicked = false;
    // A draggable (plastic) block was held by the drag hand.
    bool blockDragged = false;
    // A hungry monster that is not dying swallowed a drop.
    bool monsterFed = false;
    // Liquid sources the player switched on, less those switched off (one that runs dry counts on).
    int flowsEnabled = 0;
};

// The state that the whole run shares: the platform services, what start-up creates, the level in
// play, the interface language and the play counters. There is one context in the process; the
// statics that the game's classes offer for it (GameConst::world, Level::instance,
// AchievementManager::feedCount...) are views of its fields, so every service has one route.
//
// Who sets what: the program (or a test) installs the services and settings with a Scope;
// Main::initGame sets analytics, navigation, progress, stage, world and explosions and its
// destructor clears them; a Level sets `level` and `gameObjects` when it is built and clears them
// when it is destroyed, its Screen sets and clears `screen` the same way. Pointers are not owned.
struct RunContext {
    sys::TimerService* timers = nullptr;
    tween::TweenEngine* tweens = nullptr;
    sys::Random* random = nullptr;
    const sys::Links* links = nullptr;
    sys::Analytics* analytics = nullptr;
    // The user's preferred language, asked once when the main menu builds its language flags; none:
    // English.
    const sys::SystemLanguage* systemLanguage = nullptr;
    // The application root, as screens and levels ask for switches (GameConst::mainGame).
    Navigation* navigation = nullptr;
    // The application root, as the best stars and the progress record (GameConst::progress).
    GameProgress* progress = nullptr;
    // The container that screens, the status bar and level views go into (GameConst::STAGE).
    display::DisplayObjectContainer* stage = nullptr;
    physics::World* world = nullptr;
    Level* level = nullptr;
    // The level's view (Screen::instance): set by its constructor, cleared when it is destroyed.
    Screen* screen = nullptr;
    // The level's object list, which world objects made during play join (GameObject::gameObjects).
    GameObjectList* gameObjects = nullptr;
    // The run's one explosion service (ExplosionManager::instance), made by Main::initGame.
    ExplosionManager* explosions = nullptr;
    // What the screens layer makes for each level it knows (set at start-up): the status bar of a level
    // being built, and the tutorial hints of a catalogue level index (none for an index without
    // hints). Left empty, levels run without them.
    std::shared_ptr<LevelScreenObject> (*makeStatusBar)() = nullptr;
    std::shared_ptr<LevelScreenObject> (*makeTutorial)(int levelIndex) = nullptr;
    // The monster and professor looks the level reader drew for each level index, reused by later
    // builds of that index for the rest of the run (Level::levelMonsters, Level::levelProfessors).
    std::vector<std::vector<int>> levelMonsters{};
    std::vector<std::vector<int>> levelProfessors{};
    // 1 English, 2 Spanish, 3 French, 4 German, 5 Russian (LocalizedClip::currentLanguage).
    int language = 1;
    PlayCounters counters{};
    TutorialFlags tutorialFlags{};
    // The monsters' class-wide value that each level starts afresh: how many of its monsters started
    // waving (Monster::giveUpCount). Whether one has swallowed a drop is tutorialFlags.monsterFed.
    int monsterGiveUpCount = 0;
    // The next id an editor item takes (EditorObject::freeId): it grows for the whole run, through
    // every editor built and every level loaded.
    int editorFreeId = 0;
    // Development: an error thrown out of a level's update reaches the caller of the frame (a test
    // fails) instead of the frame loop's error trap rebuilding the level.
    bool strictLevelErrors = false;

    static constexpr RunContext& current() { return current_; }

    // Installs a whole context for its lifetime (see below).
    class Scope;

  private:
    static RunContext current_;
};

inline constinit RunContext RunContext::current_{};

// Installs a whole context for its lifetime and puts back the one it replaced when it ends, so
// nothing that a test or a run leaves in the shared state reaches the next one. Scopes nest. A test:
//   RunContext::Scope run({.timers = &timers, .random = &random});
class RunContext::Scope {
  public:
    explicit Scope(const RunContext& installed = {}) : saved_(current_) { current_ = installed; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { current_ = saved_; }

  private:
    RunContext saved_;
};
