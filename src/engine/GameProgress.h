#pragma once
#include <vector>

// The player's progress as the screens read and keep it: the best stars per level index, the count of
// completed levels and the progress record. The application root holds the values (Main implements
// this); screens reach it as GameConst::progress.
class GameProgress {
  public:
    virtual ~GameProgress() = default;

    // The best stars (0 to 3) per level index, 35 entries from start-up on (Main::scoreArray).
    virtual std::vector<double>& scores() = 0;
    // How many of the level indices 0 to 34 have stars, as last recounted.
    virtual int completedLevels() const = 0;
    virtual void updateNumberOfCompletedLevels() = 0;
    // The sum of every entry of scores().
    virtual double totalStars() const = 0;
    // Writes the progress record; false when it could not be written.
    virtual bool saveData() = 0;
};
