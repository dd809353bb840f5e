#pragma once
#include "engine/DestroyableFireDynamicObject.h"
#include "engine/contact/DropContact.h"
#include "platform/physics/Vec2.h"

#include <cstdint>

class WaterFlow;

// One drop of the liquid: a small circle body in the level's object list. A plain drop draws nothing
// of its own: the liquid pass draws every plain drop together (WaterDropSource) and a burning drop
// as a flame. Drops fly, are drawn towards hungry monsters nearby, burn (a burnable with no ignition
// delay and a 30-update burn-out), are eaten (moveToMouth: out of the world, a clip flies into the
// mouth) and leave the scene below or beside the screen.
//
// A drop of a flow stays in the flow's list of live drops (flow() is that flow) until it is
// destroyed or the flow lets it go; a flow that is destroyed first lets all its drops go, so no drop
// ever reaches a flow that is gone. Placed liquid belongs to no flow.
class WaterParticle : public DestroyableFireDynamicObject, public DropContact {
  public:
    // The drop's diameter in px (placed liquid lies on a grid of this pitch).
    static constexpr double SIZE = 20;
    // Degrees between the pre-turned flame pictures of burning liquid.
    static constexpr double ANGLE_STEP = 15;
    // Burning time of a drop, and its ignition delay when fire reaches it by touch.
    static constexpr double DROP_DESTROY_TIME = 1000;
    static constexpr double DROP_FIRE_TIME = 0;
    // The drawing age a drop starts with: a professor's, a cannon's, placed liquid.
    static constexpr int FIRST_FRAME_PROFESSOR = 0;
    static constexpr int FIRST_FRAME_CANNON = 6;
    static constexpr int FIRST_FRAME_PLACED = 15;
    // The launch impulse turns by a random angle below this many degrees either way.
    static constexpr double LAUNCH_SPREAD = 15.0 / 181.0;
    // A hungry monster within this distance (px, centre to centre) pulls the drop by PULL each update.
    static constexpr double PULL_REACH = 70;
    static constexpr double PULL = 0.03;
    // An eaten drop flies into the mouth in this many seconds.
    static constexpr double MOUTH_FLIGHT_TIME = 0.25;
    // The drop leaves the scene beyond these (body centre, px).
    static constexpr double MIN_X = -10, MAX_X = 710, MIN_Y = -1000, MAX_Y = 535;
    // The collision filter of drops: they pass through shapes of group 2 with mask 3.
    static constexpr std::uint32_t FILTER_GROUP = 4, FILTER_MASK = 7;

    // A drop at (x, y) launched by `direction` (the flow's; zero for placed liquid), of `flow` or none.
    // Its body joins the physics world at once.
    WaterParticle(double x, double y, physics::Vec2 direction, WaterFlow* flow);
    ~WaterParticle() override;

    // Not burning, and the base rule (a free dynamic body, NORMAL, not teleporting).
    bool isPortable() const override;
    // Ignites; a drop that was not burning counts in waterBurned.
    void fireObject() override;
    void updateGameObject() override;
    // The body's centre beyond the drop's bounds (MIN_X .. MAX_Y).
    bool checkPosition() const override;

    bool isMovingToMouth() const override { return isMovingToMouth_; }
    void moveToMouth(GameObject& monster) override;
    std::int64_t getLiveTime() const override;
    const GameObject* flow() const override;
    WaterFlow* waterFlow() const { return flow_; }
    // Adds FIRE_LIQUID to the body, once.
    void expand();

    // The flow is gone or has let the drop go (WaterFlow only).
    void leaveFlow() { flow_ = nullptr; }

    double size = SIZE;
    // The drawing age: rises by one at the start of every update.
    int frame = 0;
    bool isExpanded = false;
    // Where an eaten drop is on its flight.
    physics::Vec2 mouthPos;
    // The clock when the drop was made (ms).
    std::int64_t startTime = 0;

  protected:
    // The base destruction, then the drop leaves its flow's list.
    void onDestroy() override;

  private:
    void pullTowardsHungryMonsters();

    WaterFlow* flow_;
    bool isMovingToMouth_ = false;
};
