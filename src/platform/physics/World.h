#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/CollisionTypes.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Interaction.h"
#include "platform/physics/Vec2.h"

struct cpSpace;

namespace physics {

class Body;
class Joint;

// The physics world over Chipmunk2D. Bodies, shapes and joints are shared handles that stay valid
// after they leave the world. Listeners run inside step(), after each sub-step of the solver; what
// they ask for that changes the world's structure (adding or removing bodies, shapes or joints,
// body types and locks, joint bodies and the active flag, clear) is queued and carried out in order
// right after that sub-step's listeners. Everything else (poses, velocities, impulses, filters,
// types, materials) takes effect at once.
class World {
  public:
    static constexpr Vec2 DEFAULT_GRAVITY{0.0, 300.0};
    static constexpr double SUBSTEP = 1.0 / 90.0;
    static constexpr int DEFAULT_ITERATIONS = 10;
    static constexpr double MAX_STEP = 1.0;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Vec2 gravity() const;
    bool setGravity(Vec2 gravity);
    int iterations() const { return iterations_; }
    bool setIterations(int iterations);

    // Advances by dt seconds in sub-steps of at most 1/90 s (1/30 s runs as three): the solver has
    // no continuous collision detection, and small drops would pass through thin walls otherwise.
    bool step(double dt);
    // True while step() runs, and while listeners are being called.
    bool isStepping() const { return stepping_; }
    // Runs `action` once the step under way is over (after its last sub-step and its listeners, in
    // the order asked), or at once when no step runs: a listener that must change the world only
    // after the whole step asks for it here. clear() drops actions not yet run.
    void afterStep(std::function<void()> action);
    bool isDispatching() const { return dispatchDepth_ > 0; }

    // Removes every body and joint (end events are sent for contacts under way), takes the shapes
    // off the static body and restores the default gravity. Listeners stay registered.
    void clear();

    bool addBody(std::shared_ptr<Body> body);
    // Removes the body's shapes and every joint holding it; false, silently, when it is not in this world.
    bool removeBody(std::shared_ptr<Body> body);
    bool addJoint(std::shared_ptr<Joint> joint);
    bool removeJoint(std::shared_ptr<Joint> joint);

    const std::shared_ptr<Body>& staticBody() const { return staticBody_; }
    // Bodies in the world, not counting the static body.
    const std::vector<std::shared_ptr<Body>>& bodies() const { return bodies_; }
    const std::vector<std::shared_ptr<Joint>>& joints() const { return joints_; }

    // Every body with a shape (sensors too) containing the point, in the solver's order, each once.
    std::vector<std::shared_ptr<Body>> bodiesUnderPoint(Vec2 point) const;
    void bodiesUnderPoint(Vec2 point, std::vector<std::shared_ptr<Body>>& out) const;

    // Begin: the first contact between a party carrying typeA and one matching typeB (a party is
    // the body, or the shape, on which the type sits); end: the last contact between them ended,
    // also because a body or shape was removed. Returns 0 (and reports) when refused.
    ListenerId addBeginListener(int typeA, TypeMatch typeB, ContactCallback callback);
    ListenerId addEndListener(int typeA, TypeMatch typeB, ContactCallback callback);
    bool removeListener(ListenerId id);
    void removeAllListeners();

    // Contacts between shapes the solver keeps now (for tests and diagnostics).
    std::size_t contactCount() const { return tracker_.touchCount(); }
    // The Chipmunk space behind the world, for benchmarks that compare with the bare library on the
    // very same scene. Changing it directly bypasses every check of the adapter.
    cpSpace* solverSpace() const { return space_; }

  private:
    friend class Body;
    friend class Shape;
    friend class Joint;

    cpSpace* space() const { return space_; }
    ContactTracker& tracker() { return tracker_; }
    void defer(std::function<void()> change) { pending_.push_back(std::move(change)); }
    // Hands out buffered events and carries out queued changes until neither is left.
    void flush();
    void runAfterStep();
    void removeBodyNow(const std::shared_ptr<Body>& body);
    void removeJointNow(const std::shared_ptr<Joint>& joint);
    void clearNow();
    void installHandlers();

    cpSpace* space_ = nullptr;
    std::shared_ptr<Body> staticBody_;
    std::vector<std::shared_ptr<Body>> bodies_;
    std::vector<std::shared_ptr<Joint>> joints_;
    ContactTracker tracker_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> applying_;
    std::vector<std::function<void()>> afterStep_;
    int iterations_ = DEFAULT_ITERATIONS;
    bool stepping_ = false;
    bool flushing_ = false;
    int dispatchDepth_ = 0;
};

} // namespace physics
