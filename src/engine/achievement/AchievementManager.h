#pragma once
#include "engine/RunContext.h"
#include "platform/tween/TweenEngine.h"

#include <memory>
#include <vector>

class Achievement;

namespace display {
class MovieClip;
}

// The ten achievements and the eight play counters they test (views of the run's context). Once a
// frame each achievement not yet obtained tests its condition; one obtained after the first few
// updates slides a pop-up label in at the bottom of the stage, with a sound, which fades away once
// its own animation has played. One manager for the run, made last at start-up, once the achievements
// screen (whose art holds the ten icons) exists.
class AchievementManager {
  public:
    static constinit inline double& saveLevels = RunContext::current().counters.saveLevels;
    static constinit inline double& burnedObjects = RunContext::current().counters.burnedObjects;
    static constinit inline double& explosions = RunContext::current().counters.explosions;
    static constinit inline double& feedCount = RunContext::current().counters.feedCount;
    static constinit inline double& dieCount = RunContext::current().counters.dieCount;
    static constinit inline double& teleportCount = RunContext::current().counters.teleportCount;
    static constinit inline double& clickCount = RunContext::current().counters.clickCount;
    static constinit inline double& waterBurned = RunContext::current().counters.waterBurned;

    static AchievementManager* instance;

    // Where a pop-up label comes to rest on the stage (it slides up from POP_Y + POP_RISE).
    static constexpr double POP_X = 340, POP_Y = 207 + 525 / 2.0, POP_RISE = 100;
    static constexpr double POP_SECONDS = 0.3, FADE_SECONDS = 0.3;

    // Makes the ten achievements, 1 to 10, on the icons of the menu manager's achievements screen.
    AchievementManager();
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;
    // Takes the pop-up labels off the stage.
    ~AchievementManager();

    // Tests each achievement not yet obtained (each exactly once), then keeps the pop-up labels in
    // front, fading each one whose animation has ended and removing the faded ones.
    void update();
    // Slides in the pop-up label of achievement `number` with its sound.
    void addPopLabel(int number);

    // The achievements not yet obtained, by number.
    std::vector<Achievement*> achievements;
    // The pop-up labels on the stage, oldest first.
    std::vector<std::shared_ptr<display::MovieClip>> popLabels;

    // All ten, by number, obtained or not.
    const std::vector<std::unique_ptr<Achievement>>& all() const { return all_; }

  private:
    void updatePopLabels();
    void removePopLabel(std::size_t index);

    std::vector<std::unique_ptr<Achievement>> all_;
};
