/*
 * Ties a burnable's body to its object and starts the explosion where the player sees the object,
 * falling back to the body's position when there is no clip.
 */
#include "engine/explosive/ExplosiveObject.h"

#include "engine/BodyTypes.h"
#include "engine/explosive/ExplosionManager.h"
#include "game/display/render/CustomClip.h"
#include "platform/physics/Body.h"

ExplosiveObject::ExplosiveObject(std::string id, std::shared_ptr<physics::Body> b,
                                 std::shared_ptr<display::DisplayObject> displayObject, double r)
    : FiringDynamicObject(std::move(id), std::move(b), std::move(displayObject)), radius(r) {
    // Tests the member, because the parameter b has been moved from.
    if (body) {
        setObjectOf(*body, this);
        body->addType(BodyTypes::PORTABLE);
    }
}

std::shared_ptr<BitmapdataCustomClip> ExplosiveObject::explode() {
    ExplosionManager* explosions = ExplosionManager::instance;
    if (!explosions) return nullptr;
    const double px = clip ? clip->x() : x(), py = clip ? clip->y() : y();
    return explosions->add(px, py, radius);
}
