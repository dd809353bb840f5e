// The sounds of the screens and controls: screen changes, slides, the result jingles, the
// achievement chime, the click of a switch and the clunk of a pressure button.
#include "art/sound/SoundRecipe.h"
#include "platform/audio/NoteParser.h"

namespace art {

namespace {

using audio::Effect;
using audio::Filter;
using audio::Instrument;
using audio::NoteParser;
using audio::Song;
using audio::Waveform;

// A soft pop and swish as one screen gives way to the next.
Effect menuChange() {
    Effect e;
    e.peak = 0.75f;
    // Sweeps up by 5 semitones, a fourth, in 50 ms, which turns the short tone into a pop.
    const Instrument blip = {
        .wave = Waveform::TRIANGLE,
        .envelope = {.attack = 0.003f, .decay = 0.09f, .sustain = 0.0f, .release = 0.03f},
        .gain = 0.8f,
        .sweep = 5,
        .sweepTime = 0.05f};
    e.layers.push_back({.instrument = blip, .frequency = 659, .hold = 0.1});
    // 988 Hz is a fifth above 659 (988 / 659 = 1.5). It starts at 0.07 s, while the first blip is
    // held until 0.1 s, so the two run together.
    e.layers.push_back({.instrument = blip, .frequency = 988, .start = 0.07, .hold = 0.12, .velocity = 0.8f});
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.06f, .decay = 0.12f, .sustain = 0.0f, .release = 0.05f},
                        .filter = {.kind = Filter::Kind::BAND_PASS,
                                   .cutoff = 900,
                                   .cutoffEnd = 5000,
                                   .resonance = 0.4f},
                        .gain = 0.35f},
         .hold = 0.18});
    return e;
}

// An airy swish for a sliding picture.
Effect slide() {
    // Two bands of noise sit on opposite sides; the second is higher and starts 30 ms later, so
    // the swish seems to move across while both filters climb.
    Effect e;
    e.peak = 0.7f;
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.14f, .decay = 0.15f, .sustain = 0.3f, .release = 0.12f},
                        .filter = {.kind = Filter::Kind::BAND_PASS,
                                   .cutoff = 700,
                                   .cutoffEnd = 4200,
                                   .resonance = 0.45f},
                        .gain = 1.0f,
                        .pan = -0.3f},
         .hold = 0.28});
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.18f, .decay = 0.1f, .sustain = 0.2f, .release = 0.12f},
                        .filter = {.kind = Filter::Kind::BAND_PASS,
                                   .cutoff = 1500,
                                   .cutoffEnd = 6500,
                                   .resonance = 0.3f},
                        .gain = 0.5f,
                        .pan = 0.3f},
         .start = 0.03,
         .hold = 0.26});
    return e;
}

// A short major fanfare with a sparkle on its last chord.
Song win() {
    // Every track adds up to 6.5 beats, so they end together; at 160 beats a minute that is 6.5 *
    // 60 / 160 = 2.44 s. A length changed in one has to be matched in the others.
    Song s;
    s.bpm = 160;
    s.peak = 0.85f;
    s.seed = 5;
    const Instrument brass = {
        .wave = Waveform::SAW,
        .envelope = {.attack = 0.012f, .decay = 0.15f, .sustain = 0.7f, .release = 0.3f},
        .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS, .cutoff = 2600, .resonance = 0.2f},
        .gain = 0.3f,
        .vibratoRate = 5.5f,
        .vibratoDepth = 0.12f};
    const Instrument chord = {.wave = Waveform::TRIANGLE,
                              .envelope = {.attack = 0.01f, .decay = 0.4f, .sustain = 0.6f, .release = 0.5f},
                              .gain = 0.22f,
                              .pan = -0.2f};
    const Instrument bass = {.wave = Waveform::TRIANGLE,
                             .envelope = {.attack = 0.005f, .decay = 0.3f, .sustain = 0.6f, .release = 0.35f},
                             .gain = 0.5f};
    const Instrument bell = {.wave = Waveform::SINE,
                             .envelope = {.attack = 0.002f, .decay = 0.5f, .sustain = 0.0f, .release = 0.1f},
                             .gain = 0.2f,
                             .pan = 0.35f};
    Instrument crash = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.002f, .decay = 1.2f, .sustain = 0.0f, .release = 0.1f},
                        .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 5000},
                        .gain = 0.12f};
    // A token without a length takes the one before it, so E5 and G5 also last half a beat: 0.5 +
    // 0.5 + 0.5 + 1.5 + 0.5 = 3.5 beats come before the last C6.
    s.tracks.push_back(
        {.instrument = brass, .notes = NoteParser::parse("C5:0.5 E5 G5 C6:1.5 G5:0.5 C6:3"), .gate = 0.85f});
    // The rest of 3.5 beats holds the chord back until the tune's final note; the bell and the
    // crash wait the same way.
    s.tracks.push_back({.instrument = chord, .notes = NoteParser::parse("r:3.5 E4+G4+C5:3")});
    s.tracks.push_back({.instrument = bass, .notes = NoteParser::parse("C3:1.5 G2:1.5 r:0.5 C3:3")});
    // Eight notes of a quarter beat and one of a full beat make 2 + 1 = 3 beats, the length of the
    // last chord.
    s.tracks.push_back({.instrument = bell,
                        .notes = NoteParser::parse("r:3.5 C7:0.25 G6 E6 C6 G6 E6 C7 G6 E7:1"),
                        .gate = 1.0f});
    s.tracks.push_back({.instrument = crash, .notes = NoteParser::parse("r:3.5 C6:3")});
    return s;
}

// Three sliding "wah" notes falling to a long wobbling one.
Song fail() {
    Song s;
    s.bpm = 112;
    s.peak = 0.6f;
    s.seed = 7;
    // The filter opens from 500 to 1800 Hz within a note, which makes the "wah"; the sweep lets
    // the pitch sag by a little over half a semitone.
    const Instrument wah = {.wave = Waveform::SAW,
                            .envelope = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.75f, .release = 0.12f},
                            .filter = {.kind = Filter::Kind::RESONANT_LOW_PASS,
                                       .cutoff = 500,
                                       .cutoffEnd = 1800,
                                       .resonance = 0.5f},
                            .gain = 0.45f,
                            .sweep = -0.6f};
    Instrument wobble = wah;
    // An end below the starting 500 Hz makes the filter close instead of open, so the last note
    // droops.
    wobble.filter.cutoffEnd = 350;
    wobble.sweep = -1.0f;
    wobble.vibratoRate = 5.5f;
    wobble.vibratoDepth = 0.45f;
    wobble.envelope.release = 0.35f;
    Instrument tuba = {.wave = Waveform::TRIANGLE,
                       .envelope = {.attack = 0.03f, .decay = 0.2f, .sustain = 0.7f, .release = 0.2f},
                       .gain = 0.35f};
    s.tracks.push_back({.instrument = wah, .notes = NoteParser::parse("G4:1 F#4 F4"), .gate = 0.85f});
    // The long note has its own instrument and so its own track. It begins at beat 3, straight
    // after the three one-beat notes; the bass line plays both parts in one track, 3 + 3 = 6
    // beats, two octaves below.
    s.tracks.push_back({.instrument = wobble, .notes = NoteParser::parse("E4:3"), .startBeat = 3});
    s.tracks.push_back({.instrument = tuba, .notes = NoteParser::parse("G2:1 F#2 F2 E2:3"), .gate = 0.85f});
    return s;
}

// Bell-like chimes climbing a major arpeggio, with a shimmer above.
Effect achievement() {
    Effect e;
    e.peak = 0.8f;
    // C6, E6, G6 and C7 in Hz.
    const float notes[] = {1047, 1319, 1568, 2093};
    for (int i = 0; i < 4; ++i) {
        // The strikes are 80 ms apart but decay over 0.9 s, so the notes pile up into a chord.
        const double at = 0.08 * i;
        const Instrument tone = {
            .wave = Waveform::SINE,
            .envelope = {.attack = 0.002f, .decay = 0.9f, .sustain = 0.0f, .release = 0.1f},
            .gain = 0.5f,
            .pan = -0.3f + 0.2f * static_cast<float>(i)};
        Instrument partial = tone; // the inharmonic overtone of a struck bell
        // The overtone dies in 0.25 s while the tone rings on for 0.9 s, so the strike is bright
        // and the tail pure.
        partial.envelope.decay = 0.25f;
        partial.gain = 0.16f;
        e.layers.push_back({.instrument = tone, .frequency = notes[i], .start = at, .hold = 0.9});
        e.layers.push_back({.instrument = partial, .frequency = notes[i] * 2.76f, .start = at, .hold = 0.25});
    }
    // 4186 Hz is an octave above the last chime. The slow attack brings it to full level at 0.2 +
    // 0.25 = 0.45 s, after the last strike at 0.24 s, and the tremolo makes it glitter 14 times a
    // second.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::SINE,
                        .envelope = {.attack = 0.25f, .decay = 0.5f, .sustain = 0.0f, .release = 0.2f},
                        .gain = 0.08f,
                        .tremoloRate = 14,
                        .tremoloDepth = 0.8f},
         .frequency = 4186,
         .start = 0.2,
         .hold = 0.75});
    return e;
}

// The click of a switch: two short ticks and a little wooden body.
Effect switchClick() {
    Effect e;
    e.peak = 0.8f;
    // A decay of 12 ms is too short to sound like a held note; the low-pass filter takes the harsh
    // edge off the square wave.
    const Instrument tick = {
        .wave = Waveform::SQUARE,
        .envelope = {.attack = 0.0005f, .decay = 0.012f, .sustain = 0.0f, .release = 0.005f},
        .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 5000}};
    e.layers.push_back({.instrument = tick, .frequency = 1800, .hold = 0.02});
    // The second tick is lower and softer. It comes at 35 ms, after the first has ended at 20 + 5
    // = 25 ms, so two separate clicks are heard.
    e.layers.push_back(
        {.instrument = tick, .frequency = 1250, .start = 0.035, .hold = 0.02, .velocity = 0.75f});
    e.layers.push_back(
        {.instrument = {.wave = Waveform::SINE,
                        .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.0f, .release = 0.01f},
                        .gain = 0.6f,
                        .sweep = -3},
         .frequency = 620,
         .hold = 0.05});
    return e;
}

// A pressure plate pushed down: a low clunk, then the latch clicking.
Effect pressureButton() {
    Effect e;
    e.peak = 0.85f;
    // The tone drops 6 semitones, half an octave, in 80 ms, which gives the clunk its weight.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::SINE,
                        .envelope = {.attack = 0.001f, .decay = 0.14f, .sustain = 0.0f, .release = 0.02f},
                        .gain = 1.0f,
                        .sweep = -6,
                        .sweepTime = 0.08f},
         .frequency = 150,
         .hold = 0.15});
    e.layers.push_back(
        {.instrument = {.wave = Waveform::NOISE,
                        .envelope = {.attack = 0.0005f, .decay = 0.03f, .sustain = 0.0f, .release = 0.01f},
                        .filter = {.kind = Filter::Kind::LOW_PASS, .cutoff = 2200},
                        .gain = 0.7f},
         .hold = 0.03});
    // Starts at 0.07 s, while the clunk is still fading, so the latch seems to answer the push.
    e.layers.push_back(
        {.instrument = {.wave = Waveform::SQUARE,
                        .envelope = {.attack = 0.0005f, .decay = 0.015f, .sustain = 0.0f, .release = 0.005f},
                        .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 2500, .resonance = 0.4f},
                        .gain = 0.5f},
         .frequency = 900,
         .start = 0.07,
         .hold = 0.02});
    return e;
}

} // namespace

// win() and fail() return songs and the others effects; the lambdas hide the difference by passing
// either to the synthesiser's render() and handing back the result.
std::vector<SoundRecipe> interfaceSounds() {
    return {
        {"MenuChangeSound", [](audio::Synth& s) { return s.render(menuChange()); }},
        {"SlideSound", [](audio::Synth& s) { return s.render(slide()); }},
        {"WinSound", [](audio::Synth& s) { return s.render(win()); }},
        {"FailSound2", [](audio::Synth& s) { return s.render(fail()); }},
        {"AchievementSound", [](audio::Synth& s) { return s.render(achievement()); }},
        {"SwitchSound", [](audio::Synth& s) { return s.render(switchClick()); }},
        {"ButtonSound2", [](audio::Synth& s) { return s.render(pressureButton()); }},
    };
}

} // namespace art
