#pragma once
#include "game/display/render/WaterDrop.h"

#include <cstddef>

// How the liquid pass finds the drops of the level without knowing the world's classes. The level
// implements it over its object list and hands it to its WaterRenderer once, when the level view is
// built (setDropSource); the pass then asks it for the drops at every frame pass, after the level's
// update, and keeps nothing of the answers.
//
// Slots are the object list's, in creation order: slot i stands for entry i of the list, whatever it
// holds. The pass visits them from the last slot to the first, because where two drops' stamps
// overlap the one visited later (the older drop) covers the other's transparent corners, and it asks
// for each slot exactly once per pass. An answer must not allocate: a pass allocates nothing.
//
// Over the level's object list, for instance:
//   std::size_t waterDropSlots() const override { return gameObjects.size(); }
//   bool waterDropAt(std::size_t i, WaterDrop& d) const override {
//       auto* p = dynamic_cast<const WaterParticle*>(gameObjects[i]);   // none for an empty slot
//       if (!p || p->state != GameObject::NORMAL) return false;
//       d.x = body position x, d.y = ..., d.vx = body velocity x, d.vy = ...,
//       d.frame = p->frame, d.destroyTime = p->destroyTime,
//       d.isFiring = p->isFiring, d.isMovingToMouth = p->isMovingToMouth;
//       return true;
//   }
// A drop flying into a mouth has left the physics world but keeps its body, whose last position
// serves. A source for drops kept elsewhere may number them in any fixed order of creation.
class WaterDropSource {
  public:
    virtual ~WaterDropSource() = default;

    // How many slots the pass asks about this frame.
    virtual std::size_t waterDropSlots() const = 0;
    // Fills `drop` and returns true when slot `slot` holds a drop that is still in play (state
    // NORMAL); returns false for an empty slot, an object that is not a drop, or a drop that is
    // being destroyed. `drop` arrives default-made, so a source sets only what differs.
    virtual bool waterDropAt(std::size_t slot, WaterDrop& drop) const = 0;
};
