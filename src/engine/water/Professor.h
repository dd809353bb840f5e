#pragma once
#include "engine/DynamicGameObject.h"
#include "engine/contact/LiquidSourceContact.h"
#include "engine/contact/ProfessorContact.h"

#include <memory>
#include <vector>

class WaterFlow;

namespace display {
class MovieClip;
}

// The professor: a figure with a liquid gun that the player clicks to pour, and again to stop. It
// stands where the level puts it (its body never moves; other bodies collide with it), takes its
// flying poses while nothing it can stand on is under its legs, shows its supply on the gauge of its
// gun and pours from the gun's nozzle, burning liquid for a fire professor.
//
// Its art is a live clip in the level view with one frame per pose; each pose clip holds the
// animated `body` (whose helmet child is shown or hidden) and the two arms `rhand` (holding `hand`,
// whose first child is the nozzle, whose first child is the gauge) and `lhand`.
class Professor : public DynamicGameObject, public ProfessorContact, public LiquidSourceContact {
  public:
    // Poses: each is the frame of the art that shows it.
    static constexpr int STAY_STATE = 1;
    static constexpr int PREPARE_STATE = 2;
    static constexpr int SHOOT_STATE = 3;
    static constexpr int BACK_STATE = 4;
    static constexpr int FLY_STAY = 5;
    static constexpr int FLY_SHOOT = 6;

    // The supply when the level XML gives none, and the looks.
    static constexpr int DEFAULT_AMOUNT = 100;
    static constexpr int LOOKS = 4;
    // The flow points this many degrees above the hand; the back arm turns this much more than it.
    static constexpr double FLOW_TILT = 5;
    static constexpr double BACK_ARM_TURN = 1.7;
    // Where the liquid leaves the nozzle, in the nozzle's frame.
    static constexpr double NOZZLE_X = 16, NOZZLE_Y = -6;

    // The art of each look, 0 to 3.
    static const char* spriteClass(int look);

    // At (x, y) with the hand turned `handAngle` degrees, pouring `amount` drops; facing -1 mirrors
    // it. std::invalid_argument for a look outside 0..3 or a place that is not a sane number.
    Professor(std::string id, double x, double y, double handAngle, double amount, int look, bool hasHelmet,
              int facing, bool isFire);
    ~Professor() override;

    void updateGameObject() override;
    void onRollOver(display::Event* event = nullptr) override;
    void onRollOut(display::Event* event = nullptr) override;
    // Switches the flow on or off, with the switch's click, and takes the pose that follows.
    void onClick(display::Event* event = nullptr) override;
    void onSoundChange(bool effectsOn) override;

    // ProfessorContact: a platform under the legs (recorded once), and its leaving.
    void addLegPlatform(GameObject& platform) override;
    void removeLegTouch(GameObject& platform) override;
    // LiquidSourceContact.
    double waterLeft() const override;

    // Nothing it can stand on is under its legs.
    bool isFlying() const { return legTouches.empty(); }
    int animationState() const { return currentState; }
    // The art's pose clip now.
    display::MovieClip* stateClip() const;
    // The nozzle of the gun and its gauge, in the pose shown now.
    display::MovieClip* nozzle() const;
    display::MovieClip* gauge() const;

    std::shared_ptr<display::MovieClip> art;
    std::shared_ptr<WaterFlow> flow;
    const bool hasHelmet;
    int currentState = 0;
    const double handRotation;
    const bool isFire;
    std::vector<GameObject*> legTouches;

  protected:
    void onDestroy() override;

  private:
    void setAnimationState(int pose);
    // The pose clip's `body` shows its last frame.
    bool bodyAtEnd() const;
    void applyPoseRules();
    void poseArms();
};
