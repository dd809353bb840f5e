#pragma once
#include <memory>

class Tutorial;

// Which levels teach with hints, which hints, and when each ends or shows: predicates over what the
// world objects publish of the level being played (RunContext's tutorial flags) and over the level.
class TutorialManager {
  public:
    TutorialManager() = delete;

    // New hints for the level index (0, 1, 2, 3, 5, 6, 8 and 10 have some), or none. The level's view
    // must exist.
    static std::shared_ptr<Tutorial> getTutorial(int levelIndex);

    // A liquid source is switched on now.
    static bool hasShootFlow();
    // Never: a hint that stays until the level ends.
    static bool none();
    static bool candleClicked();
    static bool jumpPushed();
    static bool propellerClicked();
    static bool magnetClicked();
    static bool hasDragBlock();
    static bool monsterFeed();
    static bool winLevel();
    static bool propellerOrFlow();
    static bool fireOrPusherClicked();
};
