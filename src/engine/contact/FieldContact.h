#pragma once

class GameObject;

// What the collision rules ask of a force field (FieldObject: propellers and magnets): the drops
// inside its field body (rules 11 and 12).
class FieldContact {
  public:
    virtual ~FieldContact() = default;

    virtual void addObject(GameObject& drop) = 0;
    virtual void removeObject(GameObject& drop) = 0;
};
