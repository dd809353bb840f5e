/*
 * Describes drum voices as plain settings for the synthesiser and joins a voice with its notes
 * into a track. Each function returns a fresh value and shares no state, so a caller can alter its
 * copy without touching other tunes. The drum voices all have a sustain of 0, so the decay sets
 * how long a hit can ring, even under a long note.
 */
#include "art/sound/Instruments.h"

namespace art::instruments {

using audio::Filter;
using audio::Instrument;
using audio::Waveform;

Instrument kick() {
    // A sine dropping two octaves in 60 ms: the thump of a kick drum.
    return {.wave = Waveform::SINE,
            .envelope = {.attack = 0.001f, .decay = 0.24f, .sustain = 0.0f, .release = 0.02f},
            .gain = 0.9f,
            .sweep = -24,
            .sweepTime = 0.06f};
}

// A tuned body mixed with noise for the rattle; the high-pass filter at 400 Hz keeps it out of the
// kick's low range.
Instrument snare() {
    return {.wave = Waveform::TRIANGLE,
            .envelope = {.attack = 0.001f, .decay = 0.16f, .sustain = 0.0f, .release = 0.03f},
            .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 400},
            .gain = 0.42f,
            .noise = 0.75f,
            .sweep = -5,
            .sweepTime = 0.03f};
}

Instrument clap() {
    return {.wave = Waveform::NOISE,
            .envelope = {.attack = 0.002f, .decay = 0.13f, .sustain = 0.0f, .release = 0.03f},
            .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 1300, .resonance = 0.3f},
            .gain = 0.55f,
            .pan = -0.15f};
}

// Shares its side (pan 0.3) and nearly its filter with openHat(), so the two pass for one pair of
// cymbals; the decay, 0.04 s against 0.22 s, tells them apart.
Instrument closedHat() {
    return {.wave = Waveform::NOISE,
            .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.0f, .release = 0.02f},
            .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 7000},
            .gain = 0.2f,
            .pan = 0.3f};
}

Instrument openHat() {
    return {.wave = Waveform::NOISE,
            .envelope = {.attack = 0.002f, .decay = 0.22f, .sustain = 0.0f, .release = 0.05f},
            .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 6000},
            .gain = 0.14f,
            .pan = 0.3f};
}

// The slower attack, 10 ms where the other drums take 2 ms or less, softens the hit into a rustle.
Instrument shaker() {
    return {.wave = Waveform::NOISE,
            .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.0f, .release = 0.02f},
            .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 6500, .resonance = 0.2f},
            .gain = 0.3f,
            .pan = -0.35f};
}

Instrument crash() {
    return {.wave = Waveform::NOISE,
            .envelope = {.attack = 0.002f, .decay = 1.4f, .sustain = 0.0f, .release = 0.1f},
            .filter = {.kind = Filter::Kind::HIGH_PASS, .cutoff = 4500},
            .gain = 0.16f,
            .pan = -0.2f};
}

Instrument tom() {
    return {.wave = Waveform::SINE,
            .envelope = {.attack = 0.001f, .decay = 0.3f, .sustain = 0.0f, .release = 0.03f},
            .gain = 0.55f,
            .noise = 0.08f,
            .sweep = -7,
            .sweepTime = 0.12f};
}

// The pitch comes from the note but the filter stays at 1600 Hz, so notes far from it come out
// quieter.
Instrument woodblock() {
    return {.wave = Waveform::SINE,
            .envelope = {.attack = 0.0005f, .decay = 0.06f, .sustain = 0.0f, .release = 0.01f},
            .filter = {.kind = Filter::Kind::BAND_PASS, .cutoff = 1600, .resonance = 0.5f},
            .gain = 0.6f,
            .pan = 0.25f,
            .sweep = -2,
            .sweepTime = 0.02f};
}

audio::Track line(const Instrument& instrument, const std::vector<audio::Note>& notes, float gate,
                  double startBeat) {
    return {.instrument = instrument, .notes = notes, .repeat = false, .gate = gate, .startBeat = startBeat};
}

} // namespace art::instruments
