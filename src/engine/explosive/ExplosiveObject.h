#pragma once
#include "engine/FiringDynamicObject.h"

#include <memory>

class BitmapdataCustomClip;

// A burnable that explodes: the explosion manager plays the blast at the object's picture with the
// object's radius.
class ExplosiveObject : public FiringDynamicObject {
  public:
    // Makes the object the body's owner; the body carries PORTABLE and FIRE.
    ExplosiveObject(std::string id, std::shared_ptr<physics::Body> body,
                    std::shared_ptr<display::DisplayObject> displayObject, double radius);

    // The explosion at the picture's place (the body's as of the last update), or at the body
    // without a picture; returns its animation (none without a level view).
    std::shared_ptr<BitmapdataCustomClip> explode();

    // The explosion's radius in px.
    double radius;
};
