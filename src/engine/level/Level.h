#pragma once
#include "engine/GameObjectList.h"
#include "engine/RunContext.h"

#include <array>

// One level in play, reached by world objects and screens through the static instance: what the
// shell drives (update, destroy, pause and the retry hook), its number, score and star times.
class Level {
  public:
    // Seconds per update of play.
    static constexpr double TIME_STEP = 1.0 / 30.0;
    static constexpr double TIME_STEP_FACTOR = 1;
    static constexpr int ITERATIONS = 30;

    // The level being played (a view of the run's context): set by the constructor, cleared by
    // destroy when it still names that level.
    static constinit inline Level* const& instance = RunContext::current().level;

    explicit Level(int levelIndex);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    virtual ~Level();

    // One update of play; nothing while paused.
    virtual void update();
    // Tears the level down; a second call does nothing.
    virtual void destroy();
    bool isDestroyed() const { return destroyed_; }
    // The status bar's restart: nothing here, the catalogue level and the test level say what it means.
    virtual void retryLevel() {}
    // Whether this is the editor's test level, which plays without cursors, tutorial or saving.
    virtual bool isEditorTestLevel() const { return false; }
    virtual void changePause();
    void stopTimer() {}
    // The player switched effects: onSoundChange of every live world object of the level.
    virtual void onSoundChange(bool effectsOn);
    // The interface language changed: the level's own captions (its status bar) take the new one.
    // A level without captions has nothing to change.
    virtual void updateLocalization() {}

    int number;
    bool isOnPause = false;
    double score = 0;
    // Seconds: limits for one, two and three stars.
    std::array<double, 3> starTime{45, 30, 15};
    // Every world object of the level in creation order (GameObject::gameObjects while the level lives).
    GameObjectList gameObjects;

  private:
    bool destroyed_ = false;
};
