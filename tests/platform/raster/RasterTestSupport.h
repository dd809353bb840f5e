#pragma once
// Helpers of the raster tests: small pictures, comparisons and slow, obviously correct reference
// versions of the drawing and blurring operations, computed in doubles straight from their
// definitions.
#include "platform/raster/Bitmap.h"
#include "platform/raster/ColorTransform.h"
#include "platform/raster/Matrix.h"
#include "platform/raster/Png.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace raster::test {

inline int channel(std::uint32_t p, int shift) {
    return int(p >> shift & 0xFF);
}

// The largest difference of any channel of any pixel (the bitmaps must have the same size).
inline int maxDifference(const Bitmap& a, const Bitmap& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int s = 0; s < 32; s += 8)
                worst = std::max(worst,
                                 std::abs(channel(a.getPixel32(x, y), s) - channel(b.getPixel32(x, y), s)));
    return worst;
}

// The same on premultiplied values: colours count by how much they show, so a pixel of alpha 1 may
// have any colour.
inline int maxVisibleDifference(const Bitmap& a, const Bitmap& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            const double pa = channel(p, 24) / 255.0, qa = channel(q, 24) / 255.0;
            worst = std::max(worst, std::abs(channel(p, 24) - channel(q, 24)));
            for (int s = 0; s < 24; s += 8)
                worst = std::max(worst, int(std::lround(std::abs(channel(p, s) * pa - channel(q, s) * qa))));
        }
    }
    return worst;
}

// A deterministic picture with varied colours and alphas (alpha 0 at some pixels).
inline Bitmap pattern(int w, int h, std::uint32_t seed = 1) {
    Bitmap b(w, h, true, 0);
    std::uint32_t s = seed;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            std::uint32_t p = s;
            if ((s >> 29) == 0) p &= 0x00FFFFFF; // some fully transparent
            if ((s >> 29) == 1) p |= 0xFF000000; // some opaque
            b.setPixel32(x, y, p);
        }
    }
    return b;
}

struct Rgba {
    double r = 0, g = 0, b = 0, a = 0; // straight, 0..255
};

inline Rgba unpack(std::uint32_t p) {
    return {double(channel(p, 16)), double(channel(p, 8)), double(channel(p, 0)), double(channel(p, 24))};
}

inline std::uint32_t packRounded(const Rgba& c) {
    auto q = [](double v) { return std::uint32_t(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); };
    return q(c.a) << 24 | q(c.r) << 16 | q(c.g) << 8 | q(c.b);
}

// Straight-alpha source-over in doubles.
inline Rgba over(const Rgba& s, const Rgba& d) {
    const double sa = s.a / 255, da = d.a / 255;
    const double oa = sa + da * (1 - sa);
    if (oa <= 0) return d; // nothing drawn over nothing: the destination stays as it is
    auto mix = [&](double sc, double dc) { return (sc * sa + dc * da * (1 - sa)) / oa; };
    return {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), oa * 255};
}

// Reference of draw with the normal blend mode: every destination pixel, its centre mapped back
// into the source; bilinear filtering weights colours by alpha and treats outside as transparent.
inline void referenceDraw(Bitmap& dest, const Bitmap& src, const Matrix& m, const ColorTransform& ct,
                          bool smoothing) {
    const Matrix inv = *m.inverted();
    for (int y = 0; y < dest.height(); ++y) {
        for (int x = 0; x < dest.width(); ++x) {
            const double u = inv.mapX(x + 0.5, y + 0.5), v = inv.mapY(x + 0.5, y + 0.5);
            Rgba s;
            if (!smoothing) {
                const int i = int(std::floor(u)), j = int(std::floor(v));
                if (i < 0 || j < 0 || i >= src.width() || j >= src.height()) continue;
                s = unpack(src.getPixel32(i, j));
            } else {
                const double us = u - 0.5, vs = v - 0.5;
                const int i = int(std::floor(us)), j = int(std::floor(vs));
                if (i < -1 || j < -1 || i >= src.width() || j >= src.height()) continue;
                const double fx = us - i, fy = vs - j;
                double A = 0, R = 0, G = 0, B = 0;
                for (int dj = 0; dj < 2; ++dj) {
                    for (int di = 0; di < 2; ++di) {
                        const double w = (di ? fx : 1 - fx) * (dj ? fy : 1 - fy);
                        const Rgba t = unpack(src.getPixel32(i + di, j + dj)); // 0 outside
                        A += w * t.a, R += w * t.a * t.r, G += w * t.a * t.g, B += w * t.a * t.b;
                    }
                }
                if (A < 0.5) continue;
                s = {R / A, G / A, B / A, A};
            }
            auto t = [](double c, double mul, double off) {
                return std::clamp(std::floor(c * mul + off + 0.5), 0.0, 255.0);
            };
            s = {t(s.r, ct.redMultiplier, ct.redOffset), t(s.g, ct.greenMultiplier, ct.greenOffset),
                 t(s.b, ct.blueMultiplier, ct.blueOffset), t(s.a, ct.alphaMultiplier, ct.alphaOffset)};
            dest.setPixel32(x, y, packRounded(over(s, unpack(dest.getPixel32(x, y)))));
        }
    }
}

// Reference box blur: `passes` convolutions along x, then along y, of the premultiplied picture
// with the given kernel taps (weights for offsets -radius..radius), outside the area transparent.
inline Bitmap referenceBlur(const Bitmap& src, const std::vector<double>& kx, const std::vector<double>& ky,
                            int passes) {
    const int w = src.width(), h = src.height();
    std::vector<double> plane(std::size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba c = unpack(src.getPixel32(x, y));
            double* p = &plane[(std::size_t(y) * w + x) * 4];
            p[0] = c.r * c.a / 255, p[1] = c.g * c.a / 255, p[2] = c.b * c.a / 255, p[3] = c.a;
        }
    }
    auto run = [&](const std::vector<double>& k, bool alongX) {
        const int r = int(k.size() / 2);
        double total = 0;
        for (double v : k)
            total += v;
        std::vector<double> out(plane.size(), 0.0);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int t = -r; t <= r; ++t) {
                    const int sx = alongX ? x + t : x, sy = alongX ? y : y + t;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
                    for (int c = 0; c < 4; ++c)
                        out[(std::size_t(y) * w + x) * 4 + c] +=
                            k[std::size_t(t + r)] / total * plane[(std::size_t(sy) * w + sx) * 4 + c];
                }
        plane = out;
    };
    for (int i = 0; i < passes; ++i)
        run(kx, true);
    for (int i = 0; i < passes; ++i)
        run(ky, false);
    Bitmap out(w, h, true, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double* p = &plane[(std::size_t(y) * w + x) * 4];
            if (p[3] < 0.5) continue;
            out.setPixel32(x, y,
                           packRounded({p[0] * 255 / p[3], p[1] * 255 / p[3], p[2] * 255 / p[3], p[3]}));
        }
    }
    return out;
}

// How far a picture is from a golden one of its size: the largest difference of any pixel (colours
// weighed by the larger alpha, since those of faint pixels do not show) and the number of pixels
// that differ by more than `tolerance`.
struct PictureDifference {
    int worst = 0;
    int pixelsOver = 0;
};

inline PictureDifference compare(const Bitmap& a, const Bitmap& b, int tolerance) {
    PictureDifference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const std::uint32_t p = a.getPixel32(x, y), q = b.getPixel32(x, y);
            const int alpha = std::max(channel(p, 24), channel(q, 24));
            int worst = std::abs(channel(p, 24) - channel(q, 24));
            for (int s = 0; s < 24; s += 8)
                worst = std::max(worst, std::abs(channel(p, s) - channel(q, s)) * alpha / 255);
            d.worst = std::max(d.worst, worst);
            d.pixelsOver += worst > tolerance;
        }
    return d;
}

// The golden picture tests/fixtures/<name> of the source tree, first written from `actual` when
// GUZZLE_WRITE_GOLDEN is set (to renew it after a change that is meant to show).
inline Bitmap golden(const Bitmap& actual, const std::string& name) {
    const std::filesystem::path path = std::filesystem::path(GUZZLE_SOURCE_DIR) / "tests/fixtures" / name;
    if (std::getenv("GUZZLE_WRITE_GOLDEN")) {
        std::filesystem::create_directories(path.parent_path());
        png::write(actual, path.string());
    }
    return png::read(path.string());
}

} // namespace raster::test
