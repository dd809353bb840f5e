#pragma once

class GameObject;

// What the collision rules ask of an electric arc (LightingObject): whether it is on (rule 3 lights
// drops only then) and the burnables touching its band (rules 4 and 7).
class ArcContact {
  public:
    virtual ~ArcContact() = default;

    virtual bool isActive() const = 0;
    virtual void addFireTouch(GameObject& burnable) = 0;
    virtual void removeFireTouch(GameObject& burnable) = 0;
};
