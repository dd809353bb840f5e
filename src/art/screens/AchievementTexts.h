#pragma once
#include <array>

// What the player reads of the ten achievements, in the five interface languages (English, Spanish,
// French, German, Russian): a short name and the rule. Each rule states exactly the condition the
// game tests, thresholds included; the achievements keep the English rule as their description.
namespace art::screens {

struct AchievementText {
    std::array<const char*, 5> title;
    std::array<const char*, 5> rule;
};

constexpr int ACHIEVEMENTS = 10;

// Achievement n (1 to 10) is entry n - 1.
const std::array<AchievementText, ACHIEVEMENTS>& achievementTexts();

} // namespace art::screens
