#include "platform/raster/BoxBlur.h"

#include "platform/raster/Vectorize.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace raster::detail {
namespace {

// Largest box width accepted; wider boxes are clamped.
constexpr double MAX_AMOUNT = 255;
// Up to this divisor, (sum + divisor / 2) * reciprocal >> 16 keeps every uniform area exactly as
// it was; wider plain boxes divide exactly instead.
constexpr std::uint32_t NARROW_DIVISOR = 128;

// Window sums are at most 255 x divisor <= 65535, so 16-bit arithmetic is exact.
struct Divide {
    std::uint32_t divisor, bias, reciprocal;
    bool narrow;
    explicit Divide(const BoxKernel& k)
        : divisor(k.divisor), bias(k.divisor / 2), reciprocal((65536 + k.divisor - 1) / k.divisor),
          narrow(k.divisor <= NARROW_DIVISOR) {}
    std::uint8_t operator()(std::uint32_t t) const {
        t += bias;
        return std::uint8_t(narrow ? (t * reciprocal) >> 16 : t / divisor);
    }
};

// p[j + c] = p[j] + in[j]: running sums per channel, wrapping at 16 bits (the window sums taken
// as differences stay exact, being below 65536).
void prefixSums(const std::uint8_t* in, std::uint16_t* p, int n, int c) {
    std::fill_n(p, c, std::uint16_t{0});
    int i = 0;
#ifdef __SSE2__
    if (c == 4) {
        // Four pixels per step. Within each half [a, b] becomes [a, a + b]; the upper half also gets
        // the lower half's total, and only the final add of the running sum s is on the chain.
        const __m128i zero = _mm_setzero_si128();
        __m128i s = zero;
        for (; i + 4 <= n; i += 4) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * i));
            __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
            lo = _mm_add_epi16(lo, _mm_slli_si128(lo, 8));
            hi = _mm_add_epi16(_mm_add_epi16(hi, _mm_slli_si128(hi, 8)), _mm_unpackhi_epi64(lo, lo));
            lo = _mm_add_epi16(lo, s);
            hi = _mm_add_epi16(hi, s);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4 * (i + 1)), lo);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 4 * (i + 3)), hi);
            s = _mm_unpackhi_epi64(hi, hi);
        }
    } else if (c == 2) {
        // Eight pixels per step, four in each half: [a, b, c, d] becomes [a, a + b, a + b + c, ...]
        // in two shifts; the upper half also gets the lower half's total.
        const __m128i zero = _mm_setzero_si128();
        __m128i s = zero;
        for (; i + 8 <= n; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 2 * i));
            __m128i lo = _mm_unpacklo_epi8(v, zero), hi = _mm_unpackhi_epi8(v, zero);
            lo = _mm_add_epi16(lo, _mm_slli_si128(lo, 4));
            lo = _mm_add_epi16(lo, _mm_slli_si128(lo, 8));
            hi = _mm_add_epi16(hi, _mm_slli_si128(hi, 4));
            hi = _mm_add_epi16(_mm_add_epi16(hi, _mm_slli_si128(hi, 8)), _mm_shuffle_epi32(lo, 0xFF));
            lo = _mm_add_epi16(lo, s);
            hi = _mm_add_epi16(hi, s);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * (i + 1)), lo);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 2 * (i + 5)), hi);
            s = _mm_shuffle_epi32(hi, 0xFF);
        }
    }
#endif
    for (int j = i * c; j < n * c; ++j)
        p[j + c] = std::uint16_t(p[j] + in[j]);
}

// The values from..to of a row whose taps all lie in `in`, written to out[0] onwards; hiOff, loOff
// and edgeOff are in values.
template <bool PLAIN>
RASTER_VECTOR_CLONES void rowInterior(std::uint8_t* out, const std::uint8_t* in, const std::uint16_t* p,
                                      int from, int to, int hiOff, int loOff, int edgeOff,
                                      std::uint16_t inner, std::uint16_t edge, std::uint16_t bias,
                                      std::uint16_t reciprocal) {
    for (int j = from; j < to; ++j) {
        std::uint16_t t = std::uint16_t(p[j + hiOff] - p[j - loOff]);
        if constexpr (!PLAIN) t = std::uint16_t(inner * t + edge * (in[j - edgeOff] + in[j + edgeOff]));
        out[j - from] = std::uint8_t((std::uint32_t(std::uint16_t(t + bias)) * reciprocal) >> 16);
    }
}

// One pass along a row of n pixels of c values. `padded` holds (n + 2 radius) c values and `p`
// that many prefix sums and c + 8 more.
void rowPass(const std::uint8_t* in, std::uint8_t* out, int n, int c, const BoxKernel& k, std::uint16_t* p,
             std::uint8_t* padded) {
    const int R = k.radius;
    const bool plain = k.isPlain();
    // The summed taps of pixel i are [i - lo, i + hi).
    const int lo = plain ? R : R - 1, hi = plain ? R + 1 : R;
    const Divide div(k);
    if (div.narrow) {
        // The row between R zero pixels on each side, so that every pixel takes the vector loop.
        const std::size_t edge = std::size_t(R) * std::size_t(c), values = std::size_t(n) * std::size_t(c);
        std::memset(padded, 0, edge);
        std::memcpy(padded + edge, in, values);
        std::memset(padded + edge + values, 0, edge);
        prefixSums(padded, p, n + 2 * R, c);
        const auto b = std::uint16_t(div.bias), m = std::uint16_t(div.reciprocal);
        const int from = R * c, to = (n + R) * c;
        if (plain) {
            rowInterior<true>(out, padded, p, from, to, hi * c, lo * c, R * c, 1, 1, b, m);
        } else {
            rowInterior<false>(out, padded, p, from, to, hi * c, lo * c, R * c, std::uint16_t(k.inner),
                               std::uint16_t(k.edge), b, m);
        }
        return;
    }
    prefixSums(in, p, n, c);
    for (int i = 0; i < n; ++i) {
        const int a = std::clamp(i - lo, 0, n), e = std::clamp(i + hi, 0, n);
        for (int ch = 0; ch < c; ++ch) {
            std::uint32_t t = std::uint16_t(p[e * c + ch] - p[a * c + ch]);
            if (!plain) {
                const std::uint32_t l = i - R >= 0 ? in[(i - R) * c + ch] : 0;
                const std::uint32_t r = i + R < n ? in[(i + R) * c + ch] : 0;
                t = k.inner * t + k.edge * (l + r);
            }
            out[i * c + ch] = div(t);
        }
    }
}

// One row of a column pass: S += add - sub, then out = divide(inner S + edge (lo + hi)).
template <bool PLAIN>
RASTER_VECTOR_CLONES void columnRow(std::uint8_t* out, std::uint16_t* sums, const std::uint8_t* lo,
                                    const std::uint8_t* hi, const std::uint8_t* add, const std::uint8_t* sub,
                                    int n, std::uint16_t inner, std::uint16_t edge, std::uint16_t bias,
                                    std::uint16_t reciprocal) {
    for (int j = 0; j < n; ++j) {
        std::uint16_t t = std::uint16_t(sums[j] + add[j] - sub[j]);
        sums[j] = t;
        if constexpr (!PLAIN) t = std::uint16_t(inner * t + edge * (lo[j] + hi[j]));
        out[j] = std::uint8_t((std::uint32_t(std::uint16_t(t + bias)) * reciprocal) >> 16);
    }
}

void columnRowWide(std::uint8_t* out, std::uint16_t* sums, const std::uint8_t* add, const std::uint8_t* sub,
                   int n, const Divide& div) {
    for (int j = 0; j < n; ++j) {
        sums[j] = std::uint16_t(sums[j] + add[j] - sub[j]);
        out[j] = div(sums[j]);
    }
}

} // namespace

BoxKernel BoxKernel::make(double amount) {
    if (!(amount > 1)) return {}; // also NaN
    amount = std::min(amount, MAX_AMOUNT);
    const double half = (amount - 1) / 2;
    BoxKernel k;
    k.radius = int(std::ceil(half));
    const double frac = half - (k.radius - 1); // weight of the edge taps, in (0, 1]
    if (frac < 0.999) {
        // Edge weight in 1/8, 1/4 or 1/2 steps: the finest that keeps the divisor narrow.
        for (std::uint32_t w : {8u, 4u, 2u, 1u}) {
            k.inner = w;
            k.edge = std::uint32_t(std::lround(frac * w));
            if (w * std::uint32_t(2 * k.radius + 1) <= NARROW_DIVISOR) break;
        }
        if (k.edge == 0) { // rounds away: a plain box one tap narrower
            --k.radius;
            k.edge = k.inner;
        }
        while (k.inner % 2 == 0 && k.edge % 2 == 0)
            k.inner /= 2, k.edge /= 2; // smallest divisor
    }
    if (k.radius == 0) return {};
    k.divisor = k.inner * std::uint32_t(2 * k.radius - 1) + 2 * k.edge;
    return k;
}

int boxReach(double amount, int quality) {
    return BoxKernel::make(amount).radius * std::clamp(quality, 0, 15);
}

const std::uint8_t* BlurPipeline::rowOf(int stage, int y) const {
    if (y < 0 || y >= rows_) return zero_.data();
    const auto* ring = reinterpret_cast<const std::uint8_t*>(stages_[std::size_t(stage)].ring.data());
    return ring + std::size_t(y % capacity_) * std::size_t(cols_);
}

void BlurPipeline::ensure(int stage, int y) {
    y = std::min(y, rows_ - 1);
    while (stages_[std::size_t(stage)].produced <= y)
        produce(stage, stages_[std::size_t(stage)].produced++);
}

void BlurPipeline::produce(int stage, int y) {
    auto* out = const_cast<std::uint8_t*>(rowOf(stage, y));
    if (stage == 0) {
        load_(loadContext_, y, out);
        // Ping-pong with the scratch row; an odd count ends there.
        std::uint8_t* from = out;
        std::uint8_t* to = scratch_.data();
        for (int pass = 0; pass < rowPasses_; ++pass) {
            rowPass(from, to, cols_ / channels_, channels_, kx_, prefix_.data(), padded_.data());
            std::swap(from, to);
        }
        if (from != out) std::memcpy(out, from, std::size_t(cols_));
        return;
    }
    const int R = ky_.radius;
    const bool plain = ky_.isPlain();
    const int reach = plain ? R : R - 1; // summed taps y - reach .. y + reach
    ensure(stage - 1, y + R);
    std::uint16_t* sums = stages_[std::size_t(stage)].sums.data();
    const std::uint8_t* add = rowOf(stage - 1, y + reach);
    const std::uint8_t* sub = rowOf(stage - 1, y - reach - 1);
    if (y == 0) {
        // Start the window: every summed tap but the last, which the step below adds.
        std::fill_n(sums, cols_, std::uint16_t{0});
        for (int r = 0; r < std::min(reach, rows_); ++r) {
            const std::uint8_t* src = rowOf(stage - 1, r);
            for (int j = 0; j < cols_; ++j)
                sums[j] = std::uint16_t(sums[j] + src[j]);
        }
    }
    const Divide div(ky_);
    if (!div.narrow) {
        columnRowWide(out, sums, add, sub, cols_, div);
    } else if (plain) {
        columnRow<true>(out, sums, nullptr, nullptr, add, sub, cols_, 1, 1, std::uint16_t(div.bias),
                        std::uint16_t(div.reciprocal));
    } else {
        columnRow<false>(out, sums, rowOf(stage - 1, y - R), rowOf(stage - 1, y + R), add, sub, cols_,
                         std::uint16_t(ky_.inner), std::uint16_t(ky_.edge), std::uint16_t(div.bias),
                         std::uint16_t(div.reciprocal));
    }
}

void BlurPipeline::runRows(int rows, int cols, int channels, const BoxKernel& kx, const BoxKernel& ky,
                           int passes, RowFn load, void* loadContext, RowFn store, void* storeContext) {
    if (rows <= 0 || cols <= 0 || channels <= 0) return;
    rows_ = rows, cols_ = cols, channels_ = channels, kx_ = kx, ky_ = ky;
    rowPasses_ = kx.isIdentity() ? 0 : std::max(passes, 0);
    columnPasses_ = ky.isIdentity() ? 0 : std::max(passes, 0);
    load_ = load, loadContext_ = loadContext;
    // A column pass needs rows y - R - 1 .. y + R of the stage before it.
    capacity_ = std::min(rows, 2 * ky.radius + 2);
    const std::size_t c = std::size_t(cols);
    if (stages_.size() < std::size_t(columnPasses_ + 1)) stages_.resize(std::size_t(columnPasses_ + 1));
    for (int s = 0; s <= columnPasses_; ++s) {
        Stage& st = stages_[std::size_t(s)];
        const std::size_t words = (c * std::size_t(capacity_) + 3) / 4;
        if (st.ring.size() < words) st.ring.resize(words);
        if (st.sums.size() < c) st.sums.resize(c);
        st.produced = 0;
    }
    if (scratch_.size() < c) scratch_.resize(c), zero_.assign(c, 0);
    const std::size_t padded = c + 2 * std::size_t(kx.radius) * std::size_t(channels);
    if (padded_.size() < padded) padded_.resize(padded);
    if (prefix_.size() < padded + std::size_t(channels) + 8)
        prefix_.resize(padded + std::size_t(channels) + 8);
    for (int y = 0; y < rows; ++y) {
        ensure(columnPasses_, y);
        store(storeContext, y, const_cast<std::uint8_t*>(rowOf(columnPasses_, y)));
    }
}

BlurPipeline& threadPipeline() {
    thread_local BlurPipeline pipeline;
    return pipeline;
}

} // namespace raster::detail
