#pragma once

namespace sys {

// The analytics service: told of the game's start and of each catalogue level's start and end.
class Analytics {
  public:
    virtual ~Analytics() = default;
    virtual void gameStarted() = 0;
    virtual void levelStarted(int levelIndex) = 0;
    virtual void levelEnded(int levelIndex) = 0;
};

} // namespace sys
