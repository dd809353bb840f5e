/*
 * Reads the current level's object list afresh on each call and copies one drop's motion and
 * animation state into the caller's record. A reader asks for the slot count, then tries each
 * index and skips those that answer false.
 */
#include "engine/water/WaterParticleSource.h"

#include "engine/GameObjectList.h"
#include "engine/water/WaterParticle.h"
#include "platform/physics/Body.h"

const WaterParticleSource& WaterParticleSource::instance() {
    static const WaterParticleSource source;
    return source;
}

std::size_t WaterParticleSource::waterDropSlots() const {
    const GameObjectList* list = GameObject::gameObjects;
    return list ? list->size() : 0;
}

// All the tests come before the first write, so on false the caller's record is left as it was.
bool WaterParticleSource::waterDropAt(std::size_t slot, WaterDrop& drop) const {
    const GameObjectList* list = GameObject::gameObjects;
    if (!list || slot >= list->size()) return false;
    const auto* p = dynamic_cast<const WaterParticle*>((*list)[slot]);
    if (!p || p->state != GameObject::NORMAL || !p->body) return false;
    const physics::Vec2 at = p->body->position();
    const physics::Vec2 v = p->body->velocity();
    drop.x = at.x;
    drop.y = at.y;
    drop.vx = v.x;
    drop.vy = v.y;
    drop.frame = p->frame;
    drop.destroyTime = p->destroyTime;
    drop.isFiring = p->isFiring();
    drop.isMovingToMouth = p->isMovingToMouth();
    return true;
}
