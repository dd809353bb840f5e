#pragma once

#include <cstdint>

namespace audio {

// The oscillator shapes of the synthesiser. Every tonal shape starts at zero, so notes begin without
// a step; NOISE is white noise from a seeded generator and ignores the pitch.
enum class Waveform : uint8_t { SINE, SQUARE, SAW, TRIANGLE, NOISE };

} // namespace audio
