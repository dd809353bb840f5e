#pragma once
#include <memory>

#include "platform/physics/Joint.h"
#include "platform/physics/Vec2.h"

namespace physics {

// Holds two bodies together at a point and at a fixed relative angle: angle(B) - angle(A) = phase.
// Built from a pivot and a gear; the gear waits while neither body can turn.
class WeldJoint : public Joint {
  public:
    static std::shared_ptr<WeldJoint> create(std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA,
                                             Vec2 anchorB, double phase);

    Vec2 anchorA() const { return anchorA_; }
    Vec2 anchorB() const { return anchorB_; }
    double phase() const { return phase_; }
    bool setPhase(double phase);

    struct PrivateTag {};
    WeldJoint(PrivateTag, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA, Vec2 anchorB,
              double phase);

  private:
    void buildPieces(cpBody* a, cpBody* b, std::vector<cpConstraint*>& out) const override;
    bool pieceSolvable(std::size_t index, const cpBody* a, const cpBody* b) const override;

    Vec2 anchorA_;
    Vec2 anchorB_;
    double phase_;
};

} // namespace physics
