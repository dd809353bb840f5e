#pragma once
#include "engine/GameConst.h"
#include "engine/GameProgress.h"
#include "engine/achievement/Achievement.h"

#include <memory>

// Achievement 2. Three stars on every level.
class StarAchievement : public Achievement {
  public:
    // Three stars on each of the levels.
    static constexpr double startToCollect = 3 * GameConst::numberOfLevels;

    explicit StarAchievement(std::shared_ptr<display::MovieClip> icon)
        : Achievement(2, std::move(icon), description(2)) {}

    bool check() const override { return GameConst::progress && GameConst::progress->totalStars() == startToCollect; }
};
