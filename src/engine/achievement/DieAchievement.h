/*
 * Compares the run's shared death counter with a fixed limit; the number 7 selects both the icon's
 * frame and the description text.
 */
#pragma once
#include "engine/achievement/Achievement.h"
#include "engine/achievement/AchievementManager.h"

#include <memory>

// Achievement 7. Monsters that died: the 6th obtains it.
class DieAchievement : public Achievement {
  public:
    static constexpr double MORE_THAN = 5;

    explicit DieAchievement(std::shared_ptr<display::MovieClip> icon)
        : Achievement(7, std::move(icon), description(7)) {}

    bool check() const override { return AchievementManager::dieCount > MORE_THAN; }
};
