#pragma once
#include "game/display/render/CustomClip.h"

#include <memory>
#include <optional>
#include <vector>

// One child clip per animation state, one of them shown at a time. Entering a state restarts it at
// frame 0; only the current state is drawn and advances, the hidden ones keep their counters. Moves,
// highlights and teleports go to every state so that they all share position, angle and look; the
// StateClip's own position is an extra offset for all of them.
class StateClip : public CustomClip {
  public:
    // The state loops.
    static constexpr int ACTION_NONE = -1;
    // The state stops on its last frame.
    static constexpr int ACTION_STOP = 0;

    // Every state becomes a hidden child owned by `object`, then state 0 is entered. At least one
    // state, no null state, and an action list (when given) with one entry per state, else
    // std::invalid_argument.
    StateClip(ClipOwner* object, std::vector<std::shared_ptr<CustomClip>> states,
              std::optional<std::vector<int>> actions = std::nullopt);

    int state() const { return state_; }
    // Another index hides the old state and restarts the new one at frame 0; the current index does
    // nothing. std::out_of_range outside the list.
    void setState(int index);
    // The current state's frame and frame count.
    int frame() const;
    int total() const;
    const std::vector<std::shared_ptr<CustomClip>>& states() const { return states_; }

    void sync(double x, double y, double angle) override;
    void blink() override;
    void tint() override;
    void untint() override;
    void onChildAnimationEnd(CustomClip& child) override;
    void setPos(double x, double y) override;
    void playTeleportAnimation(double x, double y) override;
    void endTeleport() override;

  private:
    std::vector<std::shared_ptr<CustomClip>> states_;
    std::optional<std::vector<int>> actions_;
    int state_ = -1;
};
