#pragma once
#include <array>
#include <optional>
#include <vector>

namespace sys {
class LocalStore;
}

// The keys of the progress record and the checks its values pass on the way in. A value that is
// missing, not a number, not finite or out of range reads as its default, so a damaged record never
// reaches the game, and never goes back to the store, as it was.
class ProgressRecord {
  public:
    static constexpr const char* SCORES = "scores";
    static constexpr int COUNTERS = 13;
    // The counters, in the order of values.counters: five of GameConst, then eight of AchievementManager.
    static const std::array<const char*, COUNTERS> COUNTER_KEYS;
    static constexpr int MAX_STARS = 3;

    struct Values {
        // None: the record holds no scores (a first run).
        std::optional<std::vector<double>> scores;
        std::array<double, COUNTERS> counters{};
    };

    // A stored scores list keeps all its entries, however many. An entry that is not a whole number
    // of stars from 0 to MAX_STARS (text, a number out of range) reads as 0; a scores value that is
    // not a list reads as `levels` zeros. A counter reads as 0 unless it is a finite number of at
    // least 0. Each value is judged alone: a bad one never costs the others.
    static Values read(const sys::LocalStore& store, int levels);
    // Sets all 14 keys, the scores list whole. The values are checked as read() checks them, so
    // nothing unsound is stored.
    static void write(sys::LocalStore& store, const std::vector<double>& scores,
                      const std::array<double, COUNTERS>& counters);

    static double soundStars(double value);
    static double soundCounter(double value);
};
