#pragma once

class GameObject;

// What the collision rules ask of a professor (Professor): the platforms under its legs shape
// (rules 19 and 20).
class ProfessorContact {
  public:
    virtual ~ProfessorContact() = default;

    virtual void addLegPlatform(GameObject& platform) = 0;
    virtual void removeLegTouch(GameObject& platform) = 0;
};
