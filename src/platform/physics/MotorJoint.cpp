/*
 * Wraps a single ratio motor constraint as a joint. The joint's own rate and ratio are the lasting
 * values: building a piece copies them in, and the setters store them first and then push them to
 * a live piece, so they survive the constraint being destroyed and rebuilt.
 */
#include "platform/physics/MotorJoint.h"

#include <chipmunk/chipmunk.h>

#include "platform/physics/Body.h"
#include "platform/physics/Diagnostics.h"
#include "platform/physics/RatioMotorConstraint.h"
#include "platform/physics/Validation.h"

namespace physics {

std::shared_ptr<MotorJoint> MotorJoint::create(std::shared_ptr<Body> a, std::shared_ptr<Body> b, double rate,
                                               double ratio) {
    // Unlike a pivot, this class has no setter that could supply a missing body later, so null is
    // refused.
    if (!a || !b) {
        Diagnostics::report("motor joint refused: it needs two bodies");
        return nullptr;
    }
    if (a == b) {
        Diagnostics::report("motor joint refused: a body cannot be joined to itself");
        return nullptr;
    }
    if (!isSane(rate) || !isSane(ratio)) {
        Diagnostics::report("motor joint refused: the rate or the ratio is not a sane number");
        return nullptr;
    }
    return std::make_shared<MotorJoint>(PrivateTag{}, std::move(a), std::move(b), rate, ratio);
}

MotorJoint::MotorJoint(PrivateTag, std::shared_ptr<Body> a, std::shared_ptr<Body> b, double rate,
                       double ratio)
    : Joint(std::move(a), std::move(b)), rate_(rate), ratio_(ratio) {}

void MotorJoint::buildPieces(cpBody* a, cpBody* b, std::vector<cpConstraint*>& out) const {
    // The base class takes over the constraint through its piece list and frees it.
    out.push_back(RatioMotorConstraint::create(a, b, rate_, ratio_));
}

void MotorJoint::applyValues() const {
    // Without a piece there is nothing to update; the next build reads the stored values.
    if (pieces().empty()) return;
    // buildPieces() makes no other kind of constraint, so from() finds a motor here.
    RatioMotorConstraint* motor = RatioMotorConstraint::from(pieces().front());
    motor->rate = rate_;
    motor->ratio = ratio_;
}

bool MotorJoint::setRate(double rate) {
    if (!isSane(rate)) {
        Diagnostics::report("motor joint refused a rate that is not a sane number");
        return false;
    }
    rate_ = rate;
    // Only numbers inside the existing constraint change, so no rebuild is needed and the joint
    // stays in the space.
    applyValues();
    return true;
}

bool MotorJoint::setRatio(double ratio) {
    if (!isSane(ratio)) {
        Diagnostics::report("motor joint refused a ratio that is not a sane number");
        return false;
    }
    ratio_ = ratio;
    applyValues();
    return true;
}

} // namespace physics
