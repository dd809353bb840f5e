/*
 * Adds an angular motor to Chipmunk as a custom constraint class. In a step the solver calls
 * preStep to compute the effective inertia, then applies the impulse carried over from the last
 * step, then runs applyImpulse once per iteration to correct the remaining speed error. jAcc
 * accumulates the impulse and carries it between those calls and into the next step.
 */
#include "platform/physics/RatioMotorConstraint.h"

#include <cstdlib>

// The library's private header (solver helpers, cpConstraintInit) declares no C++ linkage itself.
extern "C" {
#include <chipmunk/chipmunk_private.h>
}

namespace physics {

namespace {

RatioMotorConstraint* self(cpConstraint* c) {
    // Valid because the cpConstraint is the struct's first member, so both share one address.
    return reinterpret_cast<RatioMotorConstraint*>(c);
}

void preStep(cpConstraint* c, cpFloat) {
    RatioMotorConstraint* motor = self(c);
    const cpFloat denominator = c->a->i_inv + motor->ratio * motor->ratio * c->b->i_inv;
    motor->iSum = denominator > 0.0 ? 1.0 / denominator : 0.0; // neither body can turn: no torque
}

void push(cpConstraint* c, cpFloat j) {
    RatioMotorConstraint* motor = self(c);
    c->a->w += j * c->a->i_inv;
    // The opposite sign and the ratio make wA - ratio * wB change by j times the denominator from
    // preStep, so j = -error * iSum removes the error exactly.
    c->b->w -= j * motor->ratio * c->b->i_inv;
}

void applyCachedImpulse(cpConstraint* c, cpFloat dtCoef) {
    RatioMotorConstraint* motor = self(c);
    // Scales the stored impulse for a changed step length before reusing it.
    motor->jAcc *= dtCoef;
    push(c, motor->jAcc);
}

void applyImpulse(cpConstraint* c, cpFloat dt) {
    RatioMotorConstraint* motor = self(c);
    const cpFloat error = c->a->w - motor->ratio * c->b->w - motor->rate;
    const cpFloat jMax = c->maxForce * dt;
    const cpFloat old = motor->jAcc;
    // The running total is clamped, not the single correction, so all iterations together stay
    // within the force limit. At rest with rate 2, ratio 0 and inverse inertia 0.5, iSum is 2 and
    // the error -2, so jAcc becomes 4 and wA rises by 2.
    motor->jAcc = cpfclamp(old - error * motor->iSum, -jMax, jMax);
    push(c, motor->jAcc - old);
}

cpFloat getImpulse(cpConstraint* c) {
    return cpfabs(self(c)->jAcc);
}

const cpConstraintClass RATIO_MOTOR_CLASS = {preStep, applyCachedImpulse, applyImpulse, getImpulse};

} // namespace

cpConstraint* RatioMotorConstraint::create(cpBody* a, cpBody* b, cpFloat rate, cpFloat ratio) {
    // Zeroed memory matters: jAcc is applied before the first applyImpulse and must start at 0.
    auto* motor = static_cast<RatioMotorConstraint*>(std::calloc(1, sizeof(RatioMotorConstraint)));
    cpConstraintInit(&motor->constraint, &RATIO_MOTOR_CLASS, a, b);
    motor->rate = rate;
    motor->ratio = ratio;
    return &motor->constraint;
}

RatioMotorConstraint* RatioMotorConstraint::from(cpConstraint* constraint) {
    // The address of the class table identifies the type, so a constraint of another kind gives
    // null.
    return constraint && constraint->klass == &RATIO_MOTOR_CLASS ? self(constraint) : nullptr;
}

} // namespace physics
