#pragma once
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

namespace physics {

// A motor that drives  wA - ratio * wB  to `rate` (radians per second), within the force limit.
// With ratio 0 the second body's spin does not count (a motor against the static body).
struct RatioMotorConstraint {
    cpConstraint constraint; // first member: the solver sees this struct as a cpConstraint
    cpFloat rate;
    cpFloat ratio;
    cpFloat iSum;
    cpFloat jAcc;

    // Freed with cpConstraintFree.
    static cpConstraint* create(cpBody* a, cpBody* b, cpFloat rate, cpFloat ratio);
    static RatioMotorConstraint* from(cpConstraint* constraint);
};

} // namespace physics
