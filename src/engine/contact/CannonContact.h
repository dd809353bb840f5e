#pragma once

class GameObject;

// What the collision rules ask of a liquid cannon (Cannon): taking a drop back into its supply
// through its catch shape (rule 2).
class CannonContact {
  public:
    virtual ~CannonContact() = default;

    // The cannon's own flow: its own drops are taken back only once they have lived 300 ms.
    virtual const GameObject* flow() const = 0;
    // The flow's filling, 0 to 1; a full flow (1) takes no drop.
    virtual double progress() const = 0;
    virtual void tryAddWater(GameObject& drop) = 0;
};
