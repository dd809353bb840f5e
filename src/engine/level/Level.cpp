#include "engine/level/Level.h"

#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "platform/physics/World.h"

namespace {

void release(const Level* level) {
    if (Level::instance == level) RunContext::current().level = nullptr;
}

} // namespace

Level::Level(int levelIndex) : number(levelIndex) {
    RunContext::current().level = this;
}

Level::~Level() {
    release(this);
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

void Level::onSoundChange(bool) {}
