/*
 * Appends one record per call to a list in memory; the two level calls check their index first, so
 * a refused index leaves the list unchanged.
 */
#include "platform/system/OfflineAnalytics.h"

#include <stdexcept>

namespace sys {
namespace {

void checkIndex(int levelIndex) {
    if (levelIndex < 0) throw std::invalid_argument("Analytics: negative level index");
}

} // namespace

void OfflineAnalytics::gameStarted() {
    calls_.push_back({Kind::GAME_STARTED, -1});
}

void OfflineAnalytics::levelStarted(int levelIndex) {
    checkIndex(levelIndex);
    calls_.push_back({Kind::LEVEL_STARTED, levelIndex});
}

void OfflineAnalytics::levelEnded(int levelIndex) {
    checkIndex(levelIndex);
    calls_.push_back({Kind::LEVEL_ENDED, levelIndex});
}

} // namespace sys
