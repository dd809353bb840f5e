#pragma once
#include "game/display/render/WaterDropSource.h"

// The drops of the level being played, for the liquid pass: the slots of the current level's object
// list (GameObject::gameObjects), each a WaterParticle in state NORMAL or not a drop. One source
// serves every level of the run, so it outlives every renderer it is handed to.
class WaterParticleSource : public WaterDropSource {
  public:
    static const WaterParticleSource& instance();

    std::size_t waterDropSlots() const override;
    bool waterDropAt(std::size_t slot, WaterDrop& drop) const override;
};
