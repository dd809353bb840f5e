/*
 * Adds tutorial hints and analytics around the base level: both start once Level's constructor has
 * built everything, and both end before Level::destroy() clears it.
 */
#include "engine/level/GameLevel.h"

#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "engine/level/LevelScreenObject.h"
#include "engine/level/Levels.h"
#include "platform/system/Analytics.h"

#include <stdexcept>
#include <string>

namespace {

// Runs while the delegating constructor's arguments are evaluated, so a bad index throws before
// Level touches the run's current level.
const xml::Element& catalogueLevel(int levelIndex) {
    if (const xml::Element* level = Levels::level(levelIndex)) return *level;
    throw std::out_of_range("the level catalogue holds no level of index " + std::to_string(levelIndex));
}

} // namespace

GameLevel::GameLevel(int levelIndex) : GameLevel(levelIndex, catalogueLevel(levelIndex)) {}

// If building fails, Level's constructor runs its own destroy(), not the override below, so no end
// is reported without a start.
GameLevel::GameLevel(int levelIndex, const xml::Element& levelXml) : Level(levelIndex, levelXml) {
    if (auto make = RunContext::current().makeTutorial) tutorial_ = make(number);
    if (sys::Analytics* a = RunContext::current().analytics) a->levelStarted(number);
}

void GameLevel::update() {
    if (tutorial_) tutorial_->update();
    Level::update();
}

void GameLevel::retryLevel() {
    if (GameConst::mainGame) GameConst::mainGame->retryLevel();
}

void GameLevel::destroy() {
    // Keeps a repeated call from reporting the level's end twice.
    if (isDestroyed()) return;
    if (sys::Analytics* a = RunContext::current().analytics) a->levelEnded(number);
    if (tutorial_) {
        tutorial_->destroy();
        tutorial_.reset();
    }
    Level::destroy();
}
