#include "platform/raster/Draw.h"

#include "platform/raster/Copy.h"
#include "platform/raster/Pixel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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

// Bilinear sample at 32.32 coordinates already shifted by half a pixel; taps outside the source
// are transparent. Colours are weighted by alpha so that transparent pixels lend no colour.
std::uint32_t sampleBilinear(const Bitmap& src, std::int64_t us, std::int64_t vs) {
    const int sx = int(us >> 32), sy = int(vs >> 32);
    const std::uint32_t fx = std::uint32_t(us >> 24) & 0xFF, fy = std::uint32_t(vs >> 24) & 0xFF;
    const int w = src.width(), h = src.height();
    std::uint32_t p00 = 0, p10 = 0, p01 = 0, p11 = 0;
    if (sx >= 0 && sy >= 0 && sx + 1 < w && sy + 1 < h) {
        const std::uint32_t* r0 = src.row(sy) + sx;
        const std::uint32_t* r1 = r0 + w;
        p00 = r0[0], p10 = r0[1], p01 = r1[0], p11 = r1[1];
    } else {
        const bool x0 = sx >= 0, x1 = sx + 1 < w, y0 = sy >= 0, y1 = sy + 1 < h;
        if (y0 && x0) p00 = src.row(sy)[sx];
        if (y0 && x1) p10 = src.row(sy)[sx + 1];
        if (y1 && x0) p01 = src.row(sy + 1)[sx];
        if (y1 && x1) p11 = src.row(sy + 1)[sx + 1];
    }
    const std::uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy,
                        w11 = fx * fy;
    if ((p00 & p10 & p01 & p11) >> 24 == 255) {
        auto lerp = [&](int shift) {
            return ((p00 >> shift & 0xFF) * w00 + (p10 >> shift & 0xFF) * w10 + (p01 >> shift & 0xFF) * w01 +
                    (p11 >> shift & 0xFF) * w11 + 32768) >>
                   16;
        };
        return pack(255, lerp(16), lerp(8), lerp(0));
    }
    const std::uint32_t a00 = w00 * alpha(p00), a10 = w10 * alpha(p10), a01 = w01 * alpha(p01),
                        a11 = w11 * alpha(p11);
    const std::uint32_t total = a00 + a10 + a01 + a11;
    const std::uint32_t a = (total + 32768) >> 16;
    if (a == 0) return 0;
    const double inv = 1.0 / double(total);
    auto lerp = [&](int shift) {
        const std::uint64_t sum =
            std::uint64_t(p00 >> shift & 0xFF) * a00 + std::uint64_t(p10 >> shift & 0xFF) * a10 +
            std::uint64_t(p01 >> shift & 0xFF) * a01 + std::uint64_t(p11 >> shift & 0xFF) * a11;
        return std::uint32_t(double(sum) * inv + 0.5);
    };
    return pack(a, lerp(16), lerp(8), lerp(0));
}

struct Job {
    Bitmap& dest;
    const Bitmap& src;
    Matrix inv;
    IntRect box;
    FixedTransform ct;
};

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
                p = sampleBilinear(job.src, u, v);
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
