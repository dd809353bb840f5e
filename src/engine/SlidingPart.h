#pragma once
#include "platform/physics/Vec2.h"

#include <memory>

namespace physics {
class Body;
}

// The moving part of a two-body device, a pusher's plate or a button's cap: a kinematic body that
// slides along a fixed axis of its base and otherwise goes wherever the base goes. Its place is an
// offset along that axis from the base's origin; placing it also gives it the base's turn and the
// velocity of the base at that point, plus its own sliding speed along the axis. A base that never
// moves (an unattached device) leaves exactly the slide.
class SlidingPart {
  public:
    // `axis` is a unit vector in the base's frame.
    SlidingPart(std::shared_ptr<physics::Body> base, std::shared_ptr<physics::Body> part, physics::Vec2 axis);

    // How far along the axis the part stands from the base's origin now.
    double offset() const;
    // The point of the base's axis at that offset, in the world.
    physics::Vec2 pointAt(double offset) const;
    // The axis in the world, as the base is turned now.
    physics::Vec2 axis() const;
    // Puts the part on the axis at `offset`, turned as the base, moving with the base and sliding
    // along the axis at `speed` px/s (negative: back towards the base's origin).
    void place(double offset, double speed = 0);
    // The same at the offset it has reached: it keeps to its axis as the base moves and turns.
    void follow(double speed) { place(offset(), speed); }

  private:
    std::shared_ptr<physics::Body> base_;
    std::shared_ptr<physics::Body> part_;
    physics::Vec2 axis_;
};
