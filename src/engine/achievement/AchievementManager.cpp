#include "engine/achievement/AchievementManager.h"

double AchievementManager::saveLevels = 0;
double AchievementManager::burnedObjects = 0;
double AchievementManager::explosions = 0;
double AchievementManager::feedCount = 0;
double AchievementManager::dieCount = 0;
double AchievementManager::teleportCount = 0;
double AchievementManager::clickCount = 0;
double AchievementManager::waterBurned = 0;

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
