#pragma once
#include "engine/achievement/Achievement.h"
#include "engine/achievement/AchievementManager.h"

#include <memory>

// Achievement 8. Objects other than drops sent through portals: the 11th obtains it.
class TeleportAchievement : public Achievement {
  public:
    static constexpr double MORE_THAN = 10;

    explicit TeleportAchievement(std::shared_ptr<display::MovieClip> icon)
        : Achievement(8, std::move(icon), description(8)) {}

    bool check() const override { return AchievementManager::teleportCount > MORE_THAN; }
};
