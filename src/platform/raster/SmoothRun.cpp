#include "platform/raster/SmoothRun.h"

#include "platform/raster/Avx2Lanes.h"
#include "platform/raster/Bilinear.h"
#include "platform/raster/Pixel.h"
#include "platform/raster/Vectorize.h"

#include <algorithm>
#include <cstring>

namespace raster::smooth {
namespace {

constexpr std::int64_t ONE = std::int64_t{1} << 32;

// The exact form, from the straight source, for a pixel below that is not opaque.
std::uint32_t layExact(const Row& row, std::int64_t u, std::int64_t v, std::uint32_t below) {
    const std::uint32_t s = bilinear::sample(row.source, u - ONE, v - ONE);
    return pixel::over(s, s >> 24, below);
}

} // namespace

std::uint32_t sample(std::uint32_t q00, std::uint32_t q10, std::uint32_t q01, std::uint32_t q11, std::uint32_t fx,
                     std::uint32_t fy) {
    // Along x in 1/128 steps, along y in 1/256 steps.
    const std::uint32_t fx7 = fx >> 1, gx7 = 128 - fx7, gy = 256 - fy;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        auto c = [shift](std::uint32_t p) { return p >> shift & 0xFF; };
        const std::uint32_t top = (c(q00) * gx7 + c(q10) * fx7 + 64) >> 7;
        const std::uint32_t bottom = (c(q01) * gx7 + c(q11) * fx7 + 64) >> 7;
        out |= ((top * gy + bottom * fy + 128) >> 8) << shift;
    }
    return out;
}

std::uint32_t overOpaque(std::uint32_t s, std::uint32_t below) {
    const std::uint32_t keep = 255 - (s >> 24);
    auto mix = [&](int shift) { return (s >> shift & 0xFF) + pixel::div255((below >> shift & 0xFF) * keep); };
    return pixel::pack(255, mix(16), mix(8), mix(0));
}

void layRowPlain(std::uint32_t* out, const Row& row) {
    const std::uint32_t* taps = row.framed.pixels;
    const int stride = row.framed.width;
    std::int64_t u = row.u, v = row.v;
    for (int k = 0; k < row.n; ++k, u += row.du, v += row.dv) {
        const std::uint32_t below = out[k];
        if (below >> 24 != 255) {
            out[k] = layExact(row, u, v, below);
            continue;
        }
        const std::uint32_t* p = taps + std::ptrdiff_t(v >> 32) * stride + std::ptrdiff_t(u >> 32);
        const std::uint32_t s = sample(p[0], p[1], p[stride], p[stride + 1], std::uint32_t(u >> 24) & 0xFF,
                                       std::uint32_t(v >> 24) & 0xFF);
        if (s >> 24) out[k] = overOpaque(s, below);
    }
}

namespace {

#ifdef RASTER_HAS_AVX2

// Everything down to chooseLay is built for AVX2 and only called where the processor has it.
RASTER_AVX2_BEGIN

// Four pixels' taps, each with its right-hand neighbour in one 64-bit lane, interpolated along x:
// the 16-bit channels of the four pixels (in lane order). `weights` holds each pixel's (-fx7, fx7)
// in every byte pair of its lane: q00 (128 - fx7) + q10 fx7 = 128 q00 + (q10 - q00) fx7.
inline __m256i alongX(__m256i pairs, __m256i weights) {
    const __m256i interleaved = _mm256_shuffle_epi8(
        pairs, _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6, 3, 7, 8, 12,
                                9, 13, 10, 14, 11, 15));
    const __m256i left = _mm256_shuffle_epi8(
        pairs, _mm256_setr_epi8(0, -1, 1, -1, 2, -1, 3, -1, 8, -1, 9, -1, 10, -1, 11, -1, 0, -1, 1, -1, 2, -1, 3, -1,
                                8, -1, 9, -1, 10, -1, 11, -1));
    const __m256i sum = _mm256_add_epi16(_mm256_slli_epi16(left, 7), _mm256_maddubs_epi16(interleaved, weights));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(64)), 7);
}

// 32-bit lanes a, b, c, d (of one 128-bit half each) spread over 16-bit lanes: a four times, b four
// times; the pixels of the Lo (0..3) or Hi (4..7) vectors of pairs.
inline __m256i spread(__m256i w, __m256i pick) {
    return _mm256_shuffle_epi8(_mm256_permutevar8x32_epi32(w, pick),
                               _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0,
                                                1, 4, 5, 4, 5, 4, 5, 4, 5));
}

// Four pixels (of the pairs `top` and `bottom`) interpolated along x, then along y: their 16-bit
// channels. xw holds (-fx7, fx7) per pixel, gy and fy the y weights; `pick` chooses the four.
inline __m256i sample4(__m256i top, __m256i bottom, __m256i xw, __m256i gy, __m256i fy, __m256i pick) {
    const __m256i w = spread(xw, pick);
    const __m256i t = alongX(top, w), b = alongX(bottom, w);
    const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(t, spread(gy, pick)), _mm256_mullo_epi16(b, spread(fy, pick)));
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(128)), 8);
}

// sample() of eight pixels from their pairs of taps (Lo: pixels 0 to 3, Hi: 4 to 7), in order.
inline __m256i sample8(__m256i topLo, __m256i topHi, __m256i botLo, __m256i botHi, __m256i fx, __m256i fy) {
    const __m256i fx7 = _mm256_srli_epi32(fx, 1);
    // (-fx7, fx7) as the two bytes of a 16-bit lane.
    const __m256i xw = _mm256_or_si256(_mm256_slli_epi32(fx7, 8),
                                       _mm256_and_si256(_mm256_sub_epi32(_mm256_setzero_si256(), fx7),
                                                        _mm256_set1_epi32(0xFF)));
    const __m256i gy = _mm256_sub_epi32(_mm256_set1_epi32(256), fy);
    const __m256i lo = sample4(topLo, botLo, xw, gy, fy, _mm256_setr_epi32(0, 1, 0, 1, 2, 3, 2, 3));
    const __m256i hi = sample4(topHi, botHi, xw, gy, fy, _mm256_setr_epi32(4, 5, 4, 5, 6, 7, 6, 7));
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8); // pixels 0, 1, 4, 5, 2, 3, 6, 7 back in order
}

// Four samples' 16-bit channels (premultiplied) laid over four opaque pixels'.
inline __m256i overOpaqueHalf(__m256i s16, __m256i d16) {
    const __m256i keep =
        _mm256_sub_epi16(_mm256_set1_epi16(255), _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF));
    return _mm256_add_epi16(s16, avx2::div255x16(_mm256_mullo_epi16(d16, keep)));
}

// overOpaque() of eight samples over eight pixels.
inline __m256i overOpaque8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = overOpaqueHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = overOpaqueHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    return _mm256_or_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(int(0xFF000000u)));
}

// The odd (high) and even (low) 32-bit halves of two vectors of four 64-bit lanes, in order.
inline __m256i highs(__m256i a, __m256i b) {
    return _mm256_permutevar8x32_epi32(
        _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), 0xDD)),
        _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
}
inline __m256i lows(__m256i a, __m256i b) {
    return _mm256_permutevar8x32_epi32(
        _mm256_castps_si256(_mm256_shuffle_ps(_mm256_castsi256_ps(a), _mm256_castsi256_ps(b), 0x88)),
        _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
}

// start + k step for k = 0..3, in 64-bit lanes.
inline __m256i positions(std::int64_t start, std::int64_t step) {
    return _mm256_add_epi64(_mm256_set1_epi64x(start), _mm256_setr_epi64x(0, step, 2 * step, 3 * step));
}

// Two taps, each with its right-hand neighbour, in one 128-bit register: one read into each half.
inline __m128i pairsAt(const std::uint32_t* first, const std::uint32_t* second) {
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first))),
                                         reinterpret_cast<const double*>(second)));
}

void layRowAvx2(std::uint32_t* out, const Row& row) {
    const std::uint32_t* taps = row.framed.pixels;
    const int stride = row.framed.width;
    __m256i ulo = positions(row.u, row.du), uhi = positions(row.u + 4 * row.du, row.du);
    __m256i vlo = positions(row.v, row.dv), vhi = positions(row.v + 4 * row.dv, row.dv);
    const __m256i du8 = _mm256_set1_epi64x(8 * row.du), dv8 = _mm256_set1_epi64x(8 * row.dv);
    const __m256i all = _mm256_set1_epi32(-1), full = _mm256_set1_epi32(255);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i stride8 = _mm256_set1_epi32(stride);
    for (int k = 0; k < row.n; k += 8) {
        const int left = row.n - k;
        const bool eight = left >= 8;
        const __m256i live = eight ? all : _mm256_cmpgt_epi32(_mm256_set1_epi32(left), lane);
        const __m256i sx = highs(ulo, uhi), sy = highs(vlo, vhi);
        const __m256i fx = _mm256_srli_epi32(lows(ulo, uhi), 24), fy = _mm256_srli_epi32(lows(vlo, vhi), 24);
        ulo = _mm256_add_epi64(ulo, du8), uhi = _mm256_add_epi64(uhi, du8);
        vlo = _mm256_add_epi64(vlo, dv8), vhi = _mm256_add_epi64(vhi, dv8);
        // Each tap with its right-hand neighbour in one 64-bit read (lanes not live read the frame's
        // transparent corner); two reads fill a 128-bit half.
        alignas(32) std::int32_t at[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(at),
                           _mm256_and_si256(_mm256_add_epi32(_mm256_mullo_epi32(sy, stride8), sx), live));
        const std::uint32_t* next = taps + stride;
        const __m256i topLo = _mm256_setr_m128i(pairsAt(taps + at[0], taps + at[1]), pairsAt(taps + at[2], taps + at[3]));
        const __m256i topHi = _mm256_setr_m128i(pairsAt(taps + at[4], taps + at[5]), pairsAt(taps + at[6], taps + at[7]));
        const __m256i botLo = _mm256_setr_m128i(pairsAt(next + at[0], next + at[1]), pairsAt(next + at[2], next + at[3]));
        const __m256i botHi = _mm256_setr_m128i(pairsAt(next + at[4], next + at[5]), pairsAt(next + at[6], next + at[7]));
        // Transparent taps all round: nothing to lay on, whatever lies below (lanes not live read
        // the frame's transparent corner).
        const __m256i alphas = _mm256_set1_epi32(int(0xFF000000u));
        const __m256i anyOf = _mm256_or_si256(_mm256_or_si256(topLo, topHi), _mm256_or_si256(botLo, botHi));
        if (_mm256_testz_si256(anyOf, alphas)) continue;
        std::uint32_t* to = out + k;
        const __m256i s = sample8(topLo, topHi, botLo, botHi, fx, fy);
        // Opaque taps all round: the samples are opaque and replace what lies below.
        const __m256i allOf = _mm256_and_si256(_mm256_and_si256(topLo, topHi), _mm256_and_si256(botLo, botHi));
        if (eight && _mm256_testc_si256(allOf, alphas)) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), s);
            continue;
        }
        const __m256i d = eight ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to))
                                : _mm256_maskload_epi32(reinterpret_cast<const int*>(to), live);
        const __m256i opaqueBelow = _mm256_cmpeq_epi32(_mm256_srli_epi32(d, 24), full);
        const __m256i laid = overOpaque8(s, d);
        const int below = _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_or_si256(opaqueBelow, _mm256_xor_si256(live, all))));
        if (below == 0xFF) {
            if (eight)
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), laid);
            else
                _mm256_maskstore_epi32(reinterpret_cast<int*>(to), live, laid);
            continue;
        }
        // Some pixels below are not opaque: those take the exact form.
        _mm256_maskstore_epi32(reinterpret_cast<int*>(to), _mm256_and_si256(live, opaqueBelow), laid);
        const std::int64_t u0 = row.u + std::int64_t(k) * row.du, v0 = row.v + std::int64_t(k) * row.dv;
        for (int j = 0; j < std::min(left, 8); ++j)
            if (!(below >> j & 1)) to[j] = layExact(row, u0 + j * row.du, v0 + j * row.dv, to[j]);
    }
}

RASTER_AVX2_END

using LayFn = void (*)(std::uint32_t*, const Row&);

LayFn chooseLay() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? layRowAvx2 : layRowPlain;
}

#else

using LayFn = void (*)(std::uint32_t*, const Row&);

LayFn chooseLay() {
    return layRowPlain;
}

#endif

// Chosen once, when the program starts.
const LayFn layFn = chooseLay();

} // namespace

void layRow(std::uint32_t* out, const Row& row) {
    if (row.n > 0) layFn(out, row);
}

} // namespace raster::smooth
