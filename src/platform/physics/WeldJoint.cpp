/*
 * Builds a weld out of two Chipmunk constraints, one for position and one for angle. create()
 * checks the arguments before an object exists, and buildPieces() makes the constraints from the
 * stored anchors and phase. The position of each piece in the list is a fixed convention: 0 is the
 * pivot, 1 the gear, and both pieceSolvable() and setPhase() rely on it.
 */
#include "platform/physics/WeldJoint.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include "platform/physics/Body.h"
#include "platform/physics/Diagnostics.h"
#include "platform/physics/Validation.h"

namespace physics {

std::shared_ptr<WeldJoint> WeldJoint::create(std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA,
                                             Vec2 anchorB, double phase) {
    if (!a || !b) {
        Diagnostics::report("weld joint refused: it needs two bodies");
        return nullptr;
    }
    if (a == b) {
        Diagnostics::report("weld joint refused: a body cannot be joined to itself");
        return nullptr;
    }
    if (!isSane(anchorA) || !isSane(anchorB) || !isSane(phase)) {
        Diagnostics::report("weld joint refused: an anchor or the phase is not a sane number");
        return nullptr;
    }
    return std::make_shared<WeldJoint>(PrivateTag{}, std::move(a), std::move(b), anchorA, anchorB, phase);
}

WeldJoint::WeldJoint(PrivateTag, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA, Vec2 anchorB,
                     double phase)
    : Joint(std::move(a), std::move(b)), anchorA_(anchorA), anchorB_(anchorB), phase_(phase) {}

void WeldJoint::buildPieces(cpBody* a, cpBody* b, std::vector<cpConstraint*>& out) const {
    out.push_back(cpPivotJointNew2(a, b, cpv(anchorA_.x, anchorA_.y), cpv(anchorB_.x, anchorB_.y)));
    // A ratio of 1 compares the two angles directly, so phase_ is their plain difference in
    // radians.
    out.push_back(cpGearJointNew(a, b, phase_, 1.0));
}

bool WeldJoint::pieceSolvable(std::size_t index, const cpBody* a, const cpBody* b) const {
    // The gear works on angles only: with neither body free to turn its equation has no solution.
    return index == 0 || a->i_inv + b->i_inv > 0.0;
}

bool WeldJoint::setPhase(double phase) {
    if (!isSane(phase)) {
        Diagnostics::report("weld joint refused a phase that is not a sane number");
        return false;
    }
    phase_ = phase;
    // phase_ is stored first, so a gear built later starts from the new value; one that exists
    // already is updated in place.
    if (pieces().size() > 1) cpGearJointSetPhase(pieces()[1], phase_);
    return true;
}

} // namespace physics
