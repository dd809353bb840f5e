// Fire: a flame catching, the steady roar of a flame (looped), the crackle of burning wood (looped)
// and explosions.
#include "art/sound/EffectKit.h"
#include "art/sound/SoundRecipe.h"

namespace art {

namespace {

using audio::Effect;
using audio::Filter;
using audio::Instrument;
using audio::Waveform;

// A flame catching: a rush of air that opens up, over a soft thump.
Effect flameOn() {
    // The layers peak one after another: the thump at 0.01 s, the rush at 0.08 s and the hiss at
    // 0.05 + 0.15 = 0.2 s, which makes the flame seem to grow.
    Effect e;
    e.peak = 0.85f;
    // The cutoff climbs from 350 to 2600 Hz, letting more and more of the noise through; this is
    // what opens the sound up.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.08f, .decay = 0.45f, .sustain = 0.0f, .release = 0.1f},
                        .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS,
                                   .cutoff = 350,
                                   .cutoffEnd = 2600,
                                   .resonance = 0.35f},
                        .gain = 1.0f},
         .hold = 0.55});
    // The sweep is in semitones: -12 drops the thump by an octave within 0.25 s.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::SINE,
                        .envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.0f, .release = 0.05f},
                        .gain = 0.6f,
                        .sweep = -12,
                        .sweepTime = 0.25f},
         .frequency = 110,
         .hold = 0.3});
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.15f, .decay = 0.3f, .sustain = 0.0f, .release = 0.1f},
                        .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 3000},
                        .gain = 0.2f},
         .start = 0.05,
         .hold = 0.4});
    return e;
}

// The steady roar of a flame, two seconds looped: grains of low, breathy noise with a darker rumble.
Effect flameLoop() {
    Effect e;
    // Set before the addGrains calls, which divide it by their count to space the grains.
    e.length = 2.0;
    e.loop = true;
    e.peak = 0.28f;
    e.seed = 3;
    // The counts 7, 4 and 5 share no factor, so grains of the three layers start together only at
    // the beginning of the loop. Different seeds give each layer its own run of levels. The 440 is
    // only there to reach the later arguments, since noise ignores the pitch.
    kit::addGrains(
        e, {.wave = Waveform::NOISE, .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 900}, .gain = 0.6f},
        7, 0.75, 440, 0.5f, 17);
    kit::addGrains(
        e, {.wave = Waveform::NOISE, .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 220}, .gain = 1.3f},
        4, 1.2, 440, 0.35f, 29);
    kit::addGrains(e,
                   {.wave = Waveform::NOISE,
                    .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 2600, .resonance = 0.2f},
                    .gain = 0.12f},
                   5, 0.8, 440, 0.6f, 41);
    return e;
}

// Burning wood, two and a half seconds looped: a low roar under scattered crackles and pops.
Effect woodFire() {
    Effect e;
    e.length = 2.5;
    e.loop = true;
    e.peak = 0.45f;
    e.seed = 9;
    kit::addGrains(e,
                   {.wave = Waveform::NOISE,
                    .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS, .cutoff = 600, .resonance = 0.15f},
                    .gain = 1.0f},
                   8, 0.9, 440, 0.5f, 5);
    // Both loops below draw from this one stream, so an extra draw or a changed count in the first
    // also moves the pops in the second.
    kit::Dice dice(77);
    // One crackle in each of 46 even slots of the loop, at a random place within it.
    for (int i = 0; i < 46; ++i) {
        // A slot is 2.5 / 46 = 0.054 s. Keeping 5 % clear at both ends holds neighbouring crackles
        // at least a tenth of a slot, about 5 ms, apart.
        const double at = (i + dice.between(0.05, 0.95)) * e.length / 46;
        // Used twice: as the envelope's decay and, with 1 ms added to cover the 0.5 ms attack, as
        // the hold, so a crackle has died away before its release.
        const auto decay = static_cast<float>(dice.between(0.003, 0.014));
        // Values in braces are evaluated from left to right, so cutoff, pan and velocity are drawn
        // in that fixed order; reordering the draws would change the sound.
        e.layers.push_back(
            {.instrument =
                 {.wave = Waveform::NOISE,
                  .envelope = {.attack = 0.0005f, .decay = decay, .sustain = 0.0f, .release = 0.004f},
                  .filter = {.kind = Filter::Kind::HIGH_PASS,
                             .cutoff = static_cast<float>(dice.between(1500, 4500))},
                  .gain = 0.6f,
                  .pan = static_cast<float>(dice.between(-0.5, 0.5))},
             .start = at,
             .hold = decay + 0.001,
             .velocity = static_cast<float>(dice.between(0.25, 1.0))});
    }
    // Pops are lower, longer and fewer than the crackles, with twice their gain: one in each slot
    // of 2.5 / 7 = 0.357 s.
    for (int i = 0; i < 7; ++i) {
        const double at = (i + dice.between(0.1, 0.9)) * e.length / 7;
        e.layers.push_back(
            {.instrument =
                 {.wave = Waveform::NOISE,
                  .envelope = {.attack = 0.001f, .decay = 0.035f, .sustain = 0.0f, .release = 0.01f},
                  .filter = {.kind = Filter::Kind::BAND_PASS,
                             .cutoff = static_cast<float>(dice.between(700, 1400)),
                             .resonance = 0.5f},
                  .gain = 1.2f,
                  .pan = static_cast<float>(dice.between(-0.4, 0.4))},
             .start = at,
             .hold = 0.04,
             .velocity = static_cast<float>(dice.between(0.5, 1.0))});
    }
    return e;
}

// A boom: a rumble whose filter closes, a falling thump, a sharp crack and a little falling debris.
Effect explosion() {
    Effect e;
    e.peak = 0.9f;
    e.seed = 13;
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.002f, .decay = 0.7f, .sustain = 0.0f, .release = 0.1f},
                        .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS,
                                   .cutoff = 3500,
                                   .cutoffEnd = 300,
                                   .resonance = 0.3f},
                        .gain = 0.8f},
         .hold = 0.7});
    // The low-pass filter removes most of the noise's energy, so this layer needs a far higher
    // gain than the others. It alone sustains, and its 0.5 s release after a 1 s hold gives the
    // boom its long tail.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.01f, .decay = 0.6f, .sustain = 0.4f, .release = 0.5f},
                        .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS,
                                   .cutoff = 700,
                                   .cutoffEnd = 120,
                                   .resonance = 0.25f},
                        .gain = 4.0f},
         .hold = 1.0});
    e.layers.push_back(
        {.instrument = {.envelope = {.attack = 0.001f, .decay = 0.7f, .sustain = 0.0f, .release = 0.05f},
                        .gain = 0.9f,
                        .sweep = -14,
                        .sweepTime = 0.45f},
         .frequency = 85,
         .hold = 0.7});
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.0f, .decay = 0.09f, .sustain = 0.0f, .release = 0.02f},
                        .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 2500},
                        .gain = 0.4f},
         .hold = 0.09});
    kit::Dice dice(101);
    for (int i = 0; i < 12; ++i) {
        // Not tied to slots as in woodFire(), so pieces can bunch up or overlap. The earliest
        // falls at 0.25 s, when the crack is over.
        const double at = dice.between(0.25, 1.1);
        // Later pieces are quieter: the factor 1.2 - at falls from 0.95 at 0.25 s to 0.1 at 1.1 s.
        // Starts beyond 1.2 s would turn it negative.
        e.layers.push_back(
            {.instrument = {.wave = Waveform::NOISE,
                            .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.0f, .release = 0.01f},
                            .filter = {.kind = Filter::Kind::BAND_PASS,
                                       .cutoff = static_cast<float>(dice.between(1500, 4000)),
                                       .resonance = 0.3f},
                            .gain = 0.3f,
                            .pan = static_cast<float>(dice.between(-0.6, 0.6))},
             .start = at,
             .hold = 0.02,
             .velocity = static_cast<float>(dice.between(0.3, 1.0) * (1.2 - at))});
    }
    return e;
}

} // namespace

// Each recipe pairs a name with a function that builds and renders its effect only when called, so
// making the list costs no synthesis.
std::vector<SoundRecipe> fireSounds() {
    return {
        {"FlameOnSound", [](audio::Synth& s) { return s.render(flameOn()); }},
        {"FlameLoop2Sound", [](audio::Synth& s) { return s.render(flameLoop()); }},
        {"FireSound", [](audio::Synth& s) { return s.render(woodFire()); }},
        {"ExplosionSound", [](audio::Synth& s) { return s.render(explosion()); }},
    };
}

} // namespace art
