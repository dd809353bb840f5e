#pragma once
#include <any>
#include <memory>
#include <vector>

#include "platform/physics/BodyType.h"
#include "platform/physics/ContactParty.h"
#include "platform/physics/Vec2.h"

struct cpBody;

namespace physics {

class InteractionGroup;
class Joint;
class Shape;
class World;

// A rigid body: its pose is that of its origin (pixels, y down, radians); its mass comes from its
// shapes (area x density / 1000). The handle stays valid after the body leaves the world, and a
// body may leave and join the world again. Calls that cannot be honoured report and return false.
class Body : public ContactParty, public std::enable_shared_from_this<Body> {
  public:
    // nullptr (and a report) for a position or angle that is not a sane number.
    static std::shared_ptr<Body> create(BodyType type, Vec2 position = {}, double angle = 0.0);
    ~Body() override;

    // Changing the type inside a listener waits until the step is over. A body that becomes
    // dynamic takes its mass and moment from its shapes; one that stops being dynamic stops moving.
    BodyType type() const { return type_; }
    bool setType(BodyType type);
    bool isDynamic() const { return type_ == BodyType::Dynamic; }

    bool isInWorld() const { return world_ != nullptr; }
    World* world() const { return world_; }
    // The world's own static body (there is one per world; it cannot be removed or changed).
    bool isWorldStaticBody() const { return worldStatic_; }

    Vec2 position() const;
    bool setPosition(Vec2 position);
    double angle() const;
    bool setAngle(double angle);
    // A static body takes no velocity; one that may not move (turn) keeps its velocity (spin) at zero.
    Vec2 velocity() const;
    bool setVelocity(Vec2 velocity);
    double angularVelocity() const;
    bool setAngularVelocity(double angularVelocity);

    // A dynamic body that may not move keeps still under every push and pull but may turn (and the
    // other way round); one that may do neither stands like a wall. Other bodies collide with it.
    bool setAllowMovement(bool allow);
    bool setAllowRotation(bool allow);
    bool allowsMovement() const { return allowMovement_; }
    bool allowsRotation() const { return allowRotation_; }

    // The mass the shapes give, whatever the type; and their centre of mass.
    double mass() const;
    Vec2 localCentreOfMass() const;
    Vec2 centreOfMass() const { return localToWorld(localCentreOfMass()); }

    Vec2 localToWorld(Vec2 local) const;
    Vec2 worldToLocal(Vec2 world) const;

    // Impulses act on dynamic bodies only; elsewhere they are ignored.
    bool applyImpulse(Vec2 impulse); // at the centre of mass
    bool applyImpulseAt(Vec2 impulse, Vec2 worldPoint);

    // Adding and removing shapes of a body in the world waits until the step is over when asked inside
    // a listener. A dynamic body left without mass (its last shape moved to another body) stands still
    // until it gets mass again; the solver cannot move a body without mass.
    bool addShape(const std::shared_ptr<Shape>& shape);
    bool removeShape(std::shared_ptr<Shape> shape); // false, silently, when the shape is not on this body
    const std::vector<std::shared_ptr<Shape>>& shapes() const { return shapes_; }

    // The joints in the world that hold this body.
    std::vector<std::shared_ptr<Joint>> joints() const;

    // nullptr leaves the group.
    bool setGroup(std::shared_ptr<InteractionGroup> group);
    const std::shared_ptr<InteractionGroup>& group() const { return group_; }

    void setUserData(std::any data) { userData_ = std::move(data); }
    const std::any& userData() const { return userData_; }
    std::any& userData() { return userData_; }
    template <class T> T* userDataAs() { return std::any_cast<T>(&userData_); }

    struct PrivateTag {};
    Body(PrivateTag, BodyType type, cpBody* body, bool owned);

  private:
    friend class World;
    friend class Shape;
    friend class Joint;
    friend class ContactTracker;

    void typesChanged() override;
    bool deferring() const;
    bool usable() const;
    // The type the solver sees: a dynamic body that may neither move nor turn, or has no mass, is
    // kinematic to it.
    BodyType solverType() const;
    void applySolverType();
    // Locks (and the moment) have to be put back whenever the solver recomputes the mass.
    void applyLocks();
    // After shapes or their densities changed.
    void massChanged();
    void reindex();
    void resyncJoints();

    cpBody* cp_;
    bool ownsCp_;
    BodyType type_;
    bool worldStatic_ = false;
    bool allowMovement_ = true;
    bool allowRotation_ = true;
    World* world_ = nullptr;
    std::size_t worldIndex_ = 0;
    std::vector<std::shared_ptr<Shape>> shapes_;
    std::vector<Joint*> joints_;
    std::shared_ptr<InteractionGroup> group_;
    std::any userData_;
};

} // namespace physics
