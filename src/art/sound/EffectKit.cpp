/*
 * Adds ready-made groups of layers to an effect: staggered grains and steady tones for loops, and
 * sung vowels. Each helper takes its instrument by value, overwrites the settings it controls and
 * appends to the effect's layers, so several can be combined on one effect. The two loop helpers
 * read e.length to place their layers, so it has to be set before they are called.
 */
#include "art/sound/EffectKit.h"

#include <algorithm>

namespace art::kit {

using audio::Filter;
using audio::Instrument;
using audio::Layer;
using audio::Waveform;

// A xorshift generator: a state of 0 would stay 0 for ever, which is why the constructor sets the
// lowest bit. Dividing by 2^32 keeps the fraction below 1.
double Dice::between(double lo, double hi) {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return lo + (hi - lo) * (static_cast<double>(state_) / 4294967296.0);
}

void addGrains(audio::Effect& e, Instrument instrument, int count, double grain, float frequency,
               float variation, uint32_t seed) {
    Dice dice(seed);
    // In a 2 s loop, 7 grains start 2 / 7 = 0.286 s apart; at 0.75 s each, two or three sound at a
    // time.
    const double spacing = e.length / count;
    // Rising over 40 % of the grain, holding, falling over the last 40 %.
    const float ramp = static_cast<float>(grain * 0.4);
    instrument.envelope = {.attack = ramp, .decay = 0.0f, .sustain = 1.0f, .release = ramp};
    for (int k = 0; k < count; ++k) {
        const auto velocity = static_cast<float>(1.0 - variation * dice.between(0.0, 1.0));
        // The hold stops one ramp early because the release adds it back: 0.45 + 0.3 = 0.75 s.
        e.layers.push_back({.instrument = instrument,
                            .frequency = frequency,
                            .start = k * spacing,
                            .hold = grain - ramp,
                            .velocity = velocity});
    }
}

void addDrone(audio::Effect& e, Instrument instrument, float frequency, double fade) {
    const auto f = static_cast<float>(fade);
    instrument.envelope = {.attack = f, .decay = 0.0f, .sustain = 1.0f, .release = f};
    e.layers.push_back({.instrument = instrument, .frequency = frequency, .start = 0.0, .hold = e.length});
}

void addSyllable(audio::Effect& e, Vowel vowel, Instrument shape, float pitch, double start, double hold,
                 float velocity) {
    struct Formants {
        float f1, f2;
    };
    // Indexed by Vowel, so the rows must stay in the order A, E, I, O, U.
    static constexpr Formants table[] = {{800, 1250}, {480, 1900}, {320, 2300}, {520, 900}, {360, 780}};
    const Formants f = table[static_cast<int>(vowel)];
    shape.wave = Waveform::SAW;
    // The first formant carries the body of the voice, the second its colour.
    Instrument first = shape;
    first.filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = f.f1, .resonance = 0.6f};
    first.gain = 1.0f;
    Instrument second = shape;
    second.filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = f.f2, .resonance = 0.7f};
    second.gain = 0.45f;
    // A little of the plain source keeps the pitch clear.
    Instrument body = shape;
    body.wave = Waveform::TRIANGLE;
    // Drops whatever filter the caller's shape brought along.
    body.filter = {};
    body.gain = 0.25f;
    for (const Instrument& in : {first, second, body})
        e.layers.push_back(
            Layer{.instrument = in, .frequency = pitch, .start = start, .hold = hold, .velocity = velocity});
}

} // namespace art::kit
