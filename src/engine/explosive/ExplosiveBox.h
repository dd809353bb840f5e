#pragma once
#include "engine/explosive/ExplosiveObject.h"

#include <string>

// Dynamite: a steel box that explodes the moment it catches fire, shaking the view; the blast pushes,
// lights and kills around it, and sets off the dynamite it reaches in a chain. It takes no clicks.
class ExplosiveBox : public ExplosiveObject {
  public:
    static constexpr double WIDTH = 50;
    static constexpr double HEIGHT = 63.7;
    static constexpr double DEFAULT_RADIUS = 120;
    static constexpr int SHAKE_TIMES = 10;
    static constexpr double SHAKE_DISTANCE = 6;
    // Its picture: the dynamite entry of the metal pictures.
    static constexpr std::size_t PICTURE = 9;

    // Takes the placed clip's pose and drops it; the sprite name is not used. std::invalid_argument
    // for a radius that is not above 0 and finite.
    ExplosiveBox(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip, const std::string& sprite,
                 double radius);

    // Ignites and explodes at once, once: shake, blast, counter; the level then destroys it.
    void fireObject() override;
};
