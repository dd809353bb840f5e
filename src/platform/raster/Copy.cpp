#include "platform/raster/Copy.h"

#include "platform/raster/Avx2Lanes.h"
#include "platform/raster/Pixel.h"
#include "platform/raster/Vectorize.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace raster {
namespace {

// The clipped copy: w x h pixels from (sx, sy) of the source to (dx, dy), alpha from (ax, ay).
struct Span {
    int sx, sy, dx, dy, ax, ay, w, h;
};

// Shrinks the window [lo, lo + len) of every axis offset so that each lies within its bitmap.
bool clip(const Bitmap& dest, const Bitmap& source, const IntRect& sourceRect, IntPoint destPoint,
          const Bitmap* alphaSource, IntPoint alphaPoint, Span& out) {
    if (sourceRect.isEmpty()) return false;
    // Work in 64 bits: the caller's rectangle and points may be anywhere.
    std::int64_t x0 = 0, y0 = 0, x1 = sourceRect.width, y1 = sourceRect.height;
    auto limit = [&](std::int64_t originX, std::int64_t originY, int width, int height) {
        x0 = std::max(x0, -originX);
        y0 = std::max(y0, -originY);
        x1 = std::min(x1, std::int64_t{width} - originX);
        y1 = std::min(y1, std::int64_t{height} - originY);
    };
    limit(sourceRect.x, sourceRect.y, source.width(), source.height());
    limit(destPoint.x, destPoint.y, dest.width(), dest.height());
    if (alphaSource) limit(alphaPoint.x, alphaPoint.y, alphaSource->width(), alphaSource->height());
    if (x1 <= x0 || y1 <= y0) return false;
    out = {int(sourceRect.x + x0), int(sourceRect.y + y0), int(destPoint.x + x0), int(destPoint.y + y0),
           int(alphaPoint.x + x0), int(alphaPoint.y + y0), int(x1 - x0),          int(y1 - y0)};
    return true;
}

// A copy of the w x h pixels at (x, y), for copies whose source is also the destination.
Bitmap extract(const Bitmap& from, int x, int y, int w, int h) {
    Bitmap part(w, h, from.transparent(), 0);
    for (int r = 0; r < h; ++r)
        std::memcpy(part.row(r), from.row(y + r) + x, std::size_t(w) * 4);
    return part;
}

// Source-over of one pixel, its alpha first multiplied by the alpha source's when there is one.
inline void blendPixel(std::uint32_t& d, std::uint32_t p, const std::uint32_t* alp) {
    const std::uint32_t a = alp ? pixel::div255(pixel::alpha(p) * pixel::alpha(*alp)) : pixel::alpha(p);
    if (a != 0) d = pixel::over(p, a, d);
}

#ifdef __SSE2__
// x / 255 rounded, in 16-bit lanes, for x <= 65025.
inline __m128i div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Four pixels laid over four opaque ones: each channel is a weighted mean, no division needed.
inline __m128i overOpaque(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF); // alpha in every lane
        return div255(_mm_add_epi16(_mm_mullo_epi16(s16, a), _mm_mullo_epi16(d16, _mm_sub_epi16(full, a))));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    return _mm_or_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(0xFF000000u)));
}
#endif

// Source-over of a row, with an optional alpha source. Sprites are mostly runs of opaque and of
// transparent pixels, and the frame buffer under them is opaque: four pixels at a time are copied,
// skipped or mixed without division, and only the rest goes pixel by pixel.
template <bool ALPHA>
void blendRow(std::uint32_t* dst, const std::uint32_t* src, const std::uint32_t* alp, int n) {
    int i = 0;
#ifdef __SSE2__
    const __m128i full = _mm_set1_epi32(255), colour = _mm_set1_epi32(0x00FFFFFF);
    for (; i + 4 <= n; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i sa = _mm_srli_epi32(s, 24);
        if constexpr (ALPHA) {
            // 32-bit lanes holding values below 256: the 16-bit products fit their low halves.
            const __m128i aa = _mm_srli_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(alp + i)), 24);
            sa = div255(_mm_mullo_epi16(sa, aa));
            s = _mm_or_si128(_mm_and_si128(s, colour), _mm_slli_epi32(sa, 24));
        }
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(sa, full));
        if (opaque == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), s);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(sa, _mm_setzero_si128())) == 0xFFFF) continue;
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(d, 24), full)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), overOpaque(s, d));
            continue;
        }
        for (int k = i; k < i + 4; ++k)
            blendPixel(dst[k], src[k], ALPHA ? alp + k : nullptr);
    }
#endif
    for (; i < n; ++i)
        blendPixel(dst[i], src[i], ALPHA ? alp + i : nullptr);
}

#ifdef RASTER_HAS_AVX2
RASTER_AVX2_BEGIN

// Four pixels' 16-bit channels laid over four opaque ones.
inline __m256i overOpaqueHalf(__m256i s16, __m256i d16) {
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s16, 0xFF), 0xFF);
    return avx2::div255x16(_mm256_add_epi16(_mm256_mullo_epi16(s16, a),
                                      _mm256_mullo_epi16(d16, _mm256_sub_epi16(_mm256_set1_epi16(255), a))));
}

// Eight pixels laid over eight opaque ones, as overOpaque does four.
inline __m256i overOpaque8(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lo = overOpaqueHalf(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero));
    const __m256i hi = overOpaqueHalf(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero));
    return _mm256_or_si256(_mm256_packus_epi16(lo, hi), _mm256_set1_epi32(int(0xFF000000u)));
}

// blendRow<false> eight pixels at a time, for processors with AVX2 (the same pixels); the last few
// pixels of a row through masks, as one more group of eight.
void blendRowAvx2(std::uint32_t* dst, const std::uint32_t* src, const std::uint32_t*, int n) {
    const __m256i full = _mm256_set1_epi32(255), all = _mm256_set1_epi32(-1);
    const __m256i lane = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int i = 0; i < n; i += 8) {
        const bool eight = n - i >= 8;
        const __m256i live = eight ? all : _mm256_cmpgt_epi32(_mm256_set1_epi32(n - i), lane);
        auto* to = reinterpret_cast<int*>(dst + i);
        const __m256i s = eight ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i))
                                : _mm256_maskload_epi32(reinterpret_cast<const int*>(src + i), live);
        const __m256i sa = _mm256_srli_epi32(s, 24);
        // Lanes not live count as transparent; where all others are opaque, they replace.
        const __m256i opaque = _mm256_cmpeq_epi32(sa, full);
        if (_mm256_testc_si256(opaque, live)) {
            eight ? _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), s) : _mm256_maskstore_epi32(to, live, s);
            continue;
        }
        if (_mm256_testz_si256(sa, all)) continue;
        const __m256i d = eight ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to)) : _mm256_maskload_epi32(to, live);
        const __m256i opaqueBelow = _mm256_or_si256(_mm256_cmpeq_epi32(_mm256_srli_epi32(d, 24), full),
                                                    _mm256_xor_si256(live, all));
        if (_mm256_movemask_epi8(opaqueBelow) == -1) {
            const __m256i laid = overOpaque8(s, d);
            eight ? _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), laid) : _mm256_maskstore_epi32(to, live, laid);
            continue;
        }
        for (int k = i; k < std::min(n, i + 8); ++k)
            blendPixel(dst[k], src[k], nullptr);
    }
}

RASTER_AVX2_END
#endif

using BlendRowFn = void (*)(std::uint32_t*, const std::uint32_t*, const std::uint32_t*, int);

BlendRowFn chooseBlendRow() {
#ifdef RASTER_HAS_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return blendRowAvx2;
#endif
    return blendRow<false>;
}

// Chosen once, when the program starts.
const BlendRowFn blendRowOver = chooseBlendRow();

void copyRows(Bitmap& dest, const Bitmap& source, const Bitmap* alphaSource, bool mergeAlpha, const Span& s) {
    const std::uint32_t force = dest.alphaForce();
    for (int r = 0; r < s.h; ++r) {
        const std::uint32_t* src = source.row(s.sy + r) + s.sx;
        std::uint32_t* dst = dest.row(s.dy + r) + s.dx;
        const std::uint32_t* alp = alphaSource ? alphaSource->row(s.ay + r) + s.ax : nullptr;
        if (!mergeAlpha && !alp) {
            if (force) {
                for (int i = 0; i < s.w; ++i)
                    dst[i] = src[i] | force;
            } else {
                std::memcpy(dst, src, std::size_t(s.w) * 4);
            }
        } else if (!mergeAlpha) {
            for (int i = 0; i < s.w; ++i) {
                const std::uint32_t a = pixel::div255(pixel::alpha(src[i]) * pixel::alpha(alp[i]));
                dst[i] = (src[i] & 0x00FFFFFFu) | (a << 24) | force;
            }
        } else {
            alp ? blendRow<true>(dst, src, alp, s.w) : blendRowOver(dst, src, nullptr, s.w);
        }
    }
}

} // namespace

void copyPixels(Bitmap& dest, const Bitmap& source, const IntRect& sourceRect, IntPoint destPoint,
                const Bitmap* alphaSource, IntPoint alphaPoint, bool mergeAlpha) {
    Span s;
    if (!clip(dest, source, sourceRect, destPoint, alphaSource, alphaPoint, s)) return;
    if (&source == &dest || alphaSource == &dest) {
        // Read everything before writing anything, so overlapping copies see the old pixels.
        const Bitmap src = extract(source, s.sx, s.sy, s.w, s.h);
        Bitmap alp;
        if (alphaSource) alp = extract(*alphaSource, s.ax, s.ay, s.w, s.h);
        copyRows(dest, src, alphaSource ? &alp : nullptr, mergeAlpha, {0, 0, s.dx, s.dy, 0, 0, s.w, s.h});
        return;
    }
    copyRows(dest, source, alphaSource, mergeAlpha, s);
}

} // namespace raster
