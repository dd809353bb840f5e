#include "platform/raster/ColorBounds.h"

namespace raster {
namespace {

// A pixel matches when ((p & mask) == colour) == find.
struct Match {
    std::uint32_t mask, colour;
    bool find;
    bool operator()(std::uint32_t p) const { return ((p & mask) == colour) == find; }
};

bool rowHasMatch(const std::uint32_t* p, int n, const Match& m) {
    // Branch-free accumulation so the scan vectorises; most rows have no match or many.
    std::uint32_t any = 0;
    for (int i = 0; i < n; ++i)
        any |= std::uint32_t(m(p[i]));
    return any != 0;
}

} // namespace

IntRect getColorBoundsRect(const Bitmap& bitmap, std::uint32_t mask, std::uint32_t colour, bool findColour) {
    return getColorBoundsRect(bitmap, bitmap.rect(), mask, colour, findColour);
}

IntRect getColorBoundsRect(const Bitmap& bitmap, const IntRect& area, std::uint32_t mask,
                           std::uint32_t colour, bool findColour) {
    const IntRect r = area.intersection(bitmap.rect());
    if (r.isEmpty()) return {};
    const Match m{mask, colour, findColour};
    int top = r.y;
    while (top < r.bottom() && !rowHasMatch(bitmap.row(top) + r.x, r.width, m))
        ++top;
    if (top == r.bottom()) return {};
    int bottom = int(r.bottom()) - 1;
    while (!rowHasMatch(bitmap.row(bottom) + r.x, r.width, m))
        --bottom;
    // Narrow the columns row by row: each row only needs looking at outside the columns found so far.
    int left = int(r.right()), right = r.x - 1;
    for (int y = top; y <= bottom; ++y) {
        const std::uint32_t* p = bitmap.row(y);
        for (int x = r.x; x < left; ++x) {
            if (m(p[x])) {
                left = x;
                break;
            }
        }
        for (int x = int(r.right()) - 1; x > right; --x) {
            if (m(p[x])) {
                right = x;
                break;
            }
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace raster
