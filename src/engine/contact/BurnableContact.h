#pragma once

class GameObject;

// What the collision rules and the blast ask of a burnable: every FiringDynamicObject (drops, wooden
// blocks, flaming boxes, dynamite, rope links) implements it beside its GameObject base, and the
// rules find it with dynamic_cast on the object of a body. Rules 8 to 10 (fire spreading by touch),
// 3, 4, 7, 9, 17 and 18, and the blast (which lights what it reaches) call these.
class BurnableContact {
  public:
    virtual ~BurnableContact() = default;

    virtual bool isFiring() const = 0;
    // Catches fire (the burning kinds start their ignition here).
    virtual void fireObject() = 0;
    // Records, or forgets, another burnable touching this one (the touch list).
    virtual void addTouch(GameObject& other) = 0;
    virtual void removeTouch(GameObject& other) = 0;
    // A WoodenGameBlock: two static wooden blocks keep their touch records when contact ends.
    virtual bool isWoodenBlock() const { return false; }
};
