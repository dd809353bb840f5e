/*
 * Draws a small horizontal gauge as a clip in which the frame number alone sets the fill. One
 * lambda paints each frame from back to front: tube, liquid, gloss, then a drop icon over the
 * right end.
 */
#include "art/characters/monster/MonsterBar.h"

#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/characters/Paint.h"
#include "art/characters/effects/Liquid.h"

#include <algorithm>

namespace art::monster {

namespace {
constexpr double W = 46, H = 11;
} // namespace

SymbolDefinition feedingBar() {
    auto draw = [](display::Graphics& g, int f) {
        paint::Pen pen(g);
        const double x = -W / 2, y = -H / 2;
        // The empty tube.
        paint::outline(pen);
        pen.beginFill(palette::SHADOW, 0.55);
        pen.drawRoundRect(x, y, W, H, H / 2);
        pen.endFill();
        // The liquid, from the left, as far as the monster has eaten.
        const double inner = W - 4;
        // Clamping keeps the liquid within the 42 px inner length; frame 50 gives 21.
        const double w = inner * std::clamp(f, 0, BAR_FRAMES) / double(BAR_FRAMES);
        // Frame 1 gives 0.42, so the tube stays empty.
        if (w > 0.5) {
            pen.lineStyle();
            paint::verticalFill(pen, palette::LIQUID_VIOLET_LIGHT, palette::LIQUID_VIOLET_DARK, x + 2, y + 2,
                                inner, H - 4);
            // The width never drops below the height of 7, which keeps the round ends whole:
            // frames 2 to 16 look alike, and 17 grows to 7.14.
            pen.drawRoundRect(x + 2, y + 2, std::max(w, H - 4), H - 4, (H - 4) / 2);
            pen.endFill();
        }
        paint::gloss(pen, 0, y + 3, W * 0.4, 1.3, 0.5, 0);
        // A drop at the end says what the bar counts.
        paint::Pen icon(g);
        icon.translate(W / 2 + 2, 0);
        paint::outline(icon, 0.7);
        icon.beginFill(palette::LIQUID_VIOLET);
        paint::dropShape(icon, 0, 1.5, 4.2);
        icon.endFill();
        paint::gloss(icon, -1.3, 0.5, 1.1, 1.5, 0.8);
    };
    return kit::clip("MonsterBarSpriteX", BAR_FRAMES, {kit::vector(draw)}, true);
}

} // namespace art::monster
