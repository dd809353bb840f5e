#pragma once
#include "engine/FiringDynamicObject.h"

// A burnable that burns away: once it burns, each update takes 1000/30 ms off destroyTime (a count of
// updates, which stands still while the level is paused), and the first value below 0 burns it out:
// boxesDestroyed + 1, burnedObjects + 1 unless it is a drop, and the level destroys it after that
// update. A destroyTime of 0 or less at ignition means no countdown (wooden blocks).
//
// The countdown is a 64-bit real: 1000 ms end at the 30th update, 4300 ms at the 129th.
class DestroyableFireDynamicObject : public FiringDynamicObject {
  public:
    static constexpr double DEFAULT_DESTROY_TIME = 4300;
    static constexpr double MS_PER_UPDATE = 1000.0 / 30.0;

    explicit DestroyableFireDynamicObject(std::string id = "", std::shared_ptr<physics::Body> body = nullptr,
                                          std::shared_ptr<display::DisplayObject> sprite = nullptr);

    // The base ignition; then the countdown starts when there is one.
    void fireObject() override;
    void startDestroyTimer() { isOnDestroy = true; }
    void removeDestroyTimer() { isOnDestroy = false; }
    // The base update, then one update of the countdown.
    void updateGameObject() override;
    // The burn-out: the counters, MUST_BE_DESTROYED, the countdown stopped.
    virtual void destroyAfterTimer();

    // Burning time left in milliseconds, counted per update.
    double destroyTime = DEFAULT_DESTROY_TIME;
    // The countdown runs.
    bool isOnDestroy = false;

  protected:
    void onDestroy() override;
};
