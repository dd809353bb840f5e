#pragma once
#include "engine/GameObjectList.h"
#include "engine/RunContext.h"
#include "platform/display/EventDispatcher.h"
#include "platform/physics/Vec2.h"
#include "platform/system/Timer.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CollisionRules;
class GameObject;
class Landscape;
class LevelScreenObject;
class Screen;

namespace display {
class Event;
class Sprite;
} // namespace display
namespace physics {
class PivotJoint;
class World;
} // namespace physics
namespace xml {
class Element;
}

// One level in play, reached by world objects and screens through the static instance. It builds
// the level view, lets the level reader make every world object from the level XML, makes the
// status bar, counts the seconds for the stars, holds the drag hand, registers the collision rules,
// and on each update steps the physics world, updates every object and renders the frame. It
// decides win and loss and, a little later, asks the shell for the result screen.
//
// An update, unless paused: the end timer once won or lost; the physics step (the collision rules
// run inside it); the object pass (each live object's updateGameObject, then destroy of those marked
// MUST_BE_DESTROYED, their slot emptied; objects appended during the pass are updated in it); the
// view's shake and frame pass; the drag hand; the status bar.
class Level {
  public:
    // Seconds of simulated time per update; drops, propellers and magnets scale their pushes by it.
    static constexpr double TIME_STEP = 1.0 / 30.0;
    static constexpr double TIME_STEP_FACTOR = 1;
    static constexpr int ITERATIONS = 30;
    // The drag hand: its free end stays within this many px of the grabbed point; it pulls at this
    // frequency with a force of at most the body's mass times HAND_FORCE_PER_MASS.
    static constexpr double HAND_REACH = 100;
    static constexpr double HAND_FREQUENCY = 5;
    static constexpr double HAND_FORCE_PER_MASS = 100000.0 / 3;
    // The score timer adds SCORE_STEP seconds every SCORE_TICK_MS unless paused.
    static constexpr std::int64_t SCORE_TICK_MS = 100;
    static constexpr double SCORE_STEP = 0.1;
    // The end timer: this long after a win, or after a loss, the result screen is asked for.
    static constexpr std::int64_t WIN_DELAY_MS = 3000;
    static constexpr std::int64_t LOSS_DELAY_MS = 1500;
    // A win that kept more than this share of the level's liquid counts as saving it.
    static constexpr double SAVED_LIQUID_SHARE = 0.3;
    // Seconds: the limits for one, two and three stars when the level XML gives none that serve.
    static constexpr std::array<double, 3> DEFAULT_STAR_TIME{45, 30, 15};

    // The level being played (a view of the run's context): set by the constructor, cleared by
    // destroy when it still names that level.
    static constinit inline Level* const& instance = RunContext::current().level;
    // The looks the level reader drew for each level index (RunContext), 35 lists made empty by the
    // first level of the run.
    static constinit inline std::vector<std::vector<int>>& levelMonsters = RunContext::current().levelMonsters;
    static constinit inline std::vector<std::vector<int>>& levelProfessors = RunContext::current().levelProfessors;

    // Makes a liquid drop at a point, with no push, no display parent and no flow. The liquid-drop
    // kind sets it; a level asked for liquid before that gets std::logic_error.
    using DropMaker = std::function<std::shared_ptr<GameObject>(physics::Vec2 position)>;
    static inline DropMaker makeDrop;

    // Builds the level of `levelIndex` from its LEVEL element (see the constructor's steps in the
    // source). The run's world, stage (main container) and timers must be set.
    Level(int levelIndex, const xml::Element& levelXml);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    virtual ~Level();

    // [star1, (star1 + star3) / 2, star3] of a LEVEL element whose star3 and star1 are both given,
    // numbers, and 0 < star3 < star1; the defaults otherwise.
    static std::array<double, 3> readStarTime(const xml::Element& levelXml);

    // The liquid left in the level's sources as a share of totalWater (not a number when it is 0).
    double waterSavePercent() const;
    // Fills the width x height rectangle centred on `centre`, turned by `angle` degrees, with drops
    // on a 20 px grid (four per grid point, two of them jittered) and returns how many it made.
    int createWaterRect(physics::Vec2 centre, double width, double height, double angle);
    // 3, 2, 1 or 0 stars for the score against the star times.
    int starAmount() const;
    bool isWin() const { return monstersToFeed <= 0; }
    // Some monster of the level is dying.
    bool isLost() const;
    // Drops the score timer (the result screens call it).
    void stopTimer();
    // The score timer's tick: 0.1 s more unless paused; the status bar hears of the score either way.
    void onScoreTimer();
    bool isDestroyed() const { return destroyed_; }
    // The status bar's restart (button and R key): nothing here; the catalogue and test levels say
    // what it means.
    virtual void retryLevel() {}
    // Whether this is the editor's test level, which plays without cursors, tutorial or saving.
    bool isEditorTestLevel() const { return editorTestLevel_; }
    virtual void update();
    // The grab, on a press on the level view: the first body under the press, in the world's order,
    // whose object may be dragged.
    virtual void onMouseDown(display::Event* event = nullptr);
    // Lets go: a release anywhere on the stage, the window losing focus, the pointer leaving it.
    void onMouseUp(display::Event* event = nullptr);
    // The end begins: the score stops and the end timer starts (3000 ms when won now, else 1500 ms).
    void startNextLevelTimer();
    void stopNextLevelTimer();
    // Tears the level down, once; later calls do nothing.
    virtual void destroy();
    // Pauses or resumes, showing the pause screen or closing the current screen.
    virtual void changePause();
    // The player switched effects: onSoundChange of every live world object of the level.
    virtual void onSoundChange(bool effectsOn);
    // The interface language changed: the level's own captions (its status bar) take the new one.
    virtual void updateLocalization();

    // The level reader and static ground.
    std::shared_ptr<Landscape> landscape;
    bool isOnPause = false;
    // The level view.
    std::unique_ptr<Screen> screen;
    int number;
    sys::Timer nextLevelTimer;
    std::shared_ptr<LevelScreenObject> statusbar;
    // Seconds of play, the sum of 0.1 per tick as a 64-bit real.
    double score = 0;
    sys::Timer scoreTimer;
    // The drag hand: a soft pivot from the world's static body to the grabbed body, inactive until a grab.
    std::shared_ptr<physics::PivotJoint> hand;
    int monstersToFeed = 0;
    // The level's monsters (set by the level reader); each implements MonsterContact.
    std::vector<GameObject*> monsters;
    double totalWater = 0;
    // Every world object of the level in creation order (GameObject::gameObjects while the level lives).
    GameObjectList gameObjects;
    physics::World* world;
    // Screen objects updated and destroyed with the level (the status bar).
    std::vector<std::shared_ptr<LevelScreenObject>> guiObjects;
    std::unique_ptr<CollisionRules> listeners;
    std::array<double, 3> starTime = DEFAULT_STAR_TIME;

  protected:
    // The editor's test level says so as it is built: the level reader, which runs inside this
    // constructor, asks (and a virtual call made here could not tell).
    Level(int levelIndex, const xml::Element& levelXml, bool editorTestLevel);

    // The end timer's handler: the next-level screen when won (tested again now), else the retry screen.
    virtual void loadNextLevelMenu();

  private:
    // Steps 5 to 12 of the construction.
    void build(int levelIndex, const xml::Element& levelXml);
    void objectPass();
    void moveHand();
    void listen();
    void unlisten();
    void release();

    bool startedNextLevelMenuLoading_ = false;
    bool editorTestLevel_ = false;
    bool destroyed_ = false;
    std::shared_ptr<display::Sprite> view_;
    std::weak_ptr<display::EventDispatcher> stageEvents_;
    display::ListenerId viewDown_ = 0, stageUp_ = 0, stageDeactivate_ = 0, stageLeave_ = 0;
};
