#include "platform/raster/BoxBlur.h"

#include <algorithm>
#include <cmath>

namespace raster::detail {
namespace {

// Largest box width accepted; wider boxes are clamped.
constexpr double MAX_AMOUNT = 255;
// Up to this divisor the sums fit 16 bits and (sum + divisor / 2) * reciprocal >> 16 keeps every
// uniform area exactly as it was.
constexpr std::uint32_t NARROW_DIVISOR = 128;

// out = (inner * S + edge * (lo + hi) + divisor / 2) / divisor, with S the sum of the inner taps,
// then S slides on by one row: S += add - sub. 16-bit lanes, so the loop vectorises widely.
__attribute__((target_clones("avx2", "default"))) void passRowNarrow(
    std::uint16_t* out, std::uint16_t* sums, const std::uint16_t* lo, const std::uint16_t* hi,
    const std::uint16_t* add, const std::uint16_t* sub, int cols, std::uint16_t inner, std::uint16_t edge,
    std::uint16_t bias, std::uint16_t reciprocal) {
    for (int j = 0; j < cols; ++j) {
        const std::uint16_t t = std::uint16_t(inner * sums[j] + edge * (lo[j] + hi[j]) + bias);
        out[j] = std::uint16_t((std::uint32_t(t) * reciprocal) >> 16);
        sums[j] = std::uint16_t(sums[j] + add[j] - sub[j]);
    }
}

// The same for a plain box (every tap weight 1, the edge taps being part of the sum).
__attribute__((target_clones("avx2", "default"))) void passRowPlainNarrow(
    std::uint16_t* out, std::uint16_t* sums, const std::uint16_t* add, const std::uint16_t* sub, int cols,
    std::uint16_t bias, std::uint16_t reciprocal) {
    for (int j = 0; j < cols; ++j) {
        out[j] = std::uint16_t((std::uint32_t(std::uint16_t(sums[j] + bias)) * reciprocal) >> 16);
        sums[j] = std::uint16_t(sums[j] + add[j] - sub[j]);
    }
}

// Wide boxes: 32-bit sums and an exact division.
void passRowWide(std::uint16_t* out, std::uint32_t* sums, const std::uint16_t* lo, const std::uint16_t* hi,
                 const std::uint16_t* add, const std::uint16_t* sub, int cols, std::uint32_t inner,
                 std::uint32_t edge, std::uint32_t divisor) {
    for (int j = 0; j < cols; ++j) {
        const std::uint32_t t = inner * sums[j] + edge * (std::uint32_t(lo[j]) + hi[j]) + divisor / 2;
        out[j] = std::uint16_t(t / divisor);
        sums[j] = sums[j] + add[j] - sub[j];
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
    if (frac >= 0.999) {
        k.inner = k.edge = 1;
    } else {
        // Edge weight in 1/8, 1/4 or 1/2 steps: the finest that keeps the divisor narrow.
        for (std::uint32_t w : {8u, 4u, 2u, 1u}) {
            k.inner = w;
            k.edge = std::uint32_t(std::lround(frac * w));
            if (w * (2 * k.radius + 1) <= NARROW_DIVISOR) break;
        }
        if (k.edge == 0) { // rounds away: a plain box one tap narrower
            --k.radius;
            k.edge = k.inner;
        }
        if (k.edge == k.inner) k.inner = k.edge = 1;
    }
    if (k.radius == 0) return {};
    k.divisor = k.inner * (2 * k.radius - 1) + 2 * k.edge;
    return k;
}

int boxReach(double amount, int quality) { return BoxKernel::make(amount).radius * std::clamp(quality, 0, 15); }

void BlurPlanes::reserve(int rows, int cols) {
    const std::size_t n = std::size_t(rows) * std::size_t(cols);
    if (a_.size() < n) a_.resize(n), b_.resize(n);
    if (zero_.size() < std::size_t(cols)) zero_.assign(std::size_t(cols), 0), sums_.resize(std::size_t(cols)), sums16_.resize(std::size_t(cols));
}

std::uint16_t* BlurPlanes::blurDown(std::uint16_t* data, int rows, int cols, const BoxKernel& k, int passes) {
    if (k.isIdentity() || rows <= 0 || cols <= 0) return data;
    const std::size_t stride = std::size_t(cols);
    std::uint16_t* in = data;
    std::uint16_t* out = data == a_.data() ? b_.data() : a_.data();
    const std::uint16_t* zero = zero_.data();
    auto rowAt = [&](const std::uint16_t* plane, long r) -> const std::uint16_t* {
        return r < 0 || r >= rows ? zero : plane + std::size_t(r) * stride;
    };
    const bool plain = k.inner == 1 && k.edge == 1;
    const bool narrow = k.divisor <= NARROW_DIVISOR;
    const std::uint16_t bias = std::uint16_t(k.divisor / 2);
    const std::uint16_t reciprocal = std::uint16_t((65536 + k.divisor - 1) / k.divisor);
    const int R = k.radius;
    // Plain boxes sum taps -R..R; the others sum the inner taps -(R-1)..R-1.
    const int reach = plain ? R : R - 1;
    for (int pass = 0; pass < passes; ++pass) {
        std::uint32_t* sums32 = sums_.data();
        std::uint16_t* sums16 = sums16_.data();
        std::fill_n(sums32, cols, 0u);
        std::fill_n(sums16, cols, std::uint16_t{0});
        for (int r = -reach; r <= reach; ++r) {
            const std::uint16_t* src = rowAt(in, r);
            if (src == zero) continue;
            if (narrow) {
                for (int j = 0; j < cols; ++j) sums16[j] = std::uint16_t(sums16[j] + src[j]);
            } else {
                for (int j = 0; j < cols; ++j) sums32[j] += src[j];
            }
        }
        for (long y = 0; y < rows; ++y) {
            std::uint16_t* dst = out + std::size_t(y) * stride;
            const std::uint16_t* add = rowAt(in, y + reach + 1);
            const std::uint16_t* sub = rowAt(in, y - reach);
            if (narrow && plain) {
                passRowPlainNarrow(dst, sums16, add, sub, cols, bias, reciprocal);
            } else if (narrow) {
                passRowNarrow(dst, sums16, rowAt(in, y - R), rowAt(in, y + R), add, sub, cols,
                              std::uint16_t(k.inner), std::uint16_t(k.edge), bias, reciprocal);
            } else {
                passRowWide(dst, sums32, rowAt(in, y - R), rowAt(in, y + R), add, sub, cols, k.inner, k.edge,
                            k.divisor);
            }
        }
        std::swap(in, out);
    }
    return in;
}

BlurPlanes& threadPlanes() {
    thread_local BlurPlanes planes;
    return planes;
}

} // namespace raster::detail
