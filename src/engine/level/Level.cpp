#include "engine/level/Level.h"

#include "engine/GameConst.h"
#include "engine/GameObject.h"
#include "engine/Navigation.h"
#include "engine/explosive/ExplosionManager.h"
#include "platform/physics/World.h"

namespace {

void release(Level* level) {
    RunContext& run = RunContext::current();
    if (run.level == level) run.level = nullptr;
    if (run.gameObjects == &level->gameObjects) run.gameObjects = nullptr;
}

} // namespace

Level::Level(int levelIndex) : number(levelIndex) {
    RunContext::current().level = this;
    GameObject::setGameArray(&gameObjects);
}

Level::~Level() {
    release(this);
    gameObjects.release();
}

void Level::update() {
    if (isOnPause) return;
    if (GameConst::world) GameConst::world->step(TIME_STEP * TIME_STEP_FACTOR);
}

void Level::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    isOnPause = false;
    if (ExplosionManager* explosions = ExplosionManager::instance) explosions->clear();
    for (std::size_t i = 0; i < gameObjects.size(); ++i) {
        if (GameObject* o = gameObjects[i]) o->destroy();
        gameObjects.empty(i);
    }
    if (GameConst::world) GameConst::world->clear();
    release(this);
}

void Level::changePause() {
    isOnPause = !isOnPause;
    Navigation* main = GameConst::mainGame;
    if (!main) return;
    if (isOnPause)
        main->showPauseMenu();
    else
        main->closeCurrentMenu();
}

void Level::onSoundChange(bool effectsOn) {
    for (std::size_t i = 0; i < gameObjects.size(); ++i)
        if (GameObject* o = gameObjects[i]; o && !o->isDestroyed()) o->onSoundChange(effectsOn);
}
