/*
 * Launches drops from a limited supply and keeps the link between the flow and its live drops. An
 * update of a flow that is on calls createWaterDrop, and the new WaterParticle enters the list
 * through addParticle from inside its own constructor. The list holds bare pointers, so each way
 * out of it also clears the drop's pointer back to the flow. Being on and having a supply are
 * separate: a dry flow can stay on and launches nothing.
 */
#include "engine/water/WaterFlow.h"

#include "engine/GameConst.h"
#include "engine/GameObjectList.h"
#include "engine/water/WaterParticle.h"
#include "game/sound/SoundManager.h"

#include <algorithm>

WaterFlow::WaterFlow(GameObject& o, double angle, double x, double y, double amount, bool fire, double xDirection,
                     int limit, double p)
    : owner(o), pos(x, y), power(p), countLimit(limit), waterLeft(amount), waterTotal(amount), isFire(fire) {
    aim(angle, xDirection);
}

WaterFlow::~WaterFlow() {
    releaseParticles();
}

void WaterFlow::aim(double angle, double xDirection) {
    // An angle of 90 needs no turn and leaves (0, 1), down the screen. With power 48, angle 0 ends
    // as (48, 0), or (-48, 0) when xDirection is -1.
    physics::Vec2 d = physics::Vec2{0, 1}.rotated((angle - 90) * GameConst::DEG_TO_RAD);
    d.x *= xDirection;
    const double length = d.length();
    direction = length > 0 ? d * (power / length) : physics::Vec2{};
}

void WaterFlow::updatePosition(double angle, double x, double y) {
    aim(angle, 1);
    pos = {x, y};
}

void WaterFlow::setPos(double x, double y) {
    pos = {x, y};
}

void WaterFlow::updateGameObject() {
    DynamicGameObject::updateGameObject();
    if (isEnabled) createWaterDrop();
}

double WaterFlow::progress() const {
    // Without the test an empty total would give 0 / 0, which is not a number and would fail the
    // owner's comparison of progress() with 0.
    return waterTotal != 0 ? waterLeft / waterTotal : 0;
}

void WaterFlow::createWaterDrop() {
    if (!isEnabled || waterLeft <= 0 || isDestroyed()) return;
    auto drop = std::make_shared<WaterParticle>(pos.x, pos.y, direction, this);
    if (isFire) drop->fireObject();
    // The drop joined particles as it was made.
    if (GameObjectList* list = gameObjects) list->add(drop);
    waterLeft -= 1;
    // A negative limit counts as 0; cast directly, -1 would become a huge unsigned number and lift
    // the limit.
    if (particles_.size() <= static_cast<std::size_t>(std::max(countLimit, 0))) return;
    // The oldest give way; the level's object pass destroys them later in this same pass.
    const std::size_t excess = particles_.size() - static_cast<std::size_t>(std::max(countLimit, 0));
    // With 501 drops and a limit of 500, only particles_[0] goes. Erasing waits until after the
    // loop so the indexes hold, and leaveFlow keeps the drop's later destruction from searching
    // this list.
    for (std::size_t i = 0; i < excess; ++i) {
        particles_[i]->state = MUST_BE_DESTROYED;
        particles_[i]->leaveFlow();
    }
    particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(excess));
}

void WaterFlow::addParticle(WaterParticle& drop) {
    if (isDestroyed()) {
        drop.leaveFlow();
        return;
    }
    particles_.push_back(&drop);
}

void WaterFlow::removeParticle(WaterParticle& drop) {
    if (auto it = std::find(particles_.begin(), particles_.end(), &drop); it != particles_.end()) {
        (*it)->leaveFlow();
        particles_.erase(it);
    }
}

void WaterFlow::changeEnabled() {
    // Flipped first, because renewSound starts the loop only for a flow that is already on.
    isEnabled = !isEnabled;
    enableCount += isEnabled ? 1 : -1;
    SoundManager* sound = SoundManager::instance();
    if (isEnabled && sound && sound->fxOn()) {
        if (progress() != 0) playSound(isFire ? "FlameOnSound" : "LiquidShotSound");
        renewSound();
    } else if (!isEnabled) {
        stopSound();
    }
}

void WaterFlow::disable() {
    stopSound();
    isEnabled = false;
}

void WaterFlow::renewSound() {
    // A source with nothing left pours nothing, so it does not sound as if it did.
    if (isEnabled && waterLeft > 0) loopSound(isFire ? "FlameLoop2Sound" : "LiquidLoopSound", LOOP_VOLUME);
}

void WaterFlow::releaseParticles() {
    // Calls leaveFlow directly: removeParticle would erase from the list while this loop walks it.
    for (WaterParticle* drop : particles_)
        drop->leaveFlow();
    particles_.clear();
}

void WaterFlow::onDestroy() {
    enableCount = 0;
    releaseParticles();
    DynamicGameObject::onDestroy();
}
