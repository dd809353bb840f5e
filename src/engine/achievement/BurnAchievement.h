/*
 * Supplies the base class with a test on the run's shared counter of burnt objects; the comparison
 * is inclusive, so the 80th obtains it.
 */
#pragma once
#include "engine/achievement/Achievement.h"
#include "engine/achievement/AchievementManager.h"

#include <memory>

// Achievement 4. Burnt-away objects other than drops.
class BurnAchievement : public Achievement {
  public:
    static constexpr double AT_LEAST = 80;

    explicit BurnAchievement(std::shared_ptr<display::MovieClip> icon)
        : Achievement(4, std::move(icon), description(4)) {}

    bool check() const override { return AchievementManager::burnedObjects >= AT_LEAST; }
};
