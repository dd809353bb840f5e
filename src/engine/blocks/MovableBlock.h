#pragma once
#include "engine/DynamicGameObject.h"
#include "platform/physics/Vec2.h"

#include <memory>
#include <string>

namespace display {
class Sprite;
}

// The moving platform: a kinematic beam of sections that waits where it was placed until a button
// pushes it, then travels once, straight, at 100 px/s to its target and stays there for the rest of
// the level. It pushes whatever lies in its way and carries what is jointed to it; the professor
// can stand on it (LEGS_PLATFORM). Its picture is captured once, already turned.
class MovableBlock : public DynamicGameObject {
  public:
    static constexpr double SPEED = 100;
    // A picture has at least this many sections (two ends and the centre pieces between).
    static constexpr int MIN_SECTIONS = 3;
    // Sections beyond this are not built (the level reader refuses more): 2000 px of platform.
    static constexpr int MAX_SECTIONS = 50;
    static constexpr double SECTION_WIDTH = 40;

    // The platform rests at `start` turned by `angle` (degrees) and travels to `target`.
    MovableBlock(std::string id, int sections, physics::Vec2 start, physics::Vec2 target, double angle);

    // The platform's picture, `sections` pieces long (MIN_SECTIONS at least), centred horizontally
    // on the origin, inside an outer container (the editor's platform item shows it too).
    static std::shared_ptr<display::Sprite> formPlatform(int sections);

    // Starts the one journey, unless it is under way or done. A platform whose target is its start
    // has nowhere to go: it has arrived at once.
    void push();
    void updateGameObject() override;
    // The body has reached or passed `target` in the direction it travels.
    bool hasToStop() const;

    physics::Vec2 target;
    bool isMoving = false;
    bool hasFinished = false;
};
