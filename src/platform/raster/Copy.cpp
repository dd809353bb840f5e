#include "platform/raster/Copy.h"

#include "platform/raster/Pixel.h"

#include <algorithm>
#include <cstring>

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
           int(alphaPoint.x + x0),  int(alphaPoint.y + y0),  int(x1 - x0),         int(y1 - y0)};
    return true;
}

// A copy of the w x h pixels at (x, y), for copies whose source is also the destination.
Bitmap extract(const Bitmap& from, int x, int y, int w, int h) {
    Bitmap part(w, h, from.transparent(), 0);
    for (int r = 0; r < h; ++r) std::memcpy(part.row(r), from.row(y + r) + x, std::size_t(w) * 4);
    return part;
}

void copyRows(Bitmap& dest, const Bitmap& source, const Bitmap* alphaSource, bool mergeAlpha, const Span& s) {
    const std::uint32_t force = dest.alphaForce();
    for (int r = 0; r < s.h; ++r) {
        const std::uint32_t* src = source.row(s.sy + r) + s.sx;
        std::uint32_t* dst = dest.row(s.dy + r) + s.dx;
        const std::uint32_t* alp = alphaSource ? alphaSource->row(s.ay + r) + s.ax : nullptr;
        if (!mergeAlpha && !alp) {
            if (force) {
                for (int i = 0; i < s.w; ++i) dst[i] = src[i] | force;
            } else {
                std::memcpy(dst, src, std::size_t(s.w) * 4);
            }
        } else if (!mergeAlpha) {
            for (int i = 0; i < s.w; ++i) {
                const std::uint32_t a = pixel::div255(pixel::alpha(src[i]) * pixel::alpha(alp[i]));
                dst[i] = (src[i] & 0x00FFFFFFu) | (a << 24) | force;
            }
        } else if (!alp) {
            for (int i = 0; i < s.w; ++i) {
                const std::uint32_t p = src[i];
                const std::uint32_t a = pixel::alpha(p);
                // Most pixels of a sprite are either fully opaque or fully transparent.
                if (a == 255) {
                    dst[i] = p;
                } else if (a != 0) {
                    dst[i] = pixel::over(p, a, dst[i]);
                }
            }
        } else {
            for (int i = 0; i < s.w; ++i) {
                const std::uint32_t p = src[i];
                const std::uint32_t a = pixel::div255(pixel::alpha(p) * pixel::alpha(alp[i]));
                if (a != 0) dst[i] = pixel::over(p, a, dst[i]);
            }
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
