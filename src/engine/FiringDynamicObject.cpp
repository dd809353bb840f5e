/*
 * Spreads fire between touching burnables. Contacts fill touches_, each update compares both sides
 * of every contact, and a difference starts the timer that ends in fireObject().
 */
#include "engine/FiringDynamicObject.h"

#include "engine/BodyTypes.h"
#include "platform/physics/Body.h"

#include <algorithm>

FiringDynamicObject::FiringDynamicObject(std::string id, std::shared_ptr<physics::Body> b,
                                         std::shared_ptr<display::DisplayObject> s)
    : DynamicGameObject(std::move(id), std::move(b), std::move(s)) {
    if (body) body->addType(BodyTypes::FIRE);
}

void FiringDynamicObject::startFireTimer() {
    // Lets updates call this repeatedly without restarting a running timer; the burning side of a
    // pair returns here too.
    if (fireTimer.running() || isFiring_ || isDestroyed()) return;
    fireTimer = startTimer(fireTime, [this] { fireObject(); });
}

void FiringDynamicObject::stopFireTimer() {
    fireTimer = GameConst::destroyTimer(fireTimer);
}

void FiringDynamicObject::fireObject() {
    if (isFiring_) return;
    setFiring();
}

void FiringDynamicObject::setFiring() {
    // An ignition from elsewhere cancels the pending timer.
    stopFireTimer();
    isFiring_ = true;
}

void FiringDynamicObject::addTouch(GameObject& other) {
    if (touchesDropped_) return;
    // Repeated contacts add repeated entries, and removeTouch() erases one at a time: after two
    // touches and one removal the pair still counts as touching.
    if (auto* burnable = dynamic_cast<FiringDynamicObject*>(&other)) touches_.push_back(burnable);
}

void FiringDynamicObject::removeTouch(GameObject& other) {
    if (isDestroyed() || touchesDropped_) return;
    auto it = std::find(touches_.begin(), touches_.end(), &other);
    if (it != touches_.end()) touches_.erase(it);
}

void FiringDynamicObject::updateGameObject() {
    if (mustBeFired && !isFiring_) {
        fireObject();
        mustBeFired = false;
    }
    // By index: an ignition started here runs later on the timer, so the list stays as it is.
    for (std::size_t i = 0; i < touches_.size(); ++i) {
        FiringDynamicObject* other = touches_[i];
        if (!other || other->isDestroyed()) continue;
        // Both sides are asked, since either may be the unlit one.
        if (isFiring_ != other->isFiring_) {
            startFireTimer();
            other->startFireTimer();
        }
    }
    DynamicGameObject::updateGameObject();
}

void FiringDynamicObject::onDestroy() {
    stopFireTimer();
    DynamicGameObject::onDestroy();
    touches_.clear();
    touches_.shrink_to_fit();
    // Touch reports arriving after destruction are ignored, so the list stays empty.
    touchesDropped_ = true;
}
