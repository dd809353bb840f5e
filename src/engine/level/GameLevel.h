#pragma once
#include "engine/level/Level.h"

// A level of the catalogue, played by its index: reports its start and end to the analytics
// service. The catalogue's level XML and the tutorial hints join it with the level runtime.
class GameLevel : public Level {
  public:
    explicit GameLevel(int levelIndex);

    void retryLevel() override;
    void destroy() override;
};
