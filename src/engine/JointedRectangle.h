#pragma once
#include "engine/DynamicGameObject.h"

namespace physics {
class PivotJoint;
}

// A steel plank (a FIXEDRECT element) pinned to the world at a point, which turns about the pin
// only while the player holds it with the drag hand and otherwise stands still, whatever rests on
// it or hits it.
class JointedRectangle : public DynamicGameObject {
  public:
    // `placedClip` (art RectSprite, sized by the reader) stands at the element's place and is the
    // plank's picture; the pin joins the world at `pin` and the plank at its centre.
    JointedRectangle(std::string id, std::shared_ptr<display::DisplayObject> placedClip, display::Point size,
                     physics::Vec2 pin);

    void updateGameObject() override;
    void onHandConnect() override;
    // The level's drag hand is active and holds the plank.
    bool isHeld() const;

    std::shared_ptr<physics::PivotJoint> fixJoint;

  private:
    void hold(bool held);
};
