#pragma once
#include <functional>
#include <memory>
#include <vector>

struct cpBody;
struct cpConstraint;

namespace physics {

class Body;
class World;

// A constraint between two bodies (one may be the world's static body). A joint in the world is
// handed to the solver only while it is active, both its bodies are in the world and at least one
// of them can move; otherwise it waits, still in the world, so a body that stops being dynamic
// never leaves the solver with a constraint it cannot solve. Removal is harmless when repeated.
class Joint : public std::enable_shared_from_this<Joint> {
  public:
    Joint(const Joint&) = delete;
    Joint& operator=(const Joint&) = delete;
    virtual ~Joint();

    const std::shared_ptr<Body>& bodyA() const { return bodyA_; }
    const std::shared_ptr<Body>& bodyB() const { return bodyB_; }

    bool isInWorld() const { return world_ != nullptr; }
    World* world() const { return world_; }
    // Whether the solver works on the joint now.
    bool isSimulated() const;

    // Turning a joint on or off inside a listener waits until the step is over.
    bool isActive() const { return active_; }
    bool setActive(bool active);

    // When set, the two bodies pass through each other.
    bool ignoresContacts() const { return ignoreContacts_; }
    bool setIgnoreContacts(bool ignore);

    // The largest force the joint may apply (positive infinity: no limit).
    double maxForce() const { return maxForce_; }
    bool setMaxForce(double force);

    // The impulse the joint applied in the last sub-step.
    double impulse() const;

  protected:
    Joint(std::shared_ptr<Body> a, std::shared_ptr<Body> b);

    // Swaps a body (the solver's constraint is rebuilt); waits until the step is over inside a listener.
    bool replaceBodies(std::shared_ptr<Body> a, std::shared_ptr<Body> b);
    // Builds the solver's constraints anew (after a change of their kind).
    void rebuild();
    bool deferring() const;
    // Queues a change until the current step's listeners are done.
    void defer(std::function<void()> change) const;

    // The solver constraints that make up the joint, built for the two bodies.
    virtual void buildPieces(cpBody* a, cpBody* b, std::vector<cpConstraint*>& out) const = 0;
    // Whether piece `index` can be solved with these two bodies (e.g. a piece that only fixes angles
    // needs a body that can turn).
    virtual bool pieceSolvable(std::size_t index, const cpBody* a, const cpBody* b) const;
    const std::vector<cpConstraint*>& pieces() const { return pieces_; }

  private:
    friend class World;
    friend class Body;

    void resync();
    void destroyPieces();
    void applyCommon(cpConstraint* piece) const;

    std::shared_ptr<Body> bodyA_;
    std::shared_ptr<Body> bodyB_;
    World* world_ = nullptr;
    bool active_ = true;
    bool ignoreContacts_ = false;
    double maxForce_;
    std::vector<cpConstraint*> pieces_;
    std::vector<bool> inSpace_;
};

} // namespace physics
