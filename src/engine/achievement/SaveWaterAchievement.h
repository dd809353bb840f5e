#pragma once
#include "engine/achievement/Achievement.h"
#include "engine/achievement/AchievementManager.h"

#include <memory>

// Achievement 3. Wins that kept more than 30 % of their liquid (each win counts).
class SaveWaterAchievement : public Achievement {
  public:
    static constexpr double AT_LEAST = 15;

    explicit SaveWaterAchievement(std::shared_ptr<display::MovieClip> icon)
        : Achievement(3, std::move(icon), description(3)) {}

    bool check() const override { return AchievementManager::saveLevels >= AT_LEAST; }
};
