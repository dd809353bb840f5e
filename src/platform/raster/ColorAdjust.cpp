/*
 * Turns four settings into one colour matrix. Each setting is first held to its range, then each
 * nonzero one becomes a matrix that concat applies after the result so far, so the order of the
 * blocks matters. Nothing is clamped in between, so a channel that brightness pushes past 255 can
 * be brought back by a later step.
 */
#include "platform/raster/ColorAdjust.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace raster {
namespace {

// Infinity also becomes 0, not the limit. The finite test comes first because std::clamp would let
// NaN through.
double setting(double v, double limit) {
    return std::isfinite(v) ? std::clamp(v, -limit, limit) : 0.0;
}

// Luminance weights of red, green and blue.
constexpr double LR = 0.3086, LG = 0.6094, LB = 0.0820;

ColorMatrixFilter rgb(const double (&m)[9], double offset) {
    ColorMatrixFilter f;
    f.matrix = {m[0], m[1], m[2], 0, offset, m[3], m[4], m[5], 0, offset,
                m[6], m[7], m[8], 0, offset, 0,    0,    0,    1, 0};
    return f;
}

} // namespace

ColorMatrixFilter adjustColor(double brightness, double contrast, double saturation, double hue) {
    brightness = setting(brightness, 100);
    contrast = setting(contrast, 100) / 100;
    saturation = setting(saturation, 100) / 100;
    hue = setting(hue, 180) * std::numbers::pi / 180;

    ColorMatrixFilter out;
    if (brightness != 0) out = rgb({1, 0, 0, 0, 1, 0, 0, 0, 1}, brightness).concat(out);
    if (contrast != 0) {
        // A gentle start and a steep end above 0, linear to flat grey below.
        const double k = contrast > 0 ? 1 + contrast + 8 * contrast * contrast * contrast : 1 + contrast;
        // The offset keeps 128 fixed: at contrast -50, k is 0.5 and the offset 64, so 128 gives 64
        // + 64.
        out = rgb({k, 0, 0, 0, k, 0, 0, 0, k}, 128 * (1 - k)).concat(out);
    }
    if (saturation != 0) {
        const double s = saturation > 0 ? 1 + 3 * saturation : 1 + saturation;
        const double i = 1 - s;
        // The three weights add up to 1, so each row sums to i + s = 1 and greys stay unchanged.
        out = rgb({i * LR + s, i * LG, i * LB, i * LR, i * LG + s, i * LB, i * LR, i * LG, i * LB + s}, 0)
                  .concat(out);
    }
    if (hue != 0) {
        const double c = std::cos(hue), s = std::sin(hue);
        out =
            rgb({0.213 + c * 0.787 - s * 0.213, 0.715 - c * 0.715 - s * 0.715, 0.072 - c * 0.072 + s * 0.928,
                 0.213 - c * 0.213 + s * 0.143, 0.715 + c * 0.285 + s * 0.140, 0.072 - c * 0.072 - s * 0.283,
                 0.213 - c * 0.213 - s * 0.787, 0.715 - c * 0.715 + s * 0.715, 0.072 + c * 0.928 + s * 0.072},
                0)
                .concat(out);
    }
    return out;
}

} // namespace raster
