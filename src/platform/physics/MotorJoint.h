#pragma once
#include <memory>

#include "platform/physics/Joint.h"

namespace physics {

// Turns body A at `rate` radians per second relative to body B:  wA - ratio * wB = rate. A positive
// rate turns clockwise on screen (y points down). Ratio 0 ignores B's spin (a motor against the
// static body).
class MotorJoint : public Joint {
  public:
    static std::shared_ptr<MotorJoint> create(std::shared_ptr<Body> a, std::shared_ptr<Body> b, double rate,
                                              double ratio = 1.0);

    double rate() const { return rate_; }
    bool setRate(double rate);
    double ratio() const { return ratio_; }
    bool setRatio(double ratio);

    struct PrivateTag {};
    MotorJoint(PrivateTag, std::shared_ptr<Body> a, std::shared_ptr<Body> b, double rate, double ratio);

  private:
    void buildPieces(cpBody* a, cpBody* b, std::vector<cpConstraint*>& out) const override;
    void applyValues() const;

    double rate_;
    double ratio_;
};

} // namespace physics
