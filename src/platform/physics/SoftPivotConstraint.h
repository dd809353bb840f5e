#pragma once
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

namespace physics {

// A pivot that acts as a spring-damper instead of a rigid pin: its frequency (Hz) and damping ratio
// set the stiffness and damping from the joined bodies' mass, and the solver's force limit (maxForce)
// caps the pull. Solved inside Chipmunk's iterations with the soft-constraint form
//   j = -M' (v_rel + beta/h C + gamma j_acc),   M' = (K + gamma I)^-1,
//   gamma = 1 / (h (c + h k)),   beta = h k gamma,   k = m w^2,   c = 2 m zeta w,   w = 2 pi f,
// where m is the mass of the pair along the pull (1 / (1/mA + 1/mB)) and h the sub-step.
struct SoftPivotConstraint {
    cpConstraint constraint; // first member: the solver sees this struct as a cpConstraint
    cpVect anchorA;
    cpVect anchorB;
    cpFloat frequency;
    cpFloat damping;

    cpVect r1;
    cpVect r2;
    cpMat2x2 massMatrix;
    cpVect bias;
    cpFloat gamma;
    cpVect jAcc;

    // Freed with cpConstraintFree.
    static cpConstraint* create(cpBody* a, cpBody* b, cpVect anchorA, cpVect anchorB, cpFloat frequency,
                                cpFloat damping);
    // nullptr when `constraint` is not a soft pivot.
    static SoftPivotConstraint* from(cpConstraint* constraint);
};

} // namespace physics
