#pragma once

#include "platform/audio/Effect.h"

#include <cstdint>

namespace art::kit {

// A deterministic stream of numbers for scattering crackles and bubbles: the same seed places them
// the same way on every run.
class Dice {
  public:
    explicit Dice(uint32_t seed) : state_(seed | 1u) {}
    // Uniform in [lo, hi).
    double between(double lo, double hi);

  private:
    uint32_t state_;
};

// Fills a looping effect (e.length set, e.loop true) with `count` overlapping grains of one
// instrument, evenly staggered around the loop, each `grain` seconds long. Every grain wraps around
// the loop's end, so the loop has no seam at all; a texture such as a roar or a hiss made this way
// repeats without a click. `variation` (0..1) varies the grains' levels.
void addGrains(audio::Effect& e, audio::Instrument instrument, int count, double grain,
               float frequency = 440.0f, float variation = 0.0f, uint32_t seed = 1);

// A steady tone through the whole of a looping effect. Its frequency, tremolo and vibrato should make
// whole cycles in the loop; the start and the wrapped end overlap by `fade` seconds.
void addDrone(audio::Effect& e, audio::Instrument instrument, float frequency, double fade);

// Vowels of the monsters' voices, by their first two formants.
enum class Vowel { A, E, I, O, U };

// A sung syllable: a buzzing source at `pitch` Hz shaped by the vowel's formants, from `start` for
// `hold` seconds. The instrument gives the envelope, pitch sweep and vibrato; its wave, filter and
// gain are set here.
void addSyllable(audio::Effect& e, Vowel vowel, audio::Instrument shape, float pitch, double start,
                 double hold, float velocity = 1.0f);

} // namespace art::kit
