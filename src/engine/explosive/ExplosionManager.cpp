/*
 * Runs explosions from start to finish. With a view and a level present, add plays the sound,
 * starts the clip and hands over to addPhysicsExplosion, which pushes, lights and kills. Lighting
 * an explosive there can re-enter add before the outer walk ends, so sprites may grow during a
 * blast. Finished clips stay in sprites until update runs.
 */
#include "engine/explosive/ExplosionManager.h"

#include "engine/GameObject.h"
#include "engine/GameObjectList.h"
#include "engine/Screen.h"
#include "engine/contact/BurnableContact.h"
#include "engine/contact/MonsterContact.h"
#include "engine/level/Level.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/Renderer.h"
#include "game/loader/GameDataStore.h"
#include "game/sound/SoundManager.h"
#include "platform/physics/Body.h"

#include <cmath>

ExplosionManager::ExplosionManager() {
    RunContext::current().explosions = this;
}

ExplosionManager::~ExplosionManager() {
    clear();
    // If another manager has registered itself since, its entry is left alone.
    if (RunContext::current().explosions == this) RunContext::current().explosions = nullptr;
}

std::shared_ptr<BitmapdataCustomClip> ExplosionManager::add(double x, double y, double radius) {
    Screen* view = Screen::instance;
    if (!view || !Level::instance) return nullptr;
    if (SoundManager* sound = SoundManager::instance()) sound->addFx(SOUND);
    std::shared_ptr<BitmapdataCustomClip> clip;
    // Without the art cache's frames there is no animation; the blast and the count stay.
    if (GameDataStore::explosion) {
        clip = std::make_shared<BitmapdataCustomClip>(GameDataStore::explosion);
        clip->setPos(x, y);
        if (view->waterRenderer) view->waterRenderer->addClipAt(clip, Renderer::EPLOSION);
        sprites.push_back(clip);
    }
    addPhysicsExplosion(x, y, radius);
    RunContext::current().counters.explosions += 1;
    return clip;
}

void ExplosionManager::addPhysicsExplosion(double x, double y, double radius) {
    Level* level = Level::instance;
    if (!level || !std::isfinite(radius)) return;
    GameObjectList& objects = level->gameObjects;
    // Counted once, so objects appended while the blast runs are not visited.
    const std::size_t n = objects.size();
    const double r2 = radius * radius;
    for (std::size_t i = 0; i < n; ++i) {
        GameObject* o = objects[i];
        if (!o || o->isDestroyed() || !o->isDynamicObject()) continue;
        const double dx = o->x() - x, dy = o->y() - y;
        const double q = dx * dx + dy * dy;
        // Negated as a whole so that a NaN distance is skipped too, before it can reach the
        // impulse.
        if (!(q > 1 && q < r2)) continue;
        const double d = std::sqrt(q);
        // With radius 120 and d 60, k = 30 ln 3, about 33, and the impulse is about 60 x 33 =
        // 1977; at the rim k falls to 0.
        const double k = std::log((radius - d) / 30 + 1) * 30;
        o->body->applyImpulse({dx * k, dy * k});
        if (auto* burnable = dynamic_cast<BurnableContact*>(o); burnable && !burnable->isFiring())
            burnable->fireObject();
        // For radius 120 the limit is 14400 / 1.3, about 11077, so a monster 105 px away dies and
        // one 106 px away is only pushed.
        if (q < r2 / 1.3)
            if (auto* monster = dynamic_cast<MonsterContact*>(o)) monster->prepareToDeath();
    }
}

void ExplosionManager::update() {
    std::erase_if(sprites, [](const std::shared_ptr<BitmapdataCustomClip>& clip) {
        if (!clip->isDestroyed() && clip->currentFrame() != clip->totalFrames() - 1) return false;
        clip->destroy();
        return true;
    });
}

void ExplosionManager::clear() {
    for (auto& clip : sprites) {
        clip->stop();
        clip->destroy();
    }
    sprites.clear();
}
