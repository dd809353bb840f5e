#pragma once

// What the collision rules ask of a propeller (PropellerObject, an AttachableGameObject): whether it
// runs. A heavy dynamic body landing on the base of a running propeller that has not turned dynamic
// switches it off through its onClick (rule 15).
class PropellerContact {
  public:
    virtual ~PropellerContact() = default;

    virtual bool isEnabled() const = 0;
};
