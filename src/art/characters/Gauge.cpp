/*
 * Builds stopped clips of FRAMES frames whose single layer is drawn from the frame number: a dark
 * backing at full size, then a violet fill cut to level(frame).
 */
#include "art/characters/Gauge.h"

#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/characters/Motion.h"
#include "art/characters/Paint.h"

#include <algorithm>

namespace art::gauge {

// Frames outside 1..100 count as the nearest end. Frame 50 gives 1 - 49/99, about 0.505.
double level(int frame) {
    return 1 - motion::clamp01(double(std::clamp(frame, 1, FRAMES) - 1) / (FRAMES - 1));
}

SymbolDefinition roundGauge(std::string name, double r) {
    auto draw = [r](display::Graphics& g, int f) {
        paint::Pen pen(g);
        pen.lineStyle();
        pen.beginFill(palette::SHADOW, 0.75);
        pen.drawCircle(0, 0, r);
        pen.endFill();
        // The gradient spans the whole flask, not just the filled part, so its colours stay in
        // place while the surface sinks.
        paint::verticalFill(pen, palette::LIQUID_VIOLET_LIGHT, palette::LIQUID_VIOLET_DARK, -r, -r, 2 * r,
                            2 * r);
        paint::circleBelow(pen, 0, 0, r, level(f));
        pen.endFill();
    };
    return kit::clip(std::move(name), FRAMES, {kit::vector(draw)}, true);
}

SymbolDefinition barGauge(std::string name, double w, double h) {
    auto draw = [w, h](display::Graphics& g, int f) {
        paint::Pen pen(g);
        pen.lineStyle();
        pen.beginFill(palette::SHADOW, 0.75);
        pen.drawRoundRect(-w / 2, -h / 2, w, h, h / 2);
        pen.endFill();
        const double filled = w * level(f);
        // Thinner slivers are left out, so frame 100 shows only the backing.
        if (filled > 0.3) {
            paint::verticalFill(pen, palette::LIQUID_VIOLET_LIGHT, palette::LIQUID_VIOLET_DARK, -w / 2,
                                -h / 2, w, h);
            pen.drawRoundRect(-w / 2, -h / 2, filled, h, h / 2);
            pen.endFill();
        }
    };
    return kit::clip(std::move(name), FRAMES, {kit::vector(draw)}, true);
}

} // namespace art::gauge
