#pragma once
#include "engine/gui/LevelResultMenu.h"

// The result screen after a won level: the stars of this run (the best per level is kept and saved)
// and the way on to the next level, or to the outro after the last one.
class NextLevelMenu : public LevelResultMenu {
  public:
    NextLevelMenu();

    // Keeps the run's stars as the level's best when they beat it, then shows as every result
    // screen does (which saves), and shows this run's stars on the panel.
    void show() override;

    // The stars of this run, as last shown.
    int stars = 0;
};
