/*
 * Converts between a part's place in the world and its distance along an axis fixed in the base's
 * frame. offset() and pointAt() are the two directions, and place() writes position, angle and
 * both velocities to the part.
 */
#include "engine/SlidingPart.h"

#include "platform/physics/Body.h"

SlidingPart::SlidingPart(std::shared_ptr<physics::Body> base, std::shared_ptr<physics::Body> part, physics::Vec2 axis)
    : base_(std::move(base)), part_(std::move(part)), axis_(axis) {}

double SlidingPart::offset() const {
    // The dot product drops any sideways drift, so follow() puts the part back on its axis.
    return base_->worldToLocal(part_->position()).dot(axis_);
}

physics::Vec2 SlidingPart::pointAt(double offset) const {
    return base_->localToWorld(axis_ * offset);
}

physics::Vec2 SlidingPart::axis() const {
    return axis_.rotated(base_->angle());
}

void SlidingPart::place(double offset, double speed) {
    const physics::Vec2 at = pointAt(offset);
    // The base's velocity at that point: its own plus its spin about its centre of mass.
    const physics::Vec2 r = at - base_->centreOfMass();
    const double spin = base_->angularVelocity();
    const physics::Vec2 carried = base_->velocity() + physics::Vec2{-spin * r.y, spin * r.x};
    part_->setPosition(at);
    part_->setAngle(base_->angle());
    part_->setVelocity(carried + axis() * speed);
    part_->setAngularVelocity(spin);
}
