#pragma once
#include "engine/DynamicGameObject.h"
#include "engine/RunContext.h"
#include "platform/physics/Vec2.h"

#include <vector>

class WaterParticle;

// The emitter of one liquid source (a Professor or a Cannon, its owner): the source's supply, and
// while it is switched on, one drop per update launched from the emission point along its direction
// until the supply runs out. It has no body, sprite or clip and is not in the level's object list:
// its owner updates it, forwards clicks and the effects switch to it, and destroys it.
//
// It keeps its live drops, oldest first, and never more than countLimit: the newest drop pushes the
// oldest out in the update that makes it. A drop that leaves (destroyed, pushed out) leaves the list;
// a flow that is destroyed or freed first lets every drop go, so no drop keeps a pointer to it.
class WaterFlow : public DynamicGameObject {
  public:
    // The launch speed factor and the most live drops, unless given.
    static constexpr double POWER = 48;
    static constexpr int COUNT_LIMIT = 500;
    // The pouring loop's volume.
    static constexpr double LOOP_VOLUME = 1.5;

    // Switch-ons minus switch-offs by click over all flows, 0 again when any flow is destroyed (the
    // tutorial tests whether it is above 0).
    static constinit inline int& enableCount = RunContext::current().tutorialFlags.flowsEnabled;

    // Aimed at `angle` degrees (0 along +x, 90 down the screen), its x mirrored by xDirection -1.
    WaterFlow(GameObject& owner, double angle, double x, double y, double amount, bool isFire,
              double xDirection = 1, int countLimit = COUNT_LIMIT, double power = POWER);
    ~WaterFlow() override;

    // Re-aims the flow (without the x-direction) and moves its emission point (the cannon, each update).
    void updatePosition(double angle, double x, double y);
    // Moves the emission point only (the professor, each update).
    void setPos(double x, double y);
    // One drop while switched on.
    void updateGameObject() override;
    // A click on the owner: on or off, the one-shot and the loop when switched on with effects on.
    void changeEnabled();
    // The owner stops a flow that ran dry: the loop goes, the count of switch-ons stays.
    void disable();
    // The supply left as a share: 1 when full, 0 when empty (also for a flow that held nothing).
    double progress() const;
    // Emits one drop at the emission point, when on and something is left.
    void createWaterDrop();

    // A drop of this flow joins the list of live drops (made), or leaves it (destroyed).
    void addParticle(WaterParticle& drop);
    void removeParticle(WaterParticle& drop);
    const std::vector<WaterParticle*>& particles() const { return particles_; }

    GameObject& owner;
    physics::Vec2 pos;
    // The launch vector, of length `power`.
    physics::Vec2 direction;
    double power;
    int countLimit;
    bool isEnabled = false;
    // Drops still to emit; a cannon that takes a drop back adds one.
    double waterLeft;
    double waterTotal;
    const bool isFire;

  protected:
    // The loop of the pouring, only while on with something left to pour.
    void renewSound() override;
    // enableCount back to 0, the drops let go, then the base destruction.
    void onDestroy() override;

  private:
    void aim(double angle, double xDirection);
    void releaseParticles();

    std::vector<WaterParticle*> particles_;
};
