/*
 * Moves the star scores and play counters between memory and a key-value store, with each number
 * passing the same check in both directions. Reading fills a fresh Values and writing leaves the
 * caller's arrays untouched.
 */
#include "engine/ProgressRecord.h"

#include "platform/system/LocalStore.h"

#include <cmath>

// A key's position is the counter's index in both read() and write(), so reordering the list would
// hand stored numbers to other counters.
const std::array<const char*, ProgressRecord::COUNTERS> ProgressRecord::COUNTER_KEYS = {
    "torchFired",    "firesShoted",   "boxesDestroyed", "explosionsCreated", "timerCount",
    "saveLevels",    "burnedObjects", "explosions",     "feedCount",         "dieCount",
    "teleportCount", "clickCount",    "waterBurned"};

double ProgressRecord::soundStars(double value) {
    // 3 passes, while 4, -1 and 2.5 all become 0.
    if (!std::isfinite(value) || value < 0 || value > MAX_STARS || value != std::floor(value)) return 0;
    return value;
}

double ProgressRecord::soundCounter(double value) {
    // NaN < 0 is false, so only the finite test catches NaN. Fractions pass, and there is no upper
    // limit.
    if (!std::isfinite(value) || value < 0) return 0;
    return value;
}

ProgressRecord::Values ProgressRecord::read(const sys::LocalStore& store, int levels) {
    Values v;
    if (store.has(SCORES)) {
        std::vector<double> scores;
        // A stored list of 3, a text and 7 reads as 3, 0, 0: the length stays, so later levels
        // keep their places.
        if (auto stored = store.listEntries(SCORES)) {
            scores.reserve(stored->size());
            for (const std::optional<double>& s : *stored)
                scores.push_back(s ? soundStars(*s) : 0.0);
        } else {
            scores.assign(static_cast<std::size_t>(levels), 0.0);
        }
        v.scores = std::move(scores);
    }
    for (int i = 0; i < COUNTERS; ++i) {
        std::optional<double> stored = store.number(COUNTER_KEYS[static_cast<std::size_t>(i)]);
        v.counters[static_cast<std::size_t>(i)] = stored ? soundCounter(*stored) : 0.0;
    }
    return v;
}

void ProgressRecord::write(sys::LocalStore& store, const std::vector<double>& scores,
                           const std::array<double, COUNTERS>& counters) {
    std::vector<double> sound;
    sound.reserve(scores.size());
    for (double s : scores)
        sound.push_back(soundStars(s));
    store.setNumberList(SCORES, sound);
    for (int i = 0; i < COUNTERS; ++i)
        store.setNumber(COUNTER_KEYS[static_cast<std::size_t>(i)],
                        soundCounter(counters[static_cast<std::size_t>(i)]));
}
