#pragma once
#include "engine/level/Level.h"

// The editor's test level: level index 0, no pause, no tutorial, no analytics, no saving. While it
// is the current level the cursor manager ignores every request.
class LevelEditorLevel : public Level {
  public:
    LevelEditorLevel() : Level(0) {}

    void changePause() override {}
    bool isEditorTestLevel() const override { return true; }
};
