/*
 * Adds a burning countdown to a burnable object: ignition arms it, each update shortens it, and
 * running out marks the object for destruction.
 */
#include "engine/DestroyableFireDynamicObject.h"

#include "engine/GameConst.h"
#include "engine/contact/DropContact.h"

DestroyableFireDynamicObject::DestroyableFireDynamicObject(std::string id, std::shared_ptr<physics::Body> b,
                                                           std::shared_ptr<display::DisplayObject> s)
    : FiringDynamicObject(std::move(id), std::move(b), std::move(s)) {}

void DestroyableFireDynamicObject::fireObject() {
    FiringDynamicObject::fireObject();
    if (destroyTime > 0) startDestroyTimer();
}

void DestroyableFireDynamicObject::updateGameObject() {
    // The base update may ignite the object through mustBeFired, and the countdown then loses its
    // first step in this same update.
    FiringDynamicObject::updateGameObject();
    if (!isOnDestroy) return;
    destroyTime -= MS_PER_UPDATE;
    if (destroyTime < 0) destroyAfterTimer();
}

void DestroyableFireDynamicObject::destroyAfterTimer() {
    GameConst::boxesDestroyed += 1;
    state = MUST_BE_DESTROYED;
    // Stops the countdown, so the counters rise only once per burn-out.
    isOnDestroy = false;
    if (!dynamic_cast<const DropContact*>(this)) RunContext::current().counters.burnedObjects += 1;
}

void DestroyableFireDynamicObject::onDestroy() {
    FiringDynamicObject::onDestroy();
    isOnDestroy = false;
}
