// The monsters' voices: a happy "yay" when full, swallowing (looped), snoring (looped), a sad cry
// when dying, and the calls of a monster waving for attention.
#include "art/sound/EffectKit.h"
#include "art/sound/SoundRecipe.h"

namespace art {

namespace {

using audio::Effect;
using audio::Filter;
using audio::Instrument;
using audio::Waveform;
using kit::Vowel;

// The shape of a sung syllable: a soft onset, and a pitch that bends by `sweep` semitones.
Instrument voice(float sweep, float sweepTime, float vibrato = 0.0f, float release = 0.06f) {
    return {.envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.85f, .release = release},
            .sweep = sweep,
            .sweepTime = sweepTime,
            .vibratoRate = 6.5f,
            .vibratoDepth = vibrato};
}

// Full at last: "mm-yay!" rising, with a little sparkle.
Effect happy() {
    Effect e;
    e.peak = 0.45f;
    kit::addSyllable(e, Vowel::U, voice(2, 0.1f), 330, 0.0, 0.13);
    kit::addSyllable(e, Vowel::A, voice(5, 0.12f, 0.5f, 0.15f), 440, 0.15, 0.4);
    for (int i = 0; i < 3; ++i)
        e.layers.push_back(
            {.instrument = {.wave = Waveform::SINE,
                            .envelope = {.attack = 0.002f, .decay = 0.3f, .sustain = 0.0f, .release = 0.05f},
                            .gain = 0.15f,
                            .pan = 0.3f * static_cast<float>(i - 1)},
             .frequency = 1760.0f * (1.0f + 0.25f * static_cast<float>(i)),
             .start = 0.2 + 0.07 * i,
             .hold = 0.3});
    return e;
}

// Swallowing, 0.9 s looped: two gulps, each a low bubbling "glug" with a wet click. The loop's ends
// fall in the pause after the second gulp.
Effect gulp() {
    Effect e;
    e.length = 0.9;
    e.loop = true;
    e.peak = 0.7f;
    e.seed = 71;
    for (int k = 0; k < 2; ++k) {
        const double at = 0.1 + 0.45 * k;
        e.layers.push_back(
            {.instrument = {.wave = Waveform::SINE,
                            .envelope = {.attack = 0.01f, .decay = 0.16f, .sustain = 0.0f, .release = 0.03f},
                            .gain = 1.0f,
                            .sweep = 9,
                            .sweepTime = 0.08f},
             .frequency = k == 0 ? 140.0f : 125.0f,
             .start = at,
             .hold = 0.17});
        kit::addSyllable(e, Vowel::U,
                         {.envelope = {.attack = 0.01f, .decay = 0.08f, .sustain = 0.0f, .release = 0.03f},
                          .sweep = 7,
                          .sweepTime = 0.06f},
                         180, at + 0.02, 0.09, 0.5f);
        e.layers.push_back(
            {.instrument = {.wave = Waveform::NOISE,
                            .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.0f, .release = 0.01f},
                            .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 1100, .resonance = 0.6f},
                            .gain = 0.5f},
             .start = at + 0.12,
             .hold = 0.02});
    }
    return e;
}

// Snoring, 3.2 s looped: a rattling breath in, a whistling breath out, and a pause. The loop's ends
// fall in the pause.
Effect snore() {
    Effect e;
    e.length = 3.2;
    e.loop = true;
    e.peak = 0.6f;
    e.seed = 83;
    e.layers.push_back(
        {.instrument = {.wave = Waveform::SAW,
                        .envelope = {.attack = 0.5f, .decay = 0.3f, .sustain = 0.8f, .release = 0.3f},
                        .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS, .cutoff = 420, .resonance = 0.4f},
                        .gain = 0.8f,
                        .noise = 0.3f,
                        .sweep = 3,
                        .tremoloRate = 28,
                        .tremoloDepth = 0.85f},
         .frequency = 65,
         .start = 0.1,
         .hold = 1.3});
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.25f, .decay = 0.4f, .sustain = 0.5f, .release = 0.3f},
                        .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 900, .resonance = 0.3f},
                        .gain = 0.25f},
         .start = 1.75,
         .hold = 0.8});
    e.layers.push_back(
        {.instrument = {.wave = Waveform::SINE,
                        .envelope = {.attack = 0.2f, .decay = 0.3f, .sustain = 0.6f, .release = 0.25f},
                        .gain = 0.22f,
                        .sweep = -7,
                        .vibratoRate = 5,
                        .vibratoDepth = 0.3f},
         .frequency = 1050,
         .start = 1.8,
         .hold = 0.75});
    return e;
}

// Dying: a long, falling "ohhh" that wobbles, over a sinking whistle.
Effect dead() {
    Effect e;
    e.peak = 0.6f;
    kit::addSyllable(e, Vowel::O, voice(-12, 0.8f, 0.6f, 0.25f), 420, 0.0, 0.85);
    e.layers.push_back(
        {.instrument = {.wave = Waveform::TRIANGLE,
                        .envelope = {.attack = 0.01f, .decay = 0.3f, .sustain = 0.6f, .release = 0.2f},
                        .gain = 0.3f,
                        .sweep = -24,
                        .sweepTime = 0.9f},
         .frequency = 880,
         .start = 0.05,
         .hold = 0.9});
    return e;
}

// "Hey-ey!": a bright call that jumps up.
Effect wave1() {
    Effect e;
    e.peak = 0.35f;
    kit::addSyllable(e, Vowel::E, voice(3, 0.08f), 392, 0.0, 0.16);
    kit::addSyllable(e, Vowel::I, voice(-2, 0.25f, 0.4f, 0.12f), 523, 0.19, 0.3);
    return e;
}

// "Hel-lo!": two syllables, the second one longer and higher.
Effect wave2() {
    Effect e;
    e.peak = 0.35f;
    kit::addSyllable(e, Vowel::E, voice(1, 0.1f), 349, 0.0, 0.14);
    kit::addSyllable(e, Vowel::O, voice(4, 0.15f, 0.5f, 0.15f), 440, 0.17, 0.38);
    return e;
}

// "Yoo-hoo!": a sing-song call down and up.
Effect wave3() {
    Effect e;
    e.peak = 0.35f;
    kit::addSyllable(e, Vowel::U, voice(-3, 0.2f), 494, 0.0, 0.22);
    kit::addSyllable(e, Vowel::U, voice(3, 0.2f, 0.5f, 0.15f), 587, 0.27, 0.35);
    return e;
}

// Babbling: "ba-ba-ba-baa!".
Effect wave9() {
    Effect e;
    e.peak = 0.6f;
    const float pitches[] = {300, 340, 320, 400};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        Instrument shape = voice(last ? 3.0f : 1.0f, 0.08f, last ? 0.5f : 0.0f, last ? 0.15f : 0.03f);
        shape.envelope.attack = 0.008f;
        kit::addSyllable(e, Vowel::A, shape, pitches[i], 0.13 * i, last ? 0.3 : 0.08);
    }
    return e;
}

// A cheerful two-note whistle: "wheet-whee-oo".
Effect wave12() {
    Effect e;
    e.peak = 0.5f;
    const Instrument whistle = {
        .wave = Waveform::SINE,
        .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.8f, .release = 0.06f},
        .gain = 0.8f,
        .noise = 0.03f,
        .vibratoRate = 7,
        .vibratoDepth = 0.2f};
    Instrument up = whistle;
    up.sweep = 7;
    up.sweepTime = 0.12f;
    Instrument down = whistle;
    down.sweep = -9;
    down.sweepTime = 0.3f;
    e.layers.push_back({.instrument = up, .frequency = 1175, .hold = 0.18});
    e.layers.push_back({.instrument = down, .frequency = 1568, .start = 0.24, .hold = 0.36});
    return e;
}

} // namespace

std::vector<SoundRecipe> monsterSounds() {
    return {
        {"HappySound", [](audio::Synth& s) { return s.render(happy()); }},
        {"GulpSound", [](audio::Synth& s) { return s.render(gulp()); }},
        {"SnoreSound", [](audio::Synth& s) { return s.render(snore()); }},
        {"DeadSound", [](audio::Synth& s) { return s.render(dead()); }},
        {"MonsterWave1", [](audio::Synth& s) { return s.render(wave1()); }},
        {"MonsterWave2", [](audio::Synth& s) { return s.render(wave2()); }},
        {"MonsterWave3", [](audio::Synth& s) { return s.render(wave3()); }},
        {"MonsterWave9", [](audio::Synth& s) { return s.render(wave9()); }},
        {"MonsterWave12", [](audio::Synth& s) { return s.render(wave12()); }},
    };
}

} // namespace art
