#pragma once
#include "engine/achievement/Achievement.h"
#include "engine/achievement/AchievementManager.h"

#include <memory>

// Achievement 10. Drops of liquid set on fire: the 201st obtains it.
class WaterBurnAchievement : public Achievement {
  public:
    static constexpr double MORE_THAN = 200;

    explicit WaterBurnAchievement(std::shared_ptr<display::MovieClip> icon)
        : Achievement(10, std::move(icon), description(10)) {}

    bool check() const override { return AchievementManager::waterBurned > MORE_THAN; }
};
