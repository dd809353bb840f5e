#include "engine/level/GameLevel.h"

#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "platform/system/Analytics.h"

GameLevel::GameLevel(int levelIndex) : Level(levelIndex) {
    if (sys::Analytics* a = RunContext::current().analytics) a->levelStarted(number);
}

void GameLevel::retryLevel() {
    if (GameConst::mainGame) GameConst::mainGame->retryLevel();
}

void GameLevel::destroy() {
    if (isDestroyed()) return;
    if (sys::Analytics* a = RunContext::current().analytics) a->levelEnded(number);
    Level::destroy();
}
