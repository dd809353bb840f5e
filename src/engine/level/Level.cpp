#include "engine/level/Level.h"

#include "engine/GameConst.h"
#include "engine/gui/MenuManager.h"
#include "platform/physics/World.h"

Level* Level::instance = nullptr;

Level::Level(int levelIndex) : number(levelIndex) {
    instance = this;
}

Level::~Level() {
    if (instance == this) instance = nullptr;
}

void Level::update() {
    if (isOnPause) return;
    if (GameConst::world) GameConst::world->step(TIME_STEP * TIME_STEP_FACTOR);
}

void Level::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    isOnPause = false;
    if (GameConst::world) GameConst::world->clear();
    if (instance == this) instance = nullptr;
}

void Level::changePause() {
    isOnPause = !isOnPause;
    MenuManager* menus = MenuManager::instance;
    if (!menus) return;
    if (isOnPause)
        menus->show(menus->pauseMenu);
    else
        menus->closeCurrent();
}

void Level::onSoundChange(bool) {}
