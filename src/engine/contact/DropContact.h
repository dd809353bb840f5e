#pragma once
#include <cstdint>

class GameObject;

// What the collision rules and the object base ask of a liquid drop (WaterParticle, which also is a
// burnable): feeding a monster (rule 1) and returning into a cannon (rule 2). A drop's teleport does
// not count towards the play counter teleportCount.
class DropContact {
  public:
    virtual ~DropContact() = default;

    virtual bool isMovingToMouth() const = 0;
    // Leaves the physics world and flies into the monster's mouth.
    virtual void moveToMouth(GameObject& monster) = 0;
    // Milliseconds since the drop was made.
    virtual std::int64_t getLiveTime() const = 0;
    // The liquid source's flow that poured the drop; none for a drop placed by the level.
    virtual const GameObject* flow() const = 0;
};
