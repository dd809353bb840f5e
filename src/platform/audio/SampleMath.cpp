/*
 * Finds peaks and converts float samples to 16 bits. With SSE2 both loops take eight samples at a
 * time and leave the remainder to scalar code; without it the scalar code does everything.
 */
#include "platform/audio/SampleMath.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace audio {

namespace {

float peakScalar(const float* s, std::size_t n) {
    float peak = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const float a = std::fabs(s[i]);
        if (a > peak) peak = a; // false for NaN
    }
    return peak;
}

int16_t quantiseOne(float v) {
    // Only NaN differs from itself. It must go before the clamp, which would let it through to
    // lrint.
    if (!(v == v)) return 0;
    v = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    return static_cast<int16_t>(std::lrint(v));
}

} // namespace

float peakOf(const float* s, std::size_t n) {
    std::size_t i = 0;
    float peak = 0.0f;
#if defined(__SSE2__)
    // Clearing the sign bit gives the absolute value of each lane.
    const __m128 absMask = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    __m128 m0 = _mm_setzero_ps(), m1 = _mm_setzero_ps();
    for (; i + 8 <= n; i += 8) {
        // maxps returns its second operand when either is NaN: keep the running maximum there.
        m0 = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(s + i), absMask), m0);
        m1 = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(s + i + 4), absMask), m1);
    }
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, _mm_max_ps(m0, m1));
    peak = std::max({lanes[0], lanes[1], lanes[2], lanes[3]});
#endif
    // i is where the vector loop stopped, so just the last n - i samples are scanned here.
    return std::max(peak, peakScalar(s + i, n - i));
}

void quantise(const float* in, int16_t* out, std::size_t n, float gain) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128 scale = _mm_set1_ps(gain * 32767.0f);
    const __m128 hi = _mm_set1_ps(32767.0f), lo = _mm_set1_ps(-32767.0f);
    for (; i + 8 <= n; i += 8) {
        __m128 a = _mm_mul_ps(_mm_loadu_ps(in + i), scale);
        __m128 b = _mm_mul_ps(_mm_loadu_ps(in + i + 4), scale);
        // NaN lanes are masked to 0 first; then clamp and round to nearest.
        a = _mm_and_ps(a, _mm_cmpord_ps(a, a));
        b = _mm_and_ps(b, _mm_cmpord_ps(b, b));
        // Clamping has to come before the conversion, because cvtps yields the most negative
        // integer for values out of range, which would turn a loud positive sample into a negative
        // one. The lower limit also keeps -32768 out of the result.
        a = _mm_min_ps(_mm_max_ps(a, lo), hi);
        b = _mm_min_ps(_mm_max_ps(b, lo), hi);
        const __m128i packed = _mm_packs_epi32(_mm_cvtps_epi32(a), _mm_cvtps_epi32(b));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), packed);
    }
#endif
    for (; i < n; ++i)
        out[i] = quantiseOne(in[i] * gain);
}

} // namespace audio
