/*
 * Wraps a Chipmunk body together with its shapes, joints and locks. The type a caller asks for is
 * kept apart from the type the solver runs with, which is worked out again from the locks and the
 * shapes' mass whenever one of them changes here. Changes to type, locks and shapes are queued
 * while the world is dispatching and otherwise applied at once. Setters report a refusal and
 * return false; once the Chipmunk body is gone they refuse, and getters give neutral values.
 */
#include "platform/physics/Body.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include <cmath>
#include <limits>

#include "platform/physics/Diagnostics.h"
#include "platform/physics/InteractionGroup.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Shape.h"
#include "platform/physics/Validation.h"
#include "platform/physics/World.h"

extern "C" void cpBodyAccumulateMassFromShapes(cpBody* body); // exported, declared only in the private header

namespace physics {

namespace {

cpBodyType toCp(BodyType type) {
    switch (type) {
    case BodyType::Static:
        return CP_BODY_TYPE_STATIC;
    case BodyType::Kinematic:
        return CP_BODY_TYPE_KINEMATIC;
    case BodyType::Dynamic:
        break;
    }
    return CP_BODY_TYPE_DYNAMIC;
}

// A dynamic body that may not move: the solver may push it within a sub-step, but its linear
// velocity is dropped before every integration, so it never travels; it still turns.
void pinnedVelocity(cpBody* body, cpVect, cpFloat damping, cpFloat dt) {
    body->v = cpvzero;
    // The usual angular step, kept so the body still turns: spin 2, damping 0.9, torque 10,
    // inverse moment 0.1 and dt 0.1 give 1.8 + 0.1 = 1.9.
    body->w = body->w * damping + body->t * body->i_inv * dt;
    // Force and torque are used up by each step; left in place they would act again in the next.
    body->f = cpvzero;
    body->t = 0.0;
}

// Linear speed the solver added is dropped before it can move the body. The angle takes both the
// spin and the solver's bias, a correction meant for one step and so cleared after use.
void pinnedPosition(cpBody* body, cpFloat dt) {
    body->v = cpvzero;
    body->v_bias = cpvzero;
    cpBodySetAngle(body, body->a + (body->w + body->w_bias) * dt);
    body->w_bias = 0.0;
}

bool refuse(const char* message) {
    Diagnostics::report(message);
    return false;
}

} // namespace

std::shared_ptr<Body> Body::create(BodyType type, Vec2 position, double angle) {
    if (!isSane(position) || !isSane(angle)) {
        Diagnostics::report("body refused: its position or angle is not a sane number");
        return nullptr;
    }
    // A dynamic body starts with no mass or moment of its own; both come from its shapes.
    cpBody* cp = type == BodyType::Static      ? cpBodyNewStatic()
                 : type == BodyType::Kinematic ? cpBodyNewKinematic()
                                               : cpBodyNew(0.0, 0.0);
    cpBodySetPosition(cp, cpv(position.x, position.y));
    cpBodySetAngle(cp, angle);
    return std::make_shared<Body>(PrivateTag{}, type, cp, true);
}

Body::Body(PrivateTag, BodyType type, cpBody* body, bool owned) : cp_(body), ownsCp_(owned), type_(type) {
    cpBodySetUserData(cp_, this);
}

// Shapes are shared and may outlive the body, so they are detached while the Chipmunk body still
// exists. That body is freed only if this object owns it.
Body::~Body() {
    for (auto& shape : shapes_)
        shape->detach();
    if (ownsCp_ && cp_) cpBodyFree(cp_);
}

bool Body::usable() const {
    return cp_ != nullptr;
}

bool Body::deferring() const {
    return world_ && world_->isDispatching();
}

void Body::typesChanged() {
    if (world_) world_->tracker().markTypesChanged();
}

// A dynamic body with both locks set, or with too little mass to divide by, runs as kinematic. A
// single lock leaves it dynamic and is handled in applyLocks.
BodyType Body::solverType() const {
    if (type_ == BodyType::Dynamic && ((!allowMovement_ && !allowRotation_) || mass() < MIN_MASS))
        return BodyType::Kinematic;
    return type_;
}

// Called once shapes_ is up to date. The first shape with enough mass turns an unlocked dynamic
// body from kinematic to dynamic for the solver, and its joints are resynced only on such a
// crossing.
void Body::massChanged() {
    if (!cp_) return;
    const bool wasDynamic = cpBodyGetType(cp_) == CP_BODY_TYPE_DYNAMIC;
    applySolverType();
    if (wasDynamic != (cpBodyGetType(cp_) == CP_BODY_TYPE_DYNAMIC)) resyncJoints();
}

// The locks come second: on becoming dynamic, Chipmunk computes the moment from the shapes again,
// which would undo the infinite moment of a rotation lock.
void Body::applySolverType() {
    cpBodySetType(cp_, toCp(solverType()));
    applyLocks();
}

void Body::applyLocks() {
    if (!cp_) return;
    // The stock update functions are put back, since the pinned ones may remain from a time when
    // the body was dynamic.
    if (cpBodyGetType(cp_) != CP_BODY_TYPE_DYNAMIC) {
        cpBodySetVelocityUpdateFunc(cp_, cpBodyUpdateVelocity);
        cpBodySetPositionUpdateFunc(cp_, cpBodyUpdatePosition);
        if (type_ == BodyType::Dynamic) { // held still entirely (see solverType)
            cpBodySetVelocity(cp_, cpvzero);
            cpBodySetAngularVelocity(cp_, 0.0);
        }
        return;
    }
    if (!allowRotation_) {
        // An infinite moment has an inverse of 0, so torques and contacts add no spin. The spin
        // already there has to be cleared separately.
        cpBodySetMoment(cp_, std::numeric_limits<double>::infinity());
        cpBodySetAngularVelocity(cp_, 0.0);
    } else if (cpBodyGetMoment(cp_) == std::numeric_limits<double>::infinity()) {
        cpBodyAccumulateMassFromShapes(cp_); // rotation allowed again: the moment from the shapes
    }
    if (!allowMovement_) {
        cpBodySetVelocity(cp_, cpvzero);
        cpBodySetVelocityUpdateFunc(cp_, pinnedVelocity);
        cpBodySetPositionUpdateFunc(cp_, pinnedPosition);
    } else {
        cpBodySetVelocityUpdateFunc(cp_, cpBodyUpdateVelocity);
        cpBodySetPositionUpdateFunc(cp_, cpBodyUpdatePosition);
    }
}

bool Body::setType(BodyType type) {
    if (!usable()) return refuse("body of a destroyed world refused a type change");
    if (worldStatic_) return refuse("the world's static body cannot change its type");
    if (deferring()) {
        // The captured pointer keeps the body alive until the queue runs. The call then goes
        // through the checks again, as things may have changed meanwhile; true here means queued,
        // not applied.
        world_->defer([self = shared_from_this(), type] { self->setType(type); });
        return true;
    }
    if (type == type_) return true;
    // Applies only inside a world. Elsewhere a body without mass may be made dynamic, and
    // solverType keeps it kinematic until its shapes give it enough.
    if (type == BodyType::Dynamic && world_ && mass() < MIN_MASS)
        return refuse("body refused to become dynamic: its shapes give it no mass");
    type_ = type;
    applySolverType();
    resyncJoints();
    return true;
}

bool Body::setAllowMovement(bool allow) {
    if (!usable()) return refuse("body of a destroyed world refused a lock change");
    if (deferring()) {
        world_->defer([self = shared_from_this(), allow] { self->setAllowMovement(allow); });
        return true;
    }
    allowMovement_ = allow;
    // The solver type is worked out again, not just the locks, because this lock together with the
    // rotation lock makes the body kinematic.
    applySolverType();
    resyncJoints();
    return true;
}

bool Body::setAllowRotation(bool allow) {
    if (!usable()) return refuse("body of a destroyed world refused a lock change");
    if (deferring()) {
        world_->defer([self = shared_from_this(), allow] { self->setAllowRotation(allow); });
        return true;
    }
    allowRotation_ = allow;
    applySolverType();
    resyncJoints();
    return true;
}

void Body::resyncJoints() {
    for (Joint* joint : joints_)
        joint->resync();
}

Vec2 Body::position() const {
    if (!usable()) return {};
    const cpVect p = cpBodyGetPosition(cp_);
    return {p.x, p.y};
}

// Chipmunk does not refresh the shapes of a static body while stepping, so after a move by hand
// collisions and queries would still find them at the old place.
void Body::reindex() {
    if (world_) cpSpaceReindexShapesForBody(world_->space(), cp_);
}

bool Body::setPosition(Vec2 position) {
    if (!usable()) return refuse("body of a destroyed world refused a position");
    if (!isSane(position)) return refuse("body refused a position that is not a sane number");
    cpBodySetPosition(cp_, cpv(position.x, position.y));
    reindex();
    return true;
}

double Body::angle() const {
    return usable() ? cpBodyGetAngle(cp_) : 0.0;
}

bool Body::setAngle(double angle) {
    if (!usable()) return refuse("body of a destroyed world refused an angle");
    if (!isSane(angle)) return refuse("body refused an angle that is not a sane number");
    cpBodySetAngle(cp_, angle);
    reindex();
    return true;
}

Vec2 Body::velocity() const {
    if (!usable()) return {};
    const cpVect v = cpBodyGetVelocity(cp_);
    return {v.x, v.y};
}

bool Body::setVelocity(Vec2 velocity) {
    if (!usable()) return refuse("body of a destroyed world refused a velocity");
    if (!isSane(velocity)) return refuse("body refused a velocity that is not a sane number");
    // Setting zero is accepted, as it changes nothing; other values are refused. The test uses the
    // requested type, not the solver's.
    if (type_ == BodyType::Static) {
        if (velocity == Vec2{}) return true;
        return refuse("a static body cannot be given a velocity");
    }
    if (!allowMovement_) return true; // a body that may not move keeps still
    cpBodySetVelocity(cp_, cpv(velocity.x, velocity.y));
    return true;
}

double Body::angularVelocity() const {
    return usable() ? cpBodyGetAngularVelocity(cp_) : 0.0;
}

bool Body::setAngularVelocity(double angularVelocity) {
    if (!usable()) return refuse("body of a destroyed world refused an angular velocity");
    if (!isSane(angularVelocity)) return refuse("body refused an angular velocity that is not a sane number");
    if (type_ == BodyType::Static) {
        if (angularVelocity == 0.0) return true;
        return refuse("a static body cannot be given an angular velocity");
    }
    if (!allowRotation_) return true; // a body that may not turn keeps its angle
    cpBodySetAngularVelocity(cp_, angularVelocity);
    return true;
}

// Summed from the shapes and not read from Chipmunk, which holds an infinite mass for a body that
// is not dynamic.
double Body::mass() const {
    double total = 0.0;
    for (const auto& shape : shapes_)
        total += shape->mass();
    return total;
}

// The mean of the shapes' centroids weighted by mass: mass 1 at (0, 0) and mass 3 at (4, 0) give
// (3, 0). Without mass it is the body's origin, which avoids dividing by zero.
Vec2 Body::localCentreOfMass() const {
    double total = 0.0;
    Vec2 sum;
    for (const auto& shape : shapes_) {
        const double m = shape->mass();
        total += m;
        sum += shape->centroid() * m;
    }
    return total > 0.0 ? sum / total : Vec2{};
}

Vec2 Body::localToWorld(Vec2 local) const {
    if (!usable()) return local;
    const cpVect p = cpBodyLocalToWorld(cp_, cpv(local.x, local.y));
    return {p.x, p.y};
}

Vec2 Body::worldToLocal(Vec2 world) const {
    if (!usable()) return world;
    const cpVect p = cpBodyWorldToLocal(cp_, cpv(world.x, world.y));
    return {p.x, p.y};
}

bool Body::applyImpulse(Vec2 impulse) {
    if (!usable()) return refuse("body of a destroyed world refused an impulse");
    if (!isSane(impulse)) return refuse("body refused an impulse that is not a sane number");
    // Judged by the solver's type, so a dynamic body held by both locks also accepts the impulse
    // and ignores it.
    if (cpBodyGetType(cp_) != CP_BODY_TYPE_DYNAMIC) return true;
    // Chipmunk keeps the centre of gravity in body coordinates. An impulse through it changes the
    // velocity and adds no spin, unlike applyImpulseAt away from the centre.
    const cpVect centre = cpBodyLocalToWorld(cp_, cpBodyGetCenterOfGravity(cp_));
    cpBodyApplyImpulseAtWorldPoint(cp_, cpv(impulse.x, impulse.y), centre);
    return true;
}

bool Body::applyImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    if (!usable()) return refuse("body of a destroyed world refused an impulse");
    if (!isSane(impulse) || !isSane(worldPoint))
        return refuse("body refused an impulse that is not a sane number");
    if (cpBodyGetType(cp_) != CP_BODY_TYPE_DYNAMIC) return true;
    cpBodyApplyImpulseAtWorldPoint(cp_, cpv(impulse.x, impulse.y), cpv(worldPoint.x, worldPoint.y));
    return true;
}

bool Body::addShape(const std::shared_ptr<Shape>& shape) {
    if (!usable()) return refuse("body of a destroyed world refused a shape");
    if (!shape) return refuse("body refused a missing shape");
    if (shape->body_ == this) return refuse("shape refused: it is on this body already");
    if (shape->body_) return refuse("shape refused: it is on another body; remove it there first");
    if (deferring()) {
        world_->defer([self = shared_from_this(), shape] { self->addShape(shape); });
        return true;
    }
    // Stored before massChanged runs, since mass() adds up shapes_.
    shapes_.push_back(shape);
    shape->attach(*this);
    if (world_) {
        cpSpaceAddShape(world_->space(), shape->cp_);
        shape->inSpace_ = true;
    }
    massChanged();
    return true;
}

// Taken by value, so the shape survives the erase below even if the caller passed the body's own
// entry.
bool Body::removeShape(std::shared_ptr<Shape> shape) {
    if (!shape || shape->body_ != this) return false;
    if (deferring()) {
        world_->defer([self = shared_from_this(), shape] { self->removeShape(shape); });
        return true;
    }
    // Must come before detach, while the shape is still tied to its body.
    if (shape->inSpace_) cpSpaceRemoveShape(world_->space(), shape->cp_); // ends its contacts
    shape->detach();
    for (std::size_t i = 0; i < shapes_.size(); ++i)
        if (shapes_[i] == shape) {
            shapes_.erase(shapes_.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    // After the erase, so the lost mass no longer counts; a dynamic body left with too little
    // becomes kinematic.
    massChanged();
    // Comes last, when the shape list, the mass and the solver type agree again.
    if (world_) world_->flush();
    return true;
}

// The body keeps plain pointers and does not own its joints; the caller receives owning ones.
std::vector<std::shared_ptr<Joint>> Body::joints() const {
    std::vector<std::shared_ptr<Joint>> out;
    out.reserve(joints_.size());
    for (Joint* joint : joints_)
        out.push_back(joint->shared_from_this());
    return out;
}

// A null group is accepted and stored. Shapes that have a Chipmunk shape get their filter applied
// again at once; the others are passed over.
bool Body::setGroup(std::shared_ptr<InteractionGroup> group) {
    group_ = std::move(group);
    for (auto& shape : shapes_)
        if (shape->cp_) shape->applyFilter();
    return true;
}

} // namespace physics
