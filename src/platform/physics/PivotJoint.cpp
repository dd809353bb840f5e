/*
 * Implements the pivot as one solver constraint of either of two kinds: Chipmunk's own rigid pivot
 * or a soft spring-damper. Anchors, frequency and damping are stored in the joint and copied to
 * the live piece, so changing them needs no rebuild. Switching between stiff and soft replaces the
 * piece, and changing a body goes through the base class, which also handles checks and deferral.
 */
#include "platform/physics/PivotJoint.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "platform/physics/Body.h"
#include "platform/physics/Diagnostics.h"
#include "platform/physics/SoftPivotConstraint.h"
#include "platform/physics/Validation.h"

namespace physics {

namespace {
cpVect toCp(Vec2 v) {
    return cpv(v.x, v.y);
}
} // namespace

std::shared_ptr<PivotJoint> PivotJoint::create(std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA,
                                               Vec2 anchorB) {
    if (!isSane(anchorA) || !isSane(anchorB)) {
        Diagnostics::report("pivot joint refused: an anchor is not a sane number");
        return nullptr;
    }
    // Testing a first lets two missing bodies through; a body may be supplied later with
    // setBodyA() or setBodyB().
    if (a && a == b) {
        Diagnostics::report("pivot joint refused: a body cannot be joined to itself");
        return nullptr;
    }
    return std::make_shared<PivotJoint>(PrivateTag{}, std::move(a), std::move(b), anchorA, anchorB);
}

PivotJoint::PivotJoint(PrivateTag, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA,
                       Vec2 anchorB)
    : Joint(std::move(a), std::move(b)), anchorA_(anchorA), anchorB_(anchorB) {}

// Adds exactly one piece; applyAnchors() relies on this when it updates just the front one.
void PivotJoint::buildPieces(cpBody* a, cpBody* b, std::vector<cpConstraint*>& out) const {
    if (stiff_)
        out.push_back(cpPivotJointNew2(a, b, toCp(anchorA_), toCp(anchorB_)));
    else
        out.push_back(
            SoftPivotConstraint::create(a, b, toCp(anchorA_), toCp(anchorB_), frequency_, damping_));
}

void PivotJoint::applyAnchors() const {
    if (pieces().empty()) return;
    cpConstraint* piece = pieces().front();
    // The piece itself is asked for its kind, because the soft fields exist only in the soft
    // struct and the Chipmunk setters below accept only a real pivot joint.
    if (SoftPivotConstraint* soft = SoftPivotConstraint::from(piece)) {
        soft->anchorA = toCp(anchorA_);
        soft->anchorB = toCp(anchorB_);
        soft->frequency = frequency_;
        soft->damping = damping_;
    } else {
        cpPivotJointSetAnchorA(piece, toCp(anchorA_));
        cpPivotJointSetAnchorB(piece, toCp(anchorB_));
    }
}

bool PivotJoint::setAnchorA(Vec2 anchor) {
    if (!isSane(anchor)) {
        Diagnostics::report("pivot joint refused an anchor that is not a sane number");
        return false;
    }
    anchorA_ = anchor;
    // With no piece yet this does nothing, and the stored anchor is used when one is built.
    applyAnchors();
    return true;
}

bool PivotJoint::setAnchorB(Vec2 anchor) {
    if (!isSane(anchor)) {
        Diagnostics::report("pivot joint refused an anchor that is not a sane number");
        return false;
    }
    anchorB_ = anchor;
    applyAnchors();
    return true;
}

bool PivotJoint::setBodyA(std::shared_ptr<Body> body) {
    // The other body is passed on unchanged. Null lets go of the current body: its piece is
    // destroyed and the joint waits.
    return replaceBodies(std::move(body), bodyB());
}
bool PivotJoint::setBodyB(std::shared_ptr<Body> body) {
    return replaceBodies(bodyA(), std::move(body));
}

bool PivotJoint::setStiff(bool stiff) {
    if (stiff == stiff_) return true;
    if (deferring()) {
        // shared_from_this() yields a pointer to the base class, which has no setStiff(), hence
        // the cast. The capture keeps the joint alive until the queue runs.
        defer([self = std::static_pointer_cast<PivotJoint>(shared_from_this()), stiff] {
            self->setStiff(stiff);
        });
        return true;
    }
    // Must be set before rebuild(), since buildPieces() reads it to choose the kind.
    stiff_ = stiff;
    rebuild(); // a different kind of solver constraint
    return true;
}

bool PivotJoint::setFrequency(double hertz) {
    // Zero is refused here, while setDamping() accepts it as a spring without damping.
    if (!isSane(hertz) || hertz <= 0.0) {
        Diagnostics::report("pivot joint refused a frequency that is not a positive number");
        return false;
    }
    // Kept even while the joint is stiff, and takes effect once it is made soft.
    frequency_ = hertz;
    applyAnchors();
    return true;
}

bool PivotJoint::setDamping(double ratio) {
    if (!isSane(ratio) || ratio < 0.0) {
        Diagnostics::report("pivot joint refused a damping ratio that is negative or not a number");
        return false;
    }
    damping_ = ratio;
    applyAnchors();
    return true;
}

} // namespace physics
