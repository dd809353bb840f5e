#pragma once

#include "platform/audio/Envelope.h"
#include "platform/audio/Filter.h"
#include "platform/audio/Waveform.h"

namespace audio {

// How one voice sounds: an oscillator with optional noise, pitch and amplitude modulation, a filter
// and an envelope. Plain data, meant to be written inline as designated initialisers.
struct Instrument {
    Waveform wave = Waveform::SINE;
    Envelope envelope{};
    Filter filter{};
    float gain = 0.5f;         // linear, before the sound's final normalisation
    float pan = 0.0f;          // -1 left .. 1 right
    float noise = 0.0f;        // 0..1: share of white noise mixed into the oscillator (snares, breath)
    float duty = 0.5f;         // square wave: share of the period spent high (0.05..0.95)
    float sweep = 0.0f;        // pitch change in semitones over sweepTime (kicks drop, risers climb)
    float sweepTime = 0.0f;    // seconds; 0 = over the whole voice
    float vibratoRate = 0.0f;  // Hz
    float vibratoDepth = 0.0f; // semitones
    float tremoloRate = 0.0f;  // Hz
    float tremoloDepth = 0.0f; // 0..1
    float detune = 0.0f;       // cents; above 0 plays two oscillators this far apart, for a fuller tone
};

} // namespace audio
