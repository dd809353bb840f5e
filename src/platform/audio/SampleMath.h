#pragma once

#include <cstddef>
#include <cstdint>

namespace audio {

// Bulk sample loops that the compiler will not vectorise on its own (float compares may trap under the
// default floating-point model), written with SSE2 where available.

// The largest magnitude among n samples (NaN ignored).
float peakOf(const float* samples, std::size_t n);

// out[i] = in[i] * gain as 16-bit PCM: full scale ±1 maps to ±32767, values beyond are clamped,
// rounding is to nearest, NaN becomes 0.
void quantise(const float* in, int16_t* out, std::size_t n, float gain);

} // namespace audio
