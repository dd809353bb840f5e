#pragma once

#include "platform/tween/TimelineDef.h"
#include "platform/tween/TweenDef.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace tween {

// Runs the tweens and timelines of the game; one engine per run, advanced once per frame by update().
//
// Order: tweens and timelines advance in the order they were started, so when two of them drive the
// same property at once the one started later writes last and wins. Callbacks run inside update(),
// in that order. A tween or timeline started inside a callback (or between frames) first advances at
// the next update. Killing inside a callback is safe, also of the tween whose callback is running.
//
// Targets: before touching a target the engine checks its liveness token. A tween whose target has
// expired is dropped with its whole timeline, and none of their callbacks run from then on.
class TweenEngine {
  public:
    using Id = std::uint64_t;

    TweenEngine() = default;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;
    ~TweenEngine();

    Id start(TweenDef tween);
    Id start(TimelineDef timeline);

    // Advances everything by dtSeconds (finite, >= 0, else std::invalid_argument). Calling it from
    // inside a tween callback throws std::logic_error.
    void update(double dtSeconds);

    // Stops one tween or timeline without running its callbacks; false when it was not running.
    bool kill(Id id);
    // Stops every tween of the target, and every timeline holding one, without running callbacks.
    // Properties keep the values they have reached.
    void killTweensOf(const Target& target);
    template <class T> void killTweensOf(const std::shared_ptr<T>& object) { killTweensOf(Target(object)); }
    // Stops only the target's colour tweens (those with a tint or tint removal), and every timeline
    // holding one; its other tweens (a move, a turn, a scale) run on.
    void killTintsOf(const Target& target);
    template <class T> void killTintsOf(const std::shared_ptr<T>& object) { killTintsOf(Target(object)); }
    void killAll();

    bool isActive(Id id) const;
    bool isTweening(const Target& target) const;
    std::size_t activeCount() const;

  private:
    struct Run {
        Id id;
        std::vector<std::vector<TweenDef>> groups;
        std::function<void()> onComplete;
        std::size_t group = 0;
        double groupTime = 0; // seconds into the current group
        bool dead = false;
        bool holds(const void* identity) const;
        bool tints(const void* identity) const;
    };

    Id add(std::vector<std::vector<TweenDef>> groups, std::function<void()> onComplete);
    void advance(Run& run, double dt);
    const Run* find(Id id) const;

    std::vector<std::unique_ptr<Run>> runs_;
    std::vector<std::unique_ptr<Run>> started_; // started during an update
    Id nextId_ = 1;
    bool updating_ = false;
};

} // namespace tween
