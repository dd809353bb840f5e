#pragma once

#include <array>

namespace audio {

// One step of a track: a rest, a note or a chord of up to MAX_CHORD notes, held for `beats` beats.
// Pitches are MIDI note numbers (60 = middle C, 69 = A4 at 440 Hz; fractions allowed).
struct Note {
    static constexpr int MAX_CHORD = 4;

    std::array<float, MAX_CHORD> pitches{};
    int count = 0; // 0 = rest
    double beats = 1.0;
    float velocity = 1.0f;

    static Note tone(float pitch, double beats, float velocity = 1.0f) {
        Note n;
        n.pitches[0] = pitch;
        n.count = 1;
        n.beats = beats;
        n.velocity = velocity;
        return n;
    }
    static Note rest(double beats) {
        Note n;
        n.beats = beats;
        return n;
    }
};

} // namespace audio
