/*
 * Tests the run's shared explosion counter against an inclusive limit: 9 is not enough, and the
 * 10th obtains it.
 */
#pragma once
#include "engine/achievement/Achievement.h"
#include "engine/achievement/AchievementManager.h"

#include <memory>

// Achievement 5. Explosions set off.
class ExplosionAchievement : public Achievement {
  public:
    static constexpr double AT_LEAST = 10;

    explicit ExplosionAchievement(std::shared_ptr<display::MovieClip> icon)
        : Achievement(5, std::move(icon), description(5)) {}

    bool check() const override { return AchievementManager::explosions >= AT_LEAST; }
};
