#include "platform/raster/Draw.h"

#include "platform/raster/Bilinear.h"
#include "platform/raster/Copy.h"
#include "platform/raster/Pixel.h"
#include "platform/raster/Vectorize.h"
#include "platform/raster/SmoothRun.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace raster {
namespace {

using pixel::alpha;
using pixel::blue;
using pixel::div255;
using pixel::green;
using pixel::pack;
using pixel::red;

constexpr double ONE = 4294967296.0; // 32.32 fixed point
constexpr std::int64_t HALF = std::int64_t{1} << 31;

// Each colour channel multiplied by alpha / 255, rounded (what premultiplyRow gives, in one pass).
RASTER_VECTOR_CLONES void premultiplyInto(const std::uint32_t* in, std::uint32_t* out, int n) {
    for (int i = 0; i < n; ++i) {
        const std::uint32_t p = in[i], a = p >> 24;
        out[i] = a << 24 | div255((p >> 16 & 0xFF) * a) << 16 | div255((p >> 8 & 0xFF) * a) << 8 |
                 div255((p & 0xFF) * a);
    }
}

// The source premultiplied, in a transparent frame one pixel wide, in a buffer of this thread
// that only grows (the render pass draws many sizes of frames and allocates nothing).
smooth::Framed framedPremultiplied(const Bitmap& src) {
    thread_local std::vector<std::uint32_t> buffer;
    const int w = src.width() + 2, h = src.height() + 2;
    const std::size_t size = std::size_t(w) * std::size_t(h);
    if (buffer.size() < size) buffer.resize(size);
    std::uint32_t* data = buffer.data();
    std::fill_n(data, w, 0u);
    std::fill_n(data + std::size_t(h - 1) * std::size_t(w), w, 0u);
    for (int y = 0; y < src.height(); ++y) {
        std::uint32_t* row = data + std::size_t(y + 1) * std::size_t(w);
        row[0] = row[w - 1] = 0;
        premultiplyInto(src.row(y), row + 1, src.width());
    }
    return {data, w, h};
}

// The colour transform in 16.16 fixed point, rounding included in the offsets.
struct FixedTransform {
    std::int64_t m[4], o[4]; // a, r, g, b

    explicit FixedTransform(const ColorTransform& t) {
        const double ms[4] = {t.alphaMultiplier, t.redMultiplier, t.greenMultiplier, t.blueMultiplier};
        const double os[4] = {t.alphaOffset, t.redOffset, t.greenOffset, t.blueOffset};
        for (int i = 0; i < 4; ++i) {
            const double mm = std::isfinite(ms[i]) ? std::clamp(ms[i], -65536.0, 65536.0) : 0.0;
            const double oo = std::isfinite(os[i]) ? std::clamp(os[i], -1e6, 1e6) : 0.0;
            m[i] = std::llround(mm * 65536);
            o[i] = std::llround(oo * 65536) + 32768;
        }
    }
    static std::uint32_t ch(std::int64_t v) {
        return std::uint32_t(std::clamp<std::int64_t>(v >> 16, 0, 255));
    }
    std::uint32_t apply(std::uint32_t p) const {
        return pack(ch(alpha(p) * m[0] + o[0]), ch(red(p) * m[1] + o[1]), ch(green(p) * m[2] + o[2]),
                    ch(blue(p) * m[3] + o[3]));
    }
};

template <BlendMode MODE> std::uint32_t mixChannel(std::uint32_t b, std::uint32_t s) {
    if constexpr (MODE == BlendMode::Add)
        return std::min(255u, b + s);
    else if constexpr (MODE == BlendMode::Multiply)
        return div255(b * s);
    else
        return b + s - div255(b * s); // Screen
}

template <BlendMode MODE> std::uint32_t blend(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t sa = alpha(src);
    if constexpr (MODE == BlendMode::Normal) {
        return pixel::over(src, sa, dst);
    } else if constexpr (MODE == BlendMode::Erase) {
        return (dst & 0x00FFFFFFu) | div255(alpha(dst) * (255 - sa)) << 24;
    } else if constexpr (MODE == BlendMode::Alpha) {
        return (dst & 0x00FFFFFFu) | div255(alpha(dst) * sa) << 24;
    } else {
        if (sa == 0) return dst;
        const std::uint32_t da = alpha(dst);
        if (da == 0) return src;
        // Where the backdrop shows, the colour is B(backdrop, source); where it does not, the source.
        const std::uint32_t ida = 255 - da;
        auto mix = [&](std::uint32_t b, std::uint32_t s) {
            return div255(ida * s + da * mixChannel<MODE>(b, s));
        };
        const std::uint32_t mixed =
            pack(sa, mix(red(dst), red(src)), mix(green(dst), green(src)), mix(blue(dst), blue(src)));
        return pixel::over(mixed, sa, dst);
    }
}

struct Job {
    Bitmap& dest;
    const Bitmap& src;
    Matrix inv;
    IntRect box;
    FixedTransform ct;
};

// A whole number at or above x, for x held to a range a row can use.
int ceiling(double x, int n) {
    x = std::clamp(x, -1.0, double(n) + 1);
    const int i = int(x);
    return i + (x > double(i));
}

// Where along a row of n samples, from (u, v) by (du, dv), all four taps lie in a w x h bitmap:
// [first, last), from an estimate (invDu, invDv: 1 / du, 1 / dv) settled by testing the samples.
void runOf(std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv, double invDu, double invDv, int n,
           int w, int h, int& first, int& last) {
    const auto inside = [&](int k) {
        const std::int64_t uu = u + std::int64_t(k) * du, vv = v + std::int64_t(k) * dv;
        return uu >= 0 && vv >= 0 && (uu >> 32) < w - 1 && (vv >> 32) < h - 1;
    };
    int lo = 0, hi = n;
    bool close = false; // an end of the estimate lies so near a whole sample that it needs testing
    const auto narrow = [&](std::int64_t start, std::int64_t step, double inv, int size) {
        const double s = double(start), limit = double(size - 1) * ONE;
        if (step == 0) {
            if (s < 0 || s >= limit) hi = lo;
            return;
        }
        double t0 = -s * inv, t1 = (limit - s) * inv;
        if (t0 > t1) std::swap(t0, t1);
        const int c0 = ceiling(t0, n), c1 = ceiling(t1, n);
        close = close || double(c0) - t0 < 1e-6 || t0 - double(c0 - 1) < 1e-6 || double(c1) - t1 < 1e-6 ||
                t1 - double(c1 - 1) < 1e-6;
        lo = std::max(lo, c0);
        hi = std::min(hi, c1);
    };
    narrow(u, du, invDu, w);
    narrow(v, dv, invDv, h);
    first = lo, last = std::max(lo, hi);
    if (!close) return;
    // The estimate may be off by a sample at either end; the samples inside form one run.
    while (first < last && !inside(first))
        ++first;
    while (first > 0 && inside(first - 1))
        --first;
    while (last > first && !inside(last - 1))
        --last;
    while (last < n && inside(last))
        ++last;
    if (first >= last) first = last = 0;
}

// Moves the run [first, last) of the row before to the run of this row (see runOf) by testing
// samples near its ends; false when a few steps do not settle it.
bool settleRun(std::int64_t u, std::int64_t v, std::int64_t du, std::int64_t dv, int n, int w, int h, int& first,
               int& last) {
    constexpr int STEPS = 3;
    const auto inside = [&](int k) {
        const std::int64_t uu = u + std::int64_t(k) * du, vv = v + std::int64_t(k) * dv;
        return k >= 0 && k < n && uu >= 0 && vv >= 0 && (uu >> 32) < w - 1 && (vv >> 32) < h - 1;
    };
    int a = first, b = last;
    for (int i = 0; !inside(a); ++i, ++a)
        if (i == STEPS || a + 1 >= b) return false;
    for (int i = 0; inside(a - 1); ++i, --a)
        if (i == STEPS) return false;
    for (int i = 0; !inside(b - 1); ++i, --b)
        if (i == STEPS || b - 1 <= a) return false;
    for (int i = 0; inside(b); ++i, ++b)
        if (i == STEPS) return false;
    first = a, last = b;
    return true;
}

// Smoothed normal drawing without a colour change: in fixed point, from a premultiplied copy of
// the source in a transparent frame one pixel wide, in which every sample drawn has its four taps.
void drawSmoothed(const Job& job) {
    const Matrix& m = job.inv;
    const smooth::Framed framed = framedPremultiplied(job.src);
    const int w = framed.width, h = framed.height;
    const std::int64_t du = std::llround(m.a * ONE), dv = std::llround(m.b * ONE);
    const std::int64_t duRow = std::llround(m.c * ONE), dvRow = std::llround(m.d * ONE);
    const double invDu = du ? 1.0 / double(du) : 0, invDv = dv ? 1.0 / double(dv) : 0;
    // The sample of a pixel centre, half a pixel back for the taps, one forward for the frame.
    const double x = job.box.x + 0.5, y = job.box.y + 0.5;
    std::int64_t u = std::llround((m.a * x + m.c * y + m.tx + 0.5) * ONE);
    std::int64_t v = std::llround((m.b * x + m.d * y + m.ty + 0.5) * ONE);
    const int n = job.box.width;
    int first = 0, last = 0;
    for (int row = job.box.y; row < job.box.bottom(); ++row, u += duRow, v += dvRow) {
        // The run of a row lies close to the run of the row before: tested from there, a step or
        // two settles it; an estimate does when it does not.
        if (last <= first || !settleRun(u, v, du, dv, n, w, h, first, last))
            runOf(u, v, du, dv, invDu, invDv, n, w, h, first, last);
        if (last > first)
            smooth::layRow(job.dest.row(row) + job.box.x + first,
                           {framed, job.src, u + first * du, v + first * dv, du, dv, last - first});
    }
}

template <BlendMode MODE, bool SMOOTH, bool TRANSFORM> void drawRows(const Job& job) {
    const Matrix& m = job.inv;
    const int w = job.src.width(), h = job.src.height();
    // Sample coordinates accepted: [lo, hi) of the source, in source pixels.
    const double loX = SMOOTH ? -0.5 : 0.0, hiX = SMOOTH ? w + 0.5 : w;
    const double loY = SMOOTH ? -0.5 : 0.0, hiY = SMOOTH ? h + 0.5 : h;
    const std::int64_t du = std::llround(m.a * ONE), dv = std::llround(m.b * ONE);
    const std::uint32_t force = job.dest.alphaForce();
    for (int y = job.box.y; y < job.box.bottom(); ++y) {
        const double py = y + 0.5;
        // u(x) = u0 + a x, v(x) = v0 + b x for the pixel centre x + 0.5.
        const double u0 = m.a * 0.5 + m.c * py + m.tx, v0 = m.b * 0.5 + m.d * py + m.ty;
        double xs = job.box.x, xe = double(job.box.right());
        auto narrow = [&](double start, double step, double lo, double hi) {
            if (step == 0) {
                if (start < lo || start >= hi) xe = xs; // the whole row is outside
                return;
            }
            double t0 = (lo - start) / step, t1 = (hi - start) / step;
            if (t0 > t1) std::swap(t0, t1);
            xs = std::max(xs, std::floor(t0) - 1);
            xe = std::min(xe, std::ceil(t1) + 1);
        };
        narrow(u0, m.a, loX, hiX);
        narrow(v0, m.b, loY, hiY);
        if (xe <= xs) continue;
        const int x0 = int(xs), x1 = int(xe);
        std::int64_t u = std::llround((u0 + m.a * x0) * ONE), v = std::llround((v0 + m.b * x0) * ONE);
        if constexpr (SMOOTH) u -= HALF, v -= HALF;
        std::uint32_t* out = job.dest.row(y);
        for (int x = x0; x < x1; ++x, u += du, v += dv) {
            const std::int64_t sx = u >> 32, sy = v >> 32;
            std::uint32_t p;
            if constexpr (SMOOTH) {
                if (sx < -1 || sy < -1 || sx >= w || sy >= h) continue;
                p = bilinear::sample(job.src, u, v);
            } else {
                if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                p = job.src.row(int(sy))[sx];
            }
            if constexpr (TRANSFORM) p = job.ct.apply(p);
            out[x] = blend<MODE>(p, out[x]) | force;
        }
    }
}

template <BlendMode MODE> void drawMode(const Job& job, bool smooth, bool transform) {
    if constexpr (MODE == BlendMode::Normal) {
        if (smooth && !transform) {
            drawSmoothed(job);
            return;
        }
    }
    if (smooth) {
        transform ? drawRows<MODE, true, true>(job) : drawRows<MODE, true, false>(job);
    } else {
        transform ? drawRows<MODE, false, true>(job) : drawRows<MODE, false, false>(job);
    }
}

// The integer translation without colour change: a plain blended copy.
bool tryCopy(Bitmap& dest, const Bitmap& source, const Matrix& m, const DrawOptions& o, const IntRect& clip) {
    if (m.a != 1 || m.b != 0 || m.c != 0 || m.d != 1 || o.blendMode != BlendMode::Normal ||
        !o.colorTransform.isIdentity())
        return false;
    if (std::abs(m.tx) > 1e8 || std::abs(m.ty) > 1e8 || m.tx != std::floor(m.tx) || m.ty != std::floor(m.ty))
        return false;
    const int tx = int(m.tx), ty = int(m.ty);
    const IntRect target = IntRect{tx, ty, source.width(), source.height()}.intersection(clip);
    if (target.isEmpty()) return true;
    copyPixels(dest, source, {target.x - tx, target.y - ty, target.width, target.height},
               {target.x, target.y}, nullptr, {}, true);
    return true;
}

} // namespace

void draw(Bitmap& dest, const Bitmap& source, const Matrix& matrix, const DrawOptions& options) {
    if (dest.isEmpty() || source.isEmpty()) return;
    IntRect clip = dest.rect();
    if (options.clipRect) clip = clip.intersection(*options.clipRect);
    if (clip.isEmpty()) return;
    if (&source == &dest) {
        const Bitmap copy = source.clone();
        draw(dest, copy, matrix, options);
        return;
    }
    if (tryCopy(dest, source, matrix, options, clip)) return;
    const std::optional<Matrix> inv = matrix.inverted();
    if (!inv) return;
    const double limit = 1e6;
    if (std::abs(inv->a) > limit || std::abs(inv->b) > limit || std::abs(inv->c) > limit ||
        std::abs(inv->d) > limit)
        return;

    // Bounding box of the covered area in the destination.
    const double pad = options.smoothing ? 0.5 : 0.0;
    const double xs[2] = {-pad, source.width() + pad}, ys[2] = {-pad, source.height() + pad};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (double sx : xs) {
        for (double sy : ys) {
            const double px = matrix.mapX(sx, sy), py = matrix.mapY(sx, sy);
            minX = std::min(minX, px), maxX = std::max(maxX, px);
            minY = std::min(minY, py), maxY = std::max(maxY, py);
        }
    }
    auto toInt = [](double v) { return int(std::clamp(v, -1e9, 1e9)); };
    const int bx0 = toInt(std::floor(minX)), by0 = toInt(std::floor(minY));
    const int bx1 = toInt(std::ceil(maxX)), by1 = toInt(std::ceil(maxY));
    const IntRect box = IntRect{bx0, by0, bx1 - bx0, by1 - by0}.intersection(clip);
    if (box.isEmpty()) return;

    const Job job{dest, source, *inv, box, FixedTransform(options.colorTransform)};
    const bool smooth = options.smoothing, transform = !options.colorTransform.isIdentity();
    switch (options.blendMode) {
    case BlendMode::Normal:
        drawMode<BlendMode::Normal>(job, smooth, transform);
        break;
    case BlendMode::Add:
        drawMode<BlendMode::Add>(job, smooth, transform);
        break;
    case BlendMode::Multiply:
        drawMode<BlendMode::Multiply>(job, smooth, transform);
        break;
    case BlendMode::Screen:
        drawMode<BlendMode::Screen>(job, smooth, transform);
        break;
    case BlendMode::Erase:
        drawMode<BlendMode::Erase>(job, smooth, transform);
        break;
    case BlendMode::Alpha:
        drawMode<BlendMode::Alpha>(job, smooth, transform);
        break;
    }
}

} // namespace raster
