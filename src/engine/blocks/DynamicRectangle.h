#pragma once
#include "engine/DynamicGameObject.h"

// A plain box (a BOX2 element) of its picture's size with the density and friction the level gives,
// which presses buttons and is removed once its picture is more than 70 px off the screen.
class DynamicRectangle : public DynamicGameObject {
  public:
    // `placedClip` (art BoxSprite2) stands at the element's place and is the box's picture;
    // `material` is passed on by the reader and not used. Density must be above 0.
    DynamicRectangle(std::string id, std::shared_ptr<display::DisplayObject> placedClip, const std::string& material,
                     double density, double friction);

    void updateGameObject() override;
};
