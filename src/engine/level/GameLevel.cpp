#include "engine/level/GameLevel.h"

#include "Main.h"
#include "platform/system/Analytics.h"

GameLevel::GameLevel(int levelIndex) : Level(levelIndex) {
    if (sys::Analytics* a = Main::instance ? Main::instance->analytics() : nullptr) a->levelStarted(number);
}

void GameLevel::retryLevel() {
    if (Main::instance) Main::instance->retryLevel();
}

void GameLevel::destroy() {
    if (isDestroyed()) return;
    if (sys::Analytics* a = Main::instance ? Main::instance->analytics() : nullptr) a->levelEnded(number);
    Level::destroy();
}
