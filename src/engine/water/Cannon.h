#pragma once
#include "engine/AttachableGameObject.h"
#include "engine/contact/CannonContact.h"
#include "engine/contact/LiquidSourceContact.h"

#include <cstdint>
#include <memory>

class WaterFlow;

namespace display {
class MovieClip;
}

// The liquid cannon: a barrel on a wall mount that the player clicks to shoot its supply, and again to
// stop. While it is not shooting it takes drops back in through its mouth (another source's at once,
// its own once they have lived 300 ms), which fill its supply again. It stands still until a joint or
// a rope end attaches to it; then it swings, and its flow follows the barrel.
//
// Its art (CannonSpritee) is a live clip in the level view: the mount and the barrel `main`, turned
// inside it by the level's mainAngle, whose three frames are the poses; each pose holds the barrel
// with its gauge `indicator`.
class Cannon : public AttachableGameObject, public CannonContact, public LiquidSourceContact {
  public:
    // Poses: frames of `main`.
    static constexpr int OFF_STATE = 1;
    static constexpr int IN_STATE = 2;
    static constexpr int SHOOT_STATE = 3;

    static constexpr const char* ART = "CannonSpritee";
    // The barrel turns about this point of the body; drops leave from this point of the barrel.
    static constexpr double PIVOT_X = 7;
    static constexpr double MUZZLE_X = 39.5, MUZZLE_Y = 0;
    // The intake pose lasts this long after the last drop taken in.
    static constexpr std::int64_t IN_POSE_MS = 300;

    // `placedArt` is the CannonSpritee the level reader placed (its `main` already turned); the
    // cannon puts it into the level view. std::invalid_argument without art or at no sane place.
    Cannon(std::string id, const std::shared_ptr<display::MovieClip>& placedArt, double amount);
    ~Cannon() override;

    void updateGameObject() override;
    void onRollOver(display::Event* event = nullptr) override;
    void onRollOut(display::Event* event = nullptr) override;
    // Switches the flow on or off, with the switch's click: shooting while it has something to shoot.
    void onClick(display::Event* event = nullptr) override;
    void onSoundChange(bool effectsOn) override;

    // CannonContact: the cannon's own flow, its share left, and a drop taken back in.
    const GameObject* flow() const override;
    double progress() const override;
    void tryAddWater(GameObject& drop) override;
    // LiquidSourceContact.
    double waterLeft() const override;

    int animationState() const { return currentState; }
    // The barrel's pose clip now, and its gauge.
    display::MovieClip* stateClip() const;
    display::MovieClip* gauge() const;
    // The angle of the barrel on screen (the art's turn and the barrel's), and its muzzle in the
    // level's frame.
    double barrelAngle() const;
    display::Point muzzle() const;

    std::shared_ptr<display::MovieClip> art;
    std::shared_ptr<display::MovieClip> mainSprite;
    std::shared_ptr<WaterFlow> waterFlow;
    int currentState = 0;
    std::int64_t lastInTime = 0;

  protected:
    void onDestroy() override;

  private:
    void setAnimationState(int pose);
};
