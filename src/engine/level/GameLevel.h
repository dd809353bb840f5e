#pragma once
#include "engine/level/Level.h"

// A level of the catalogue, played by its index: reports its start and end to the analytics service,
// and its restart rebuilds it through Main.
class GameLevel : public Level {
  public:
    explicit GameLevel(int levelIndex);

    void retryLevel() override;
    void destroy() override;
};
