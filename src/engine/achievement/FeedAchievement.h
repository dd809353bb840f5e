#pragma once
#include "engine/achievement/Achievement.h"
#include "engine/achievement/AchievementManager.h"

#include <memory>

// Achievement 6. Monsters fed their whole amount: the 41st obtains it.
class FeedAchievement : public Achievement {
  public:
    static constexpr double MORE_THAN = 40;

    explicit FeedAchievement(std::shared_ptr<display::MovieClip> icon)
        : Achievement(6, std::move(icon), description(6)) {}

    bool check() const override { return AchievementManager::feedCount > MORE_THAN; }
};
