#pragma once

#include "platform/tween/TweenDef.h"

#include <functional>
#include <vector>

namespace tween {

// Groups of tweens run one after another: the tweens of a group start together (each after its own
// delay), and the next group starts when every tween of the group has ended, with whatever part of
// the frame's time step is left over. The timeline's callback runs after its last group.
//
//     TimelineDef pulses;
//     for (int i = 0; i < 5; ++i) pulses.group({tintUp, tintDown});
//     engine.start(std::move(pulses));
class TimelineDef {
  public:
    TimelineDef& group(std::vector<TweenDef> tweens);
    TimelineDef& onComplete(std::function<void()> callback);

    const std::vector<std::vector<TweenDef>>& groups() const { return groups_; }

  private:
    friend class TweenEngine;

    std::vector<std::vector<TweenDef>> groups_;
    std::function<void()> onComplete_;
};

} // namespace tween
