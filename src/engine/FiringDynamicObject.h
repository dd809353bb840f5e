#pragma once
#include "engine/DynamicGameObject.h"
#include "engine/contact/BurnableContact.h"
#include "platform/system/Timer.h"

#include <memory>
#include <string>
#include <vector>

// The base of every burnable (drops, wooden blocks, flaming boxes, dynamite, fuse and chain links):
// whether it burns, its ignition delay with the one-shot real-time timer that ends it, and its touch
// list, through which fire passes between touching burnables at every update.
//
// Burning is final: fireObject sets it once, and every later ignition does nothing. Fire spreads in
// the update: for each listed burnable where exactly one of the two burns, both are asked to start
// their ignition timer; the burning one refuses, the other waits its fireTime (on the timer service,
// also while the level is paused, and never inside the call that starts it, even for 0 ms).
//
// Kinds derived from it: call the base updateGameObject first; override fireObject to add the
// kind's ignition (call the base, which returns without effect when the object burns already);
// override onDestroy and call the base. A body handed to the constructor gets the type FIRE.
class FiringDynamicObject : public DynamicGameObject, public BurnableContact {
  public:
    static constexpr double DEFAULT_FIRE_TIME = 700;

    explicit FiringDynamicObject(std::string id = "", std::shared_ptr<physics::Body> body = nullptr,
                                 std::shared_ptr<display::DisplayObject> sprite = nullptr);

    // Starts the ignition timer of fireTime ms, unless one is pending, the object burns or is destroyed.
    void startFireTimer();
    // Stops a pending ignition timer.
    void stopFireTimer();
    bool hasFireTimer() const { return fireTimer.running(); }

    bool isFiring() const override { return isFiring_; }
    // Ignites the object: nothing when it burns already; else the pending timer goes and it burns.
    void fireObject() override;
    // Appends another burnable to the touch list (entries may repeat); nothing once the list is dropped.
    void addTouch(GameObject& other) override;
    // Removes the first entry of `other`; nothing when destroyed.
    void removeTouch(GameObject& other) override;
    const std::vector<FiringDynamicObject*>& touches() const { return touches_; }

    // A pending mustBeFired, fire passed along the touch list, then the pose to picture and sprite.
    void updateGameObject() override;

    // The ignition delay in milliseconds.
    double fireTime = DEFAULT_FIRE_TIME;
    // Ignite at the next update (the electric arc sets it).
    bool mustBeFired = false;

  protected:
    // Stops the ignition timer, then the base destruction, then drops the touch list.
    void onDestroy() override;
    // The ignition itself, for kinds that build on it: the timer stopped and the object burning.
    void setFiring();

  private:
    bool isFiring_ = false;
    sys::Timer fireTimer;
    std::vector<FiringDynamicObject*> touches_;
    bool touchesDropped_ = false;
};
