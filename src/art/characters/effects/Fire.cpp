#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/characters/Motion.h"
#include "art/characters/Paint.h"
#include "art/characters/effects/EffectSymbols.h"

#include <cmath>

namespace art::effects {

using motion::lerp;
using paint::Pen;

namespace {

// The game shows frame 1 as a drop catches fire and the 40th as it burns out.
constexpr int FIRE_FRAMES = 40;

// One tongue of flame rising from (0, base) to a tip `height` above it, `width` wide, its tip
// swaying by `sway`.
void tongue(Pen& pen, double width, double height, double base, double sway) {
    const double w = width / 2;
    pen.moveTo(0 + sway, base - height);
    pen.cubicCurveTo(w * 0.2 + sway * 0.6, base - height * 0.65, w * 1.1, base - height * 0.45, w,
                     base - height * 0.1);
    pen.cubicCurveTo(w * 0.95, base + w * 0.7, -w * 0.95, base + w * 0.7, -w, base - height * 0.1);
    pen.cubicCurveTo(-w * 1.1, base - height * 0.45, -w * 0.2 + sway * 0.6, base - height * 0.65, 0 + sway,
                     base - height);
}

// A burning drop: the flame flares up, flickers, and dies down to smoke as the drop burns away.
// It points up (-y): the game turns it so that it trails behind the moving drop.
void drawFire(display::Graphics& g, int f) {
    Pen pen(g);
    const double t = motion::progress(f, 1, FIRE_FRAMES);
    const double grow = lerp(0.4, 1, motion::easeOut(motion::progress(f, 1, 6)));
    // An ember still glows at the last frame: the drop is removed right after it.
    const double fade = 1 - 0.75 * motion::ease(f, 28, FIRE_FRAMES);
    const double size = grow * lerp(1, 0.35, motion::ease(f, 24, FIRE_FRAMES));
    // Two unrelated rhythms, so that the flicker does not repeat visibly.
    const double flick = std::sin(f * 1.9) * 0.5 + std::sin(f * 3.1 + 1) * 0.5;
    const double stretch = 1 + 0.12 * std::sin(f * 2.3 + 0.5);

    // Smoke rises from the dying flame.
    const double smoke = motion::bump(f, 22, FIRE_FRAMES);
    if (smoke > 0.02) {
        pen.lineStyle();
        for (int i = 0; i < 2; ++i) {
            const double q = motion::progress(f, 22 + i * 5, FIRE_FRAMES);
            pen.beginFill(palette::SMOKE, 0.45 * smoke * (1 - q));
            pen.drawCircle(3 * std::sin(f * 0.4 + i * 2), -14 - 20 * q - i * 6, 5 + 6 * q);
            pen.endFill();
        }
    }
    if (size <= 0.02) return;

    // The burning liquid, then three layers of flame over it.
    pen.lineStyle();
    pen.beginFill(palette::LIQUID_VIOLET_DARK, 0.9 * fade);
    pen.drawCircle(0, 2, 7.5 * lerp(1, 0.5, t));
    pen.endFill();
    pen.lineStyle(1.5, palette::OUTLINE, 0.55 * fade);
    paint::verticalFill(pen, palette::FIRE_ORANGE, palette::FIRE_RED, -12, -34 * size, 24, 34 * size + 10,
                        fade);
    tongue(pen, 22 * size + 2, 34 * size * stretch, 6, 4.5 * flick);
    pen.endFill();
    pen.lineStyle();
    paint::verticalFill(pen, palette::FIRE_YELLOW, palette::FIRE_ORANGE, -8, -24 * size, 16, 24 * size + 8,
                        fade);
    tongue(pen, 15 * size + 1.5, 24 * size * (2 - stretch), 5, -3 * flick);
    pen.endFill();
    pen.beginFill(palette::HIGHLIGHT, 0.7 * fade);
    tongue(pen, 7 * size + 1, 11 * size * stretch, 4, 1.5 * flick);
    pen.endFill();
    // Sparks fly off the tip.
    for (int i = 0; i < 2; ++i) {
        double q = (f + i * 7) / 14.0;
        q -= std::floor(q);
        pen.beginFill(palette::FIRE_YELLOW, fade * (1 - q));
        pen.drawCircle((i == 0 ? 5 : -6) * q + 2 * std::sin(f + i), -(22 + 16 * q) * size,
                       1.6 * (1 - q) + 0.4);
        pen.endFill();
    }
}

} // namespace

std::vector<SymbolDefinition> fireSymbols() {
    return {kit::clip("LiquidFireSprite", FIRE_FRAMES, {kit::vector(drawFire)})};
}

} // namespace art::effects
