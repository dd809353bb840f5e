#pragma once
#include "engine/RunContext.h"

#include <functional>
#include <vector>

// Tests every achievement not yet obtained once a frame, against the eight play counters it offers
// (views of the run's context). One manager for the run, made last at start-up.
class AchievementManager {
  public:
    // Views of the run's play counters (RunContext).
    static constinit inline double& saveLevels = RunContext::current().counters.saveLevels;
    static constinit inline double& burnedObjects = RunContext::current().counters.burnedObjects;
    static constinit inline double& explosions = RunContext::current().counters.explosions;
    static constinit inline double& feedCount = RunContext::current().counters.feedCount;
    static constinit inline double& dieCount = RunContext::current().counters.dieCount;
    static constinit inline double& teleportCount = RunContext::current().counters.teleportCount;
    static constinit inline double& clickCount = RunContext::current().counters.clickCount;
    static constinit inline double& waterBurned = RunContext::current().counters.waterBurned;

    static AchievementManager* instance;

    // One achievement: the test of its condition and what to do once it holds.
    struct Achievement {
        std::function<bool()> test;
        std::function<void(bool announce)> obtain;
        bool obtained = false;
    };

    AchievementManager();
    AchievementManager(const AchievementManager&) = delete;
    AchievementManager& operator=(const AchievementManager&) = delete;
    ~AchievementManager();

    // Obtains each achievement whose condition now holds; only after the first few updates does one
    // announce itself, so those the loaded counters already satisfy stay silent at start-up.
    void update();

    std::vector<Achievement> achievements;
    int updates = 0;

    static constexpr int SILENT_UPDATES = 5;
};
