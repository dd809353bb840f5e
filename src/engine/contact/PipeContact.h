#pragma once

class GameObject;

namespace physics {
class Shape;
}

// What the collision rules ask of a pipe (PipeObject): a drop touching one of its two opening shapes
// (rule 13, with the opening touched) and leaving it (rule 14).
class PipeContact {
  public:
    virtual ~PipeContact() = default;

    virtual void onLiquidTouch(GameObject& drop, physics::Shape& opening) = 0;
    virtual void onLiquidEndTouch(GameObject& drop) = 0;
};
