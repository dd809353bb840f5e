#pragma once
#include "engine/GameConst.h"
#include "engine/GameProgress.h"
#include "engine/achievement/Achievement.h"

#include <memory>

// Achievement 1. Every level has stars: the count of completed levels is all of them.
class LevelAchievement : public Achievement {
  public:
    // Every level index with a non-zero best.
    static constexpr int LEVELS = GameConst::numberOfLevels;

    explicit LevelAchievement(std::shared_ptr<display::MovieClip> icon)
        : Achievement(1, std::move(icon), description(1)) {}

    bool check() const override { return GameConst::progress && GameConst::progress->completedLevels() == LEVELS; }
};
