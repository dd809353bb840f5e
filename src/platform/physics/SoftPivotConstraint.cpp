/*
 * Implements a spring-like pivot as a custom Chipmunk constraint class, that is, a table of
 * callbacks the solver runs in each step. preStep turns the settings into lever arms, softness,
 * bias and an inverse mass matrix; applyCachedImpulse then replays the impulse kept from the step
 * before, and applyImpulse corrects it once per iteration. The callbacks share the struct's
 * fields, so preStep has to come first. Of the computed fields, only jAcc carries meaning from one
 * step to the next.
 */
#include "platform/physics/SoftPivotConstraint.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

// The library's private header (solver helpers, cpConstraintInit) declares no C++ linkage itself.
extern "C" {
#include <chipmunk/chipmunk_private.h>
}

namespace physics {

namespace {

SoftPivotConstraint* self(cpConstraint* c) {
    return reinterpret_cast<SoftPivotConstraint*>(c);
}

void preStep(cpConstraint* c, cpFloat dt) {
    SoftPivotConstraint* joint = self(c);
    cpBody* a = c->a;
    cpBody* b = c->b;
    // Anchors are in body coordinates while the solver turns bodies about their centre of gravity,
    // so the arm is measured from there.
    joint->r1 = cpTransformVect(a->transform, cpvsub(joint->anchorA, a->cog));
    joint->r2 = cpTransformVect(b->transform, cpvsub(joint->anchorB, b->cog));

    const cpFloat inverseMassSum = a->m_inv + b->m_inv;
    // Masses 2 and 2 give 1 / (0.5 + 0.5) = 1; a static partner adds 0, leaving the other body's
    // own mass.
    const cpFloat mass = inverseMassSum > 0.0 ? 1.0 / inverseMassSum : 0.0;
    const cpFloat omega = 2.0 * std::numbers::pi * joint->frequency;
    const cpFloat stiffness = mass * omega * omega;
    const cpFloat dampingCoefficient = 2.0 * mass * joint->damping * omega;
    const cpFloat g = dt * (dampingCoefficient + dt * stiffness);
    // With mass 1, frequency 1, damping 1 and dt 0.01, g is about 0.1296, gamma 7.72 and beta
    // 3.05. A zero frequency makes g zero; gamma and beta are then 0 and the joint only resists
    // relative velocity, without drawing the anchors together.
    joint->gamma = g > 0.0 ? 1.0 / g : 0.0;
    const cpFloat beta = dt * stiffness * joint->gamma;

    // K = (1/mA + 1/mB) I + rotational terms, softened by gamma on the diagonal.
    const cpVect r1 = joint->r1, r2 = joint->r2;
    cpFloat k11 = inverseMassSum + a->i_inv * r1.y * r1.y + b->i_inv * r2.y * r2.y + joint->gamma;
    cpFloat k12 = -a->i_inv * r1.x * r1.y - b->i_inv * r2.x * r2.y;
    cpFloat k22 = inverseMassSum + a->i_inv * r1.x * r1.x + b->i_inv * r2.x * r2.x + joint->gamma;
    const cpFloat det = k11 * k22 - k12 * k12;
    if (det != 0.0 && std::isfinite(det)) {
        const cpFloat inv = 1.0 / det;
        joint->massMatrix = cpMat2x2New(k22 * inv, -k12 * inv, -k12 * inv, k11 * inv);
    } else {
        joint->massMatrix = cpMat2x2New(0.0, 0.0, 0.0, 0.0); // nothing that can move: no impulse
    }

    const cpVect delta = cpvsub(cpvadd(b->p, r2), cpvadd(a->p, r1));
    joint->bias = cpvmult(delta, beta);
}

void applyCachedImpulse(cpConstraint* c, cpFloat dtCoef) {
    SoftPivotConstraint* joint = self(c);
    // The rescaled value is stored as well as applied, so jAcc stays equal to the total impulse
    // given in this step.
    joint->jAcc = cpvmult(joint->jAcc, dtCoef);
    apply_impulses(c->a, c->b, joint->r1, joint->r2, joint->jAcc);
}

void applyImpulse(cpConstraint* c, cpFloat dt) {
    SoftPivotConstraint* joint = self(c);
    const cpVect vr = relative_velocity(c->a, c->b, joint->r1, joint->r2);
    const cpVect rhs = cpvadd(cpvadd(vr, joint->bias), cpvmult(joint->jAcc, joint->gamma));
    cpVect j = cpMat2x2Transform(joint->massMatrix, cpvneg(rhs));
    const cpVect old = joint->jAcc;
    // The limit holds for the accumulated impulse, not for one iteration's share. With a limit of
    // 5, an old total of 4 and a new 3 in the same direction, the total becomes 5 and only 1 is
    // applied.
    joint->jAcc = cpvclamp(cpvadd(old, j), c->maxForce * dt);
    j = cpvsub(joint->jAcc, old);
    apply_impulses(c->a, c->b, joint->r1, joint->r2, j);
}

cpFloat getImpulse(cpConstraint* c) {
    return cpvlength(self(c)->jAcc);
}

// The order of the entries is fixed by cpConstraintClass. The table's address also serves as the
// type tag that from() compares.
const cpConstraintClass SOFT_PIVOT_CLASS = {preStep, applyCachedImpulse, applyImpulse, getImpulse};

} // namespace

cpConstraint* SoftPivotConstraint::create(cpBody* a, cpBody* b, cpVect anchorA, cpVect anchorB,
                                          cpFloat frequency, cpFloat damping) {
    // calloc, because cpConstraintFree releases it with free().
    auto* joint = static_cast<SoftPivotConstraint*>(std::calloc(1, sizeof(SoftPivotConstraint)));
    cpConstraintInit(&joint->constraint, &SOFT_PIVOT_CLASS, a, b);
    joint->anchorA = anchorA;
    joint->anchorB = anchorB;
    joint->frequency = frequency;
    joint->damping = damping;
    joint->jAcc = cpvzero;
    return &joint->constraint;
}

SoftPivotConstraint* SoftPivotConstraint::from(cpConstraint* constraint) {
    return constraint && constraint->klass == &SOFT_PIVOT_CLASS ? self(constraint) : nullptr;
}

} // namespace physics
