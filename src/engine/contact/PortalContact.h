#pragma once
#include "platform/physics/Vec2.h"

namespace physics {
class Body;
}

// What a teleport asks of the portal it passes (PortalObject, which implements it beside its
// GameObject base): where the other mouth stands, and the mouth animation with its sound. Rule 23
// calls teleport on the passenger with the mouth body it touched.
class PortalContact {
  public:
    virtual ~PortalContact() = default;

    // The present position of the mouth that is not `mouth` (one of the portal's two mouth bodies).
    virtual physics::Vec2 otherMouthPosition(const physics::Body& mouth) const = 0;
    // The mouths' animation and the teleport sound.
    virtual void playAnim() = 0;
};
