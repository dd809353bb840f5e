#pragma once
#include "platform/display/Point.h"

// What a clip needs of the world object that owns it. GameObject implements it; a clip never owns
// its owner, and world objects outlive the level's renderer (they are freed only at the level's
// teardown), so the plain pointer a clip keeps never dangles.
class ClipOwner {
  public:
    // Seconds of each half of the teleport animation (the glide in, then the growth out).
    static constexpr double TELEPORT_TIME = 0.3;

    virtual ~ClipOwner() = default;

    // A destroyed owner's clips are dropped at the next frame pass.
    virtual bool isDestroyed() const = 0;
    // Where the owner leaves a portal: the exit ring's position.
    virtual display::Point teleportTarget() const = 0;
    // The teleport animation has ended; may be called more than once in one tween step.
    virtual void teleportAtTarget() = 0;
};
