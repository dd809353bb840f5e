#include "engine/achievement/AchievementManager.h"

AchievementManager* AchievementManager::instance = nullptr;

AchievementManager::AchievementManager() {
    instance = this;
}

AchievementManager::~AchievementManager() {
    if (instance == this) instance = nullptr;
}

void AchievementManager::update() {
    if (updates <= SILENT_UPDATES) ++updates;
    for (Achievement& a : achievements) {
        if (a.obtained || !a.test || !a.test()) continue;
        a.obtained = true;
        if (a.obtain) a.obtain(updates > SILENT_UPDATES);
    }
}
