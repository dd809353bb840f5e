// Liquid: the splash of a flow starting and the pouring of a running flow (looped).
#include "art/sound/EffectKit.h"
#include "art/sound/SoundRecipe.h"

namespace art {

namespace {

using audio::Effect;
using audio::Filter;
using audio::Instrument;
using audio::Waveform;

// A bubble: a sine that leaps up as it pops.
Instrument bubble(float decay, float sweep) {
    // The same time drives the fade and the pitch leap, so the bubble falls silent just as its
    // pitch arrives.
    return {.wave = Waveform::SINE,
            .envelope = {.attack = 0.002f, .decay = decay, .sustain = 0.0f, .release = 0.01f},
            .gain = 0.5f,
            .sweep = sweep,
            .sweepTime = decay};
}

// A squirt of liquid: a splash falling in pitch and three bubbles.
Effect liquidShot() {
    Effect e;
    e.peak = 0.85f;
    e.seed = 21;
    // The hold outlasts attack plus decay (0.29 s), so the splash has already faded to zero when
    // its release begins.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.01f, .decay = 0.28f, .sustain = 0.0f, .release = 0.06f},
                        .filter = {.kind = Filter::Kind::BAND_PASS,
                                   .cutoff = 2800,
                                   .cutoffEnd = 500,
                                   .resonance = 0.45f},
                        .gain = 1.0f},
         .hold = 0.3});
    // The bubbles start 0.08 s apart and each is over before the next begins. The last one's hold
    // ends at 0.27 s, still inside the splash's 0.3 s.
    e.layers.push_back({.instrument = bubble(0.05f, 12), .frequency = 420, .start = 0.05, .hold = 0.05});
    e.layers.push_back(
        {.instrument = bubble(0.04f, 10), .frequency = 610, .start = 0.13, .hold = 0.04, .velocity = 0.8f});
    e.layers.push_back(
        {.instrument = bubble(0.06f, 12), .frequency = 350, .start = 0.21, .hold = 0.06, .velocity = 0.7f});
    return e;
}

// Pouring liquid, two seconds looped: a wet hiss and a stream of small bubbles.
Effect liquidLoop() {
    Effect e;
    // Set before the layers are added, because the bubbles below draw their start times from this
    // length.
    e.length = 2.0;
    e.loop = true;
    e.peak = 0.45f;
    e.seed = 31;
    kit::addGrains(e,
                   {.wave = Waveform::NOISE,
                    .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 1400, .resonance = 0.35f},
                    .gain = 0.35f},
                   7, 0.7, 440, 0.5f, 3);
    kit::addGrains(e,
                   {.wave = Waveform::NOISE,
                    .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 4200, .resonance = 0.2f},
                    .gain = 0.12f},
                   5, 0.7, 440, 0.6f, 7);
    // The draws run in written order: decay, sweep, frequency, start, velocity, then pan, since
    // braced initialisers are evaluated left to right. Adding or moving a draw changes the bubbles
    // after it too.
    kit::Dice dice(55);
    for (int i = 0; i < 44; ++i) {
        // Drawn once and kept, because the bubble's fade and the layer's hold must be the same
        // time.
        const auto decay = static_cast<float>(dice.between(0.02, 0.05));
        e.layers.push_back({.instrument = bubble(decay, static_cast<float>(dice.between(6, 13))),
                            .frequency = static_cast<float>(dice.between(450, 1400)),
                            .start = dice.between(0.0, e.length),
                            .hold = decay,
                            .velocity = static_cast<float>(dice.between(0.2, 0.6))});
        // The helper has no pan parameter, so the pan is set on the layer just appended; nothing
        // may be pushed in between.
        e.layers.back().instrument.pan = static_cast<float>(dice.between(-0.5, 0.5));
    }
    return e;
}

} // namespace

// Only names and functions are returned here. An effect is built and rendered each time its
// function is called with a synthesiser.
std::vector<SoundRecipe> liquidSounds() {
    return {
        {"LiquidShotSound", [](audio::Synth& s) { return s.render(liquidShot()); }},
        {"LiquidLoopSound", [](audio::Synth& s) { return s.render(liquidLoop()); }},
    };
}

} // namespace art
