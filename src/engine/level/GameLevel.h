#pragma once
#include "engine/level/Level.h"

#include <memory>

class LevelScreenObject;

// A level of the catalogue, played by its index: built from the catalogue's LEVEL of that index (or
// from a LEVEL element given, for a level played from a file), with the tutorial hints of its index;
// it reports its start and end to the analytics service, and its restart rebuilds it through Main.
class GameLevel : public Level {
  public:
    // std::out_of_range for an index the catalogue does not hold.
    explicit GameLevel(int levelIndex);
    GameLevel(int levelIndex, const xml::Element& levelXml);

    // The tutorial's update first, also while paused; then the level's.
    void update() override;
    void retryLevel() override;
    void destroy() override;

    const std::shared_ptr<LevelScreenObject>& tutorial() const { return tutorial_; }

  private:
    std::shared_ptr<LevelScreenObject> tutorial_;
};
