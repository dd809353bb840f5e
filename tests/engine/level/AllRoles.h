/*
 * Lets a test see which calls a collision rule makes on its two parties, and in what order. One
 * class implements all the contact interfaces: its queries answer from public fields that a test
 * sets beforehand, and its actions write a line through note(). The parties of a test share one
 * log, so the order is kept across objects as well. A few actions also change state or run a hook,
 * which makes later rules see the effect of earlier ones.
 */
#pragma once
#include "engine/AttachableGameObject.h"
#include "engine/contact/ArcContact.h"
#include "engine/contact/BurnableContact.h"
#include "engine/contact/ButtonContact.h"
#include "engine/contact/CannonContact.h"
#include "engine/contact/DropContact.h"
#include "engine/contact/ElasticContact.h"
#include "engine/contact/FieldContact.h"
#include "engine/contact/MonsterContact.h"
#include "engine/contact/PipeContact.h"
#include "engine/contact/PortalContact.h"
#include "engine/contact/ProfessorContact.h"
#include "engine/contact/PropellerContact.h"
#include "platform/physics/Body.h"

#include <functional>
#include <string>
#include <vector>

// An object that plays every role the collision rules name and writes each call into a shared log
// as "<name>.<operation>[ <other name>]". Its answers are the ones under which every rule acts: a
// drop in its normal state, not burning, long alive and of no flow; a hungry monster that is not
// dying; an active arc; a running propeller; a cannon with room.
class AllRoles : public AttachableGameObject,
                 public BurnableContact,
                 public DropContact,
                 public MonsterContact,
                 public CannonContact,
                 public ArcContact,
                 public FieldContact,
                 public PipeContact,
                 public PropellerContact,
                 public ElasticContact,
                 public ProfessorContact,
                 public ButtonContact,
                 public PortalContact {
  public:
    // The log is held by reference and has to outlive the object.
    AllRoles(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}

    // A null pointer gives "none" and an object of another class "?", so an unexpected party shows
    // up in the log instead of crashing the test.
    std::string nameOf(const GameObject* o) const {
        auto* r = dynamic_cast<const AllRoles*>(o);
        return r ? r->name_ : o ? "?" : "none";
    }

    bool isFiring() const override { return firing; }
    void fireObject() override { note("fireObject"); }
    void addTouch(GameObject& o) override { note("addTouch", &o); }
    void removeTouch(GameObject& o) override { note("removeTouch", &o); }
    bool isWoodenBlock() const override { return wooden; }

    bool isMovingToMouth() const override { return movingToMouth; }
    // Raising the flag matters when several rules meet one drop in a step: the next one that asks
    // isMovingToMouth() finds the drop already taken.
    void moveToMouth(GameObject& monster) override {
        note("moveToMouth", &monster);
        movingToMouth = true;
    }
    std::int64_t getLiveTime() const override { return liveTime; }
    const GameObject* flow() const override { return ownFlow; }

    bool isHungry() const override { return hungry; }
    bool isOnDeath() const override { return dying; }
    void addWater() override { note("addWater"); }
    void addLightTouch(GameObject& arc) override { note("addLightTouch", &arc); }
    void removeLightTouch(GameObject& arc) override { note("removeLightTouch", &arc); }
    // The line is logged before the hook runs, so it is there even if the hook throws. The hook is
    // tested first because calling an empty std::function throws.
    void prepareToDeath() override {
        note("prepareToDeath");
        if (onDeath) onDeath();
    }
    void addFireTouch(GameObject& o) override { note("addFireTouch", &o); }
    void removeFireTouch(GameObject& o) override { note("removeFireTouch", &o); }

    double progress() const override { return filling; }
    // Marks the drop, not the cannon. A mouth rule that runs later in the same step sees this
    // state and leaves the drop alone.
    void tryAddWater(GameObject& drop) override {
        note("tryAddWater", &drop);
        drop.state = MUST_BE_DESTROYED;
    }

    bool isActive() const override { return active; }
    void addObject(GameObject& o) override { note("addObject", &o); }
    void removeObject(GameObject& o) override { note("removeObject", &o); }
    // The shape is left out of the log; only the object's name is recorded.
    void onLiquidTouch(GameObject& o, physics::Shape&) override { note("onLiquidTouch", &o); }
    void onLiquidEndTouch(GameObject& o) override { note("onLiquidEndTouch", &o); }
    bool isEnabled() const override { return enabled; }
    void onClick(display::Event*) override { note("onClick"); }
    void onObjectTouch() override { note("onObjectTouch"); }
    void addLegPlatform(GameObject& o) override { note("addLegPlatform", &o); }
    void removeLegTouch(GameObject& o) override { note("removeLegTouch", &o); }
    // Logged before the hook, so a test whose hook throws can still find "push" in the log.
    void push() override {
        note("push");
        if (onPush) onPush();
    }
    physics::Vec2 otherMouthPosition(const physics::Body&) const override { return exit; }
    void playAnim() override { note("playAnim"); }

    bool firing = false, wooden = false, movingToMouth = false, hungry = true, dying = false, active = true,
         enabled = true;
    // In milliseconds, and well past the 300 up to which a cannon refuses a drop of its own.
    std::int64_t liveTime = 1000;
    // Null in both parties makes their flows equal, so by default a drop counts as the cannon's
    // own; a test sets it to make the source differ.
    const GameObject* ownFlow = nullptr;
    // The share of the filling, where 1 means full and nothing more is taken.
    double filling = 0;
    physics::Vec2 exit{600, 100};
    std::function<void()> onDeath, onPush;

  private:
    // With another party the line reads like "B.moveToMouth A"; without one it ends after the
    // operation, with no trailing space.
    void note(const char* what, const GameObject* other = nullptr) {
        log_.push_back(name_ + "." + what + (other ? " " + nameOf(other) : ""));
    }

    std::string name_;
    std::vector<std::string>& log_;
};
