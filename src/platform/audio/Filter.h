#pragma once

#include <cstdint>

namespace audio {

// A filter on an instrument's voice. LOW_PASS and HIGH_PASS are gentle one-pole filters;
// RESONANT_LOW_PASS and BAND_PASS are a state-variable filter whose peak grows with `resonance`.
struct Filter {
    enum class Kind : uint8_t { NONE, LOW_PASS, HIGH_PASS, RESONANT_LOW_PASS, BAND_PASS };

    Kind kind = Kind::NONE;
    float cutoff = 2000.0f; // Hz
    float cutoffEnd = 0.0f; // Hz reached at the end of the voice (exponential sweep); 0 = no sweep
    float resonance = 0.0f; // 0..1, for the state-variable kinds
};

} // namespace audio
