/*
 * Keeps a joint's solver constraints in step with its world, its bodies and its active flag. A
 * change of bodies, activity or constraint kind ends in resync(), which decides what the solver
 * may hold, builds the pieces on demand and adds or removes them. While the world is dispatching,
 * such changes are queued and replayed later through the same method. pieces_ and inSpace_ run in
 * parallel, one flag per constraint, and must be filled and cleared together.
 */
#include "platform/physics/Joint.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <cmath>
#include <limits>

#include "platform/physics/Body.h"
#include "platform/physics/Diagnostics.h"
#include "platform/physics/World.h"

namespace physics {

Joint::Joint(std::shared_ptr<Body> a, std::shared_ptr<Body> b)
    : bodyA_(std::move(a)), bodyB_(std::move(b)), maxForce_(std::numeric_limits<double>::infinity()) {}

Joint::~Joint() {
    destroyPieces();
}

bool Joint::deferring() const {
    return world_ && world_->isDispatching();
}

// Needs a world, so call it only after deferring() has returned true.
void Joint::defer(std::function<void()> change) const {
    world_->defer(std::move(change));
}

bool Joint::isSimulated() const {
    for (bool in : inSpace_)
        if (in) return true;
    return false;
}

bool Joint::setActive(bool active) {
    if (deferring()) {
        // The captured shared pointer keeps the joint alive until the queue runs; until then
        // isActive() still gives the old value, although the caller already got true.
        world_->defer([self = shared_from_this(), active] { self->setActive(active); });
        return true;
    }
    active_ = active;
    resync();
    return true;
}

bool Joint::setIgnoreContacts(bool ignore) {
    ignoreContacts_ = ignore;
    // Only existing pieces are touched here; those built later get the same settings in resync().
    for (cpConstraint* piece : pieces_)
        applyCommon(piece);
    return true;
}

bool Joint::setMaxForce(double force) {
    // NaN needs its own test because NaN < 0.0 is false. Positive infinity passes and means no
    // limit.
    if (std::isnan(force) || force < 0.0) {
        Diagnostics::report("joint refused a maximum force that is negative or not a number");
        return false;
    }
    maxForce_ = force;
    for (cpConstraint* piece : pieces_)
        applyCommon(piece);
    return true;
}

double Joint::impulse() const {
    double total = 0.0;
    // A piece outside the space is not being solved, so whatever impulse it still holds is left
    // out.
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        if (inSpace_[i]) total += cpConstraintGetImpulse(pieces_[i]);
    return total;
}

void Joint::applyCommon(cpConstraint* piece) const {
    cpConstraintSetMaxForce(piece, maxForce_);
    cpConstraintSetCollideBodies(piece, ignoreContacts_ ? cpFalse : cpTrue);
}

bool Joint::pieceSolvable(std::size_t, const cpBody*, const cpBody*) const {
    return true;
}

bool Joint::replaceBodies(std::shared_ptr<Body> a, std::shared_ptr<Body> b) {
    // Two null bodies compare equal but are allowed: the joint then simply waits for bodies.
    if (a && b && a == b) {
        Diagnostics::report("joint refused: a body cannot be joined to itself");
        return false;
    }
    for (const auto* body : {&a, &b}) {
        // A world mismatch counts only when both the body and the joint have a world; a body not
        // yet added to one is accepted.
        if (*body && (!(*body)->usable() || ((*body)->world_ && world_ && (*body)->world_ != world_))) {
            Diagnostics::report("joint refused a body of another (or a destroyed) world");
            return false;
        }
    }
    if (deferring()) {
        // The replay repeats the checks above, since a body may have become unusable by the time
        // the queue runs.
        world_->defer([self = shared_from_this(), a, b] { self->replaceBodies(a, b); });
        return true;
    }
    if (a == bodyA_ && b == bodyB_) return true;
    // The pieces point into the old bodies, so they must go before the assignments below can
    // release those bodies.
    destroyPieces();
    if (world_) {
        // Bodies list their joints as raw pointers. A stale entry would outlive the joint, so the
        // old bodies drop it before the new ones gain it.
        auto unlink = [this](const std::shared_ptr<Body>& body) {
            if (!body) return;
            auto& list = body->joints_;
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i] == this) {
                    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                    break;
                }
        };
        unlink(bodyA_);
        unlink(bodyB_);
        if (a) a->joints_.push_back(this);
        if (b) b->joints_.push_back(this);
    }
    bodyA_ = std::move(a);
    bodyB_ = std::move(b);
    resync();
    return true;
}

void Joint::rebuild() {
    // resync() builds only when there are no pieces, so without this step the old ones would be
    // kept.
    destroyPieces();
    resync();
}

void Joint::destroyPieces() {
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // Removal comes before the free, or the space would keep a dangling pointer. It needs
        // world_, which must therefore still be set while pieces are in the space.
        if (inSpace_[i] && world_) cpSpaceRemoveConstraint(world_->space(), pieces_[i]);
        cpConstraintFree(pieces_[i]);
    }
    pieces_.clear();
    inSpace_.clear();
}

// Safe to repeat: a piece already where it belongs is left alone. If a joint's only dynamic body
// becomes static, its pieces leave the space but stay allocated, and the same ones return when the
// body is dynamic again.
void Joint::resync() {
    bool wanted = world_ && active_ && bodyA_ && bodyB_ && bodyA_->usable() && bodyB_->usable() &&
                  bodyA_->world_ == world_ && bodyB_->world_ == world_;
    if (wanted) {
        // Two bodies the solver cannot move would make its equations singular (and abort the library).
        wanted = cpBodyGetType(bodyA_->cp_) == CP_BODY_TYPE_DYNAMIC ||
                 cpBodyGetType(bodyB_->cp_) == CP_BODY_TYPE_DYNAMIC;
    }
    if (wanted && pieces_.empty()) {
        buildPieces(bodyA_->cp_, bodyB_->cp_, pieces_);
        inSpace_.assign(pieces_.size(), false);
        for (cpConstraint* piece : pieces_)
            applyCommon(piece);
    }
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // The test of wanted comes first because either body may be null when it is false.
        const bool want = wanted && pieceSolvable(i, bodyA_->cp_, bodyB_->cp_);
        if (want && !inSpace_[i])
            cpSpaceAddConstraint(world_->space(), pieces_[i]);
        else if (!want && inSpace_[i])
            cpSpaceRemoveConstraint(world_->space(), pieces_[i]);
        inSpace_[i] = want;
    }
}

} // namespace physics
