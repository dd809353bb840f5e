#pragma once
#include "engine/DestroyableFireDynamicObject.h"

#include <memory>
#include <string>
#include <string_view>

class StateClip;

namespace display {
class DisplayObject;
}

// A wooden plank, disc, crate or wedge (GAME_BLOCK of type "WOOD1" to "WOOD5"). It catches fire like
// every burnable, plays its ignite animation, burns for BURN_TIME ms of clock time (which runs on while
// the level is paused), then plays its collapse in full and is removed; burnedObjects rises when it goes.
//
// "WOOD1" and "WOOD2" are fixed planks: built as dynamic sensors, they turn static at their first
// update, back at the pose they were placed in, and stay there for good. A sensor's contacts count for
// the fire rules, so fixed planks that overlap at the start keep passing fire to each other. Turning
// static, a fixed plank lets go of every joint to a body that cannot move either (the ground, terrain,
// another fixed plank, a frozen platform): such a joint holds nothing and would only feed the solver
// two immovable ends.
class WoodenGameBlock : public DestroyableFireDynamicObject {
  public:
    // Picture states.
    static constexpr int PICTURE_NORMAL = 0;
    static constexpr int PICTURE_IGNITE = 1;
    static constexpr int PICTURE_BURN = 2;
    static constexpr int PICTURE_COLLAPSE = 3;
    // How long a block burns before it collapses, in ms; the disc ("WOOD3") burns 1.6 times as long.
    static constexpr double BASE_BURN_TIME = 3200;
    static constexpr double DISC_BURN_FACTOR = 1.6;
    static constexpr double FIRE_SOUND_VOLUME = 2;

    // Whether a block type is one of the five woods, "WOOD1" to "WOOD5".
    static bool isWoodType(std::string_view type);

    // `placedClip` stands at the element's position and turn; the block takes its pose and removes it.
    // `type` must be a wood type (std::invalid_argument).
    WoodenGameBlock(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip, std::string type);

    // A fixed block's first update turns it static; then the fire's update, then the picture's states.
    void updateGameObject() override;
    // The base ignition, the clock reading, the ignite animation and the fire's sound.
    void fireObject() override;
    bool isWoodenBlock() const override { return true; }

    StateClip* picture() const;

    const std::string type;
    const double BURN_TIME;
    // Clock reading (ms) at ignition.
    double burnTime = 0;
    bool isPreparingToBurn = false;
    bool isPreparingForDestruction = false;
    // A fixed block that has not turned static yet.
    bool mustBeStatic;
    // The pose a fixed block is put back at when it turns static (angle in radians).
    struct Pose {
        double x, y, angle;
    } initData{};

  protected:
    void renewSound() override;

  private:
    void turnStatic();
    bool pictureAtLastFrame() const;
};
