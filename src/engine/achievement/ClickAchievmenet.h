#pragma once
#include "engine/achievement/Achievement.h"
#include "engine/achievement/AchievementManager.h"

#include <memory>

// Achievement 9. Presses on clickable world objects: the 101st obtains it.
class ClickAchievmenet : public Achievement {
  public:
    static constexpr double MORE_THAN = 100;

    explicit ClickAchievmenet(std::shared_ptr<display::MovieClip> icon)
        : Achievement(9, std::move(icon), description(9)) {}

    bool check() const override { return AchievementManager::clickCount > MORE_THAN; }
};
