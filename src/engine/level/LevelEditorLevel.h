#pragma once
#include "engine/level/Level.h"

// The editor's test level: level index 0, built from the editor's own LEVEL element; no pause, no
// tutorial, no analytics, no saving. While it is the current level the cursor manager ignores every
// request.
class LevelEditorLevel : public Level {
  public:
    explicit LevelEditorLevel(const xml::Element& levelXml) : Level(0, levelXml, true) {}

    void changePause() override {}
};
