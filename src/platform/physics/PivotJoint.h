#pragma once
#include <memory>

#include "platform/physics/Joint.h"
#include "platform/physics/Vec2.h"

namespace physics {

// Pins a point of body A to a point of body B (anchors in each body's own frame). Stiff by default;
// a soft pivot pulls like a spring-damper of the given frequency (Hz) and damping ratio, never
// harder than its maximum force. Either body may be missing (the joint then waits for one), which
// suits a drag hand that takes hold of a different body each time.
class PivotJoint : public Joint {
  public:
    static constexpr double DEFAULT_FREQUENCY = 10.0;
    static constexpr double DEFAULT_DAMPING = 1.0;

    // nullptr (and a report) for anchors that are not sane numbers or a body joined to itself.
    static std::shared_ptr<PivotJoint> create(std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA,
                                              Vec2 anchorB);

    Vec2 anchorA() const { return anchorA_; }
    Vec2 anchorB() const { return anchorB_; }
    bool setAnchorA(Vec2 anchor);
    bool setAnchorB(Vec2 anchor);

    bool setBodyA(std::shared_ptr<Body> body);
    bool setBodyB(std::shared_ptr<Body> body);

    bool isStiff() const { return stiff_; }
    bool setStiff(bool stiff);
    double frequency() const { return frequency_; }
    bool setFrequency(double hertz);
    double damping() const { return damping_; }
    bool setDamping(double ratio);

    struct PrivateTag {};
    PivotJoint(PrivateTag, std::shared_ptr<Body> a, std::shared_ptr<Body> b, Vec2 anchorA, Vec2 anchorB);

  private:
    void buildPieces(cpBody* a, cpBody* b, std::vector<cpConstraint*>& out) const override;
    void applyAnchors() const;

    Vec2 anchorA_;
    Vec2 anchorB_;
    bool stiff_ = true;
    double frequency_ = DEFAULT_FREQUENCY;
    double damping_ = DEFAULT_DAMPING;
};

} // namespace physics
