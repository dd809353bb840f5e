/*
 * Drives a Chipmunk space and keeps the adapter's own lists and back pointers in line with it.
 * Solver callbacks pass contacts to the tracker, which buffers events; flush() then alternates
 * between calling listeners and carrying out the changes they queued. Structural calls check their
 * arguments first and are deferred while listeners run, because the lists and the space must not
 * change under a dispatch. The functions ending in Now do the actual removal and expect that no
 * dispatch is under way.
 */
#include "platform/physics/World.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/physics/Body.h"
#include "platform/physics/Diagnostics.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/Validation.h"

namespace physics {

namespace {

// The Debian build of the library prints a banner on standard output when the first space is made;
// standard output is pointed at /dev/null for that moment so it never reaches the game's output.
cpSpace* newQuietSpace() {
    // Text already buffered has to go out before the switch, or it would end up in /dev/null. The
    // second flush pushes the banner into the sink before the real output is restored. If dup or
    // open fails, nothing is redirected and the space is still made.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    const int sink = open("/dev/null", O_WRONLY);
    if (saved >= 0 && sink >= 0) dup2(sink, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    std::fflush(stdout);
    if (saved >= 0 && sink >= 0) dup2(saved, STDOUT_FILENO);
    if (sink >= 0) close(sink);
    if (saved >= 0) close(saved);
    return space;
}

// Relies on each cpShape in the space carrying its Shape as user data.
Shape* shapeOf(cpShape* shape) {
    return static_cast<Shape*>(cpShapeGetUserData(shape));
}

// Returning cpFalse makes Chipmunk ignore the pair until it separates. For example, group 1
// against mask 4 gives 1 & 4 = 0 and the pair is refused. An accepted pair keeps the tracker's
// touch on the arbiter, where onSeparate finds it again.
cpBool onBegin(cpArbiter* arb, cpSpace*, void* data) {
    CP_ARBITER_GET_SHAPES(arb, a, b);
    Shape* first = shapeOf(a);
    Shape* second = shapeOf(b);
    // Solid pairs obey the group and mask bits; sensors see every body.
    if (!first->isSensor() && !second->isSensor() && !Shape::filtersAccept(*first, *second)) return cpFalse;
    cpArbiterSetUserData(arb, static_cast<ContactTracker*>(data)->begin(*first, *second));
    return cpTrue;
}

cpBool onPreSolve(cpArbiter* arb, cpSpace*, void*) {
    CP_ARBITER_GET_SHAPES(arb, a, b);
    // A shape that sets its contacts' restitution decides it (the larger of two such); otherwise the
    // solver would multiply the elasticities, and the mean is wanted (friction is stored so that the
    // product is right, see Shape::applyMaterial).
    const double set = std::max(shapeOf(a)->contactRestitution(), shapeOf(b)->contactRestitution());
    // An unset shape holds -1, so -1 and 0.4 give 0.4, and a set value of 0 still counts. The
    // solver recomputes an arbiter's restitution in each step, so it has to be set here each time.
    cpArbiterSetRestitution(arb, set >= 0.0 ? set
                                            : Material::combinedElasticity(cpShapeGetElasticity(a),
                                                                           cpShapeGetElasticity(b)));
    return cpTrue;
}

// The solver calls this slot without a null check, so it needs a function even with nothing to do.
void onPostSolve(cpArbiter*, cpSpace*, void*) {}

void onSeparate(cpArbiter* arb, cpSpace*, void* data) {
    auto* touch = static_cast<ContactTracker::Touch*>(cpArbiterGetUserData(arb));
    if (!touch) return; // a pair the begin callback turned away
    // Cleared before the touch is handed over, so that another separate call for this arbiter
    // stops at the check above.
    cpArbiterSetUserData(arb, nullptr);
    static_cast<ContactTracker*>(data)->separate(touch);
}

// Restores a flag when the scope ends, also when a listener throws.
struct FlagScope {
    // The destructor writes false rather than the earlier value, so scopes on one flag must not
    // nest; step() and flush() turn back re-entry before they make one.
    bool& flag;
    explicit FlagScope(bool& f) : flag(f) { flag = true; }
    ~FlagScope() { flag = false; }
};

} // namespace

World::World() {
    space_ = newQuietSpace();
    cpSpaceSetGravity(space_, cpv(DEFAULT_GRAVITY.x, DEFAULT_GRAVITY.y));
    cpSpaceSetIterations(space_, iterations_);
    // Wraps the static body that the space already owns. It is not entered in bodies_;
    // worldStatic_ makes removeBody() refuse it, and world_ makes addBody() treat it as present.
    staticBody_ =
        std::make_shared<Body>(Body::PrivateTag{}, BodyType::Static, cpSpaceGetStaticBody(space_), false);
    staticBody_->worldStatic_ = true;
    staticBody_->world_ = this;
    installHandlers();
}

void World::installHandlers() {
    // Every pair goes through the space's default handler. It is filled in directly rather than via
    // cpSpaceAddDefaultCollisionHandler, which would also switch on the look-up of per-type wildcard
    // handlers for every contact in every step (two hash look-ups each, for handlers never used here).
    cpCollisionHandler& handler = space_->defaultHandler;
    handler.beginFunc = onBegin;
    handler.preSolveFunc = onPreSolve;
    handler.postSolveFunc = onPostSolve;
    handler.separateFunc = onSeparate;
    // The callbacks receive this pointer as their data argument. The tracker is a member and the
    // space is freed in the destructor's body, so the tracker outlives the space.
    handler.userData = &tracker_;
}

World::~World() {
    // No listener may run while the world is taken apart.
    tracker_.removeAllListeners();
    pending_.clear();
    // The loops run over copies because the removal functions erase from the very lists being
    // walked. Handles held elsewhere survive, with world_ cleared.
    for (auto& joint : std::vector<std::shared_ptr<Joint>>(joints_))
        removeJointNow(joint);
    for (auto& body : std::vector<std::shared_ptr<Body>>(bodies_))
        removeBodyNow(body);
    for (auto& shape : staticBody_->shapes_) {
        if (shape->inSpace_) cpSpaceRemoveShape(space_, shape->cp_);
        shape->detach();
    }
    staticBody_->shapes_.clear();
    // The removals above may have buffered end events, and nobody is left to receive them.
    tracker_.dropEvents();
    // The static body belongs to the space: its handle stays, unusable, for whoever still holds it.
    staticBody_->world_ = nullptr;
    staticBody_->cp_ = nullptr;
    cpSpaceFree(space_);
}

Vec2 World::gravity() const {
    const cpVect g = cpSpaceGetGravity(space_);
    return {g.x, g.y};
}

bool World::setGravity(Vec2 gravity) {
    if (!isSane(gravity)) {
        Diagnostics::report("world refused a gravity that is not a sane number");
        return false;
    }
    cpSpaceSetGravity(space_, cpv(gravity.x, gravity.y));
    return true;
}

bool World::setIterations(int iterations) {
    if (iterations < 1 || iterations > 1000) {
        Diagnostics::report("world refused an iteration count outside 1..1000");
        return false;
    }
    iterations_ = iterations;
    cpSpaceSetIterations(space_, iterations_);
    return true;
}

bool World::step(double dt) {
    // Both tests are needed: removeBody() and clear() also flush, so listeners can be running
    // while stepping_ is false.
    if (stepping_ || isDispatching()) {
        Diagnostics::report("world refused to step from inside a step or a listener");
        return false;
    }
    if (!std::isfinite(dt) || dt <= 0.0 || dt > MAX_STEP) {
        Diagnostics::report("world refused a time step that is not a number in (0, 1] seconds");
        return false;
    }
    {
        FlagScope scope(stepping_);
        // The small subtraction absorbs rounding: 1/30 s is three sub-steps even if the division
        // comes out slightly above 3. 1/60 s gives 1.5, rounded up to two sub-steps of 1/120 s.
        // The lower bound of 1 covers a dt so tiny that the ceiling is 0.
        const int substeps = std::max(1, static_cast<int>(std::ceil(dt / SUBSTEP - 1e-9)));
        const double h = dt / substeps;
        for (int i = 0; i < substeps; ++i) {
            tracker_.reevaluate(); // contacts whose types or listeners changed since the last sub-step
            // Events from the re-evaluation, and the changes they lead to, are settled before the
            // solver moves anything.
            flush();
            cpSpaceStep(space_, h);
            flush();
        }
    }
    // Runs outside the scope above, with stepping_ false again, so an action may itself call
    // step(). If a listener throws, this is skipped and the actions wait for the next completed
    // step.
    runAfterStep();
    return true;
}

void World::afterStep(std::function<void()> action) {
    if (!action) return;
    // Only stepping_ counts here: a listener called from a flush outside a step has its action run
    // at once.
    if (!stepping_) {
        action();
        return;
    }
    afterStep_.push_back(std::move(action));
}

void World::runAfterStep() {
    // An action may ask for more (they then run at once, since no step runs now).
    std::vector<std::function<void()>> actions;
    // Swapping first leaves afterStep_ empty, so an action that starts another step can collect
    // new actions without disturbing this loop.
    actions.swap(afterStep_);
    for (auto& action : actions)
        action();
}

void World::flush() {
    // A nested call returns at once; the outer loop picks up whatever events or changes it would
    // have handled.
    if (flushing_) return;
    FlagScope scope(flushing_);
    // A listener that keeps undoing and redoing a change could loop for ever; stop after many rounds.
    for (int round = 0; round < 10000; ++round) {
        if (!tracker_.hasEvents() && pending_.empty()) return;
        if (tracker_.hasEvents()) {
            // While the depth is above zero, structural calls go to pending_ instead of the space.
            // The local struct lowers it again even if a listener throws.
            ++dispatchDepth_;
            struct Depth {
                int& depth;
                ~Depth() { --depth; }
            } depth{dispatchDepth_};
            tracker_.dispatch();
        }
        applying_.clear(); // anything left by a change that threw has been carried out or dropped
        // Changes run from a separate list, since one of them may queue more, which then wait for
        // the next round. The dispatch is over by now, so a queued removeBody() really removes;
        // the end events it causes go out in the next round.
        applying_.swap(pending_);
        for (auto& change : applying_)
            change();
        applying_.clear();
    }
    Diagnostics::report("world gave up on listeners that keep changing the world; pending changes dropped");
    pending_.clear();
    tracker_.dropEvents();
}

void World::clear() {
    if (isDispatching()) {
        defer([this] { clearNow(); });
        return;
    }
    clearNow();
}

// When this runs as a queued change, the rest of its batch is already in applying_ and still
// follows. A listener that calls clear() and then addBody() therefore ends up with that body in
// the emptied world.
void World::clearNow() {
    pending_.clear();
    afterStep_.clear();
    for (auto& joint : std::vector<std::shared_ptr<Joint>>(joints_))
        removeJointNow(joint);
    for (auto& body : std::vector<std::shared_ptr<Body>>(bodies_))
        removeBodyNow(body);
    for (auto& shape : std::vector<std::shared_ptr<Shape>>(staticBody_->shapes_))
        staticBody_->removeShape(shape);
    cpSpaceSetGravity(space_, cpv(DEFAULT_GRAVITY.x, DEFAULT_GRAVITY.y));
    // Sends the end events caused by the removals. Inside a running flush this returns at once and
    // the outer loop sends them.
    flush();
}

bool World::addBody(std::shared_ptr<Body> body) {
    if (!body || !body->usable()) {
        Diagnostics::report("world refused a missing body");
        return false;
    }
    if (body->world_ == this) {
        Diagnostics::report(body->worldStatic_ ? "the world's static body is always in the world"
                                               : "world refused a body that is in it already");
        return false;
    }
    if (body->world_) {
        Diagnostics::report("world refused a body of another world");
        return false;
    }
    if (body->type_ == BodyType::Dynamic && body->mass() < MIN_MASS) {
        Diagnostics::report("world refused a dynamic body without mass (it has no shape with density)");
        return false;
    }
    if (isDispatching()) {
        // The captured handle keeps the body alive until the change runs. The caller gets true
        // although the body is not in yet, and the world_ test makes a second request for the same
        // body harmless. The nested call repeats the checks, since the body may have changed
        // meanwhile.
        defer([this, body] {
            if (!body->world_) addBody(body);
        });
        return true;
    }
    cpSpaceAddBody(space_, body->cp_);
    body->world_ = this;
    // Remembering the slot lets removeBodyNow() take the body out without searching.
    body->worldIndex_ = bodies_.size();
    bodies_.push_back(body);
    for (auto& shape : body->shapes_) {
        cpSpaceAddShape(space_, shape->cp_);
        shape->inSpace_ = true;
        shape->applyFilter();
    }
    body->applySolverType();
    // addJoint() accepts bodies that are in no world yet, so joints already linked to this body
    // are looked at again now that it has arrived.
    body->resyncJoints();
    return true;
}

bool World::removeBody(std::shared_ptr<Body> body) {
    if (!body || body->world_ != this) return false;
    if (body->worldStatic_) {
        Diagnostics::report("the world's static body cannot be removed");
        return false;
    }
    if (isDispatching()) {
        // A body queued for removal twice is no problem: the second call finds world_ changed and
        // returns false quietly.
        defer([this, body] { removeBody(body); });
        return true;
    }
    removeBodyNow(body);
    flush();
    return true;
}

void World::removeBodyNow(const std::shared_ptr<Body>& body) {
    if (body->world_ != this) return;
    // Works on a copy because removeJointNow() edits joints_ of this body. shared_from_this()
    // holds the joint during the call, as the world's list may own the last other handle.
    for (Joint* joint : std::vector<Joint*>(body->joints_))
        removeJointNow(joint->shared_from_this());
    for (auto& shape : body->shapes_) {
        if (!shape->inSpace_) continue;
        cpSpaceRemoveShape(space_, shape->cp_); // ends the shape's contacts (end events are buffered)
        shape->inSpace_ = false;
    }
    cpSpaceRemoveBody(space_, body->cp_);
    body->world_ = nullptr;
    const std::size_t index = body->worldIndex_;
    // Fills the gap with the last body: removing A from A, B, C leaves C, B, with C's index set to
    // 0. The order of bodies() is therefore not stable. Removing the last body assigns it to
    // itself and then drops it.
    bodies_[index] = bodies_.back();
    bodies_[index]->worldIndex_ = index;
    bodies_.pop_back();
}

bool World::addJoint(std::shared_ptr<Joint> joint) {
    if (!joint) {
        Diagnostics::report("world refused a missing joint");
        return false;
    }
    if (joint->world_) {
        Diagnostics::report(joint->world_ == this ? "world refused a joint that is in it already"
                                                  : "world refused a joint of another world");
        return false;
    }
    // A joint may have an empty side, and a body that is in no world yet is accepted; only an
    // unusable body or one of another world is refused.
    for (const auto* body : {&joint->bodyA_, &joint->bodyB_}) {
        if (*body && (!(*body)->usable() || ((*body)->world_ && (*body)->world_ != this))) {
            Diagnostics::report("world refused a joint holding a body of another (or a destroyed) world");
            return false;
        }
    }
    if (joint->bodyA_ && joint->bodyB_ && !joint->bodyA_->isDynamic() && !joint->bodyB_->isDynamic()) {
        Diagnostics::report("world refused a joint between two bodies that are not dynamic");
        return false;
    }
    if (isDispatching()) {
        // Guards against the joint being queued twice or having joined a world in the meantime.
        defer([this, joint] {
            if (!joint->world_) addJoint(joint);
        });
        return true;
    }
    joint->world_ = this;
    joints_.push_back(joint);
    // The bodies hold plain pointers to the joint, which removeJointNow() must take out again
    // before the joint can go.
    if (joint->bodyA_) joint->bodyA_->joints_.push_back(joint.get());
    if (joint->bodyB_) joint->bodyB_->joints_.push_back(joint.get());
    joint->resync();
    return true;
}

bool World::removeJoint(std::shared_ptr<Joint> joint) {
    if (!joint || joint->world_ != this) return false;
    if (isDispatching()) {
        defer([this, joint] { removeJoint(joint); });
        return true;
    }
    removeJointNow(joint);
    return true;
}

// The caller's handle must not be a reference into joints_, because the erase at the end shifts
// those elements while comparing with it. The constraints stay in pieces_; they only leave the
// space.
void World::removeJointNow(const std::shared_ptr<Joint>& joint) {
    if (joint->world_ != this) return;
    auto unlink = [&joint](const std::shared_ptr<Body>& body) {
        if (!body) return;
        auto& list = body->joints_;
        list.erase(std::remove(list.begin(), list.end(), joint.get()), list.end());
    };
    unlink(joint->bodyA_);
    unlink(joint->bodyB_);
    for (std::size_t i = 0; i < joint->pieces_.size(); ++i)
        if (joint->inSpace_[i]) {
            // A piece can be outside the space while its joint is in the world, and Chipmunk
            // aborts when told to remove a constraint it does not hold, hence the flag for each
            // piece.
            cpSpaceRemoveConstraint(space_, joint->pieces_[i]);
            joint->inSpace_[i] = false;
        }
    joint->world_ = nullptr;
    joints_.erase(std::remove(joints_.begin(), joints_.end(), joint), joints_.end());
}

std::vector<std::shared_ptr<Body>> World::bodiesUnderPoint(Vec2 point) const {
    std::vector<std::shared_ptr<Body>> out;
    bodiesUnderPoint(point, out);
    return out;
}

void World::bodiesUnderPoint(Vec2 point, std::vector<std::shared_ptr<Body>>& out) const {
    // Emptied before the check, so a refused query leaves no results from an earlier one. The
    // vector's storage can be reused between queries.
    out.clear();
    if (!isSane(point)) {
        Diagnostics::report("world refused a point query at a point that is not a sane number");
        return;
    }
    // Chipmunk's distance is negative inside a shape, so a maximum of 0 keeps shapes that are
    // merely near the point out of the result.
    cpSpacePointQuery(
        space_, cpv(point.x, point.y), 0.0, CP_SHAPE_FILTER_ALL,
        [](cpShape* shape, cpVect, cpFloat, cpVect, void* data) {
            auto& found = *static_cast<std::vector<std::shared_ptr<Body>>*>(data);
            Body* body = static_cast<Body*>(cpBodyGetUserData(cpShapeGetBody(shape)));
            // The solver reports shapes, so a body with two shapes over the point comes up twice
            // and is added once.
            for (const auto& b : found)
                if (b.get() == body) return;
            found.push_back(body->shared_from_this());
        },
        &out);
}

// The tracker keeps the callback and calls it later, when flush() dispatches the buffered events.
ListenerId World::addBeginListener(int typeA, TypeMatch typeB, ContactCallback callback) {
    return tracker_.addListener(ContactEvent::Begin, typeA, typeB, std::move(callback));
}

ListenerId World::addEndListener(int typeA, TypeMatch typeB, ContactCallback callback) {
    return tracker_.addListener(ContactEvent::End, typeA, typeB, std::move(callback));
}

bool World::removeListener(ListenerId id) {
    return tracker_.removeListener(id);
}

void World::removeAllListeners() {
    tracker_.removeAllListeners();
}

} // namespace physics
