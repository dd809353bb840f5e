#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/characters/Motion.h"
#include "art/characters/Paint.h"
#include "art/characters/effects/EffectSymbols.h"

#include <cmath>

namespace art::effects {

using motion::ease;
using motion::lerp;
using motion::progress;
using paint::Pen;

namespace {

// The game removes the explosion once it reaches its last frame, so that frame is already empty.
constexpr int EXPLOSION_FRAMES = 24;

// Fixed irregularity of the puffs, so that the cloud does not look like a flower.
struct Puff {
    double angle, distance, radius, rise;
};
constexpr Puff PUFFS[] = {
    {0.2, 0.9, 0.85, 0.6},  {1.1, 1.0, 0.7, 0.9},  {1.9, 0.8, 0.95, 0.7},
    {2.7, 1.05, 0.75, 1.0}, {3.5, 0.85, 0.9, 0.8}, {4.3, 1.0, 0.8, 0.5},
    {5.2, 0.9, 1.0, 0.75},  {0.7, 0.35, 0.9, 1.1}, {3.9, 0.3, 0.8, 0.9},
};

// A flash, a shock ring, a fireball of puffs that cools from yellow to red, flying sparks, and
// smoke that rises and thins out. Centred on the blast; about 200 px across at its widest.
void drawExplosion(display::Graphics& g, int f) {
    Pen pen(g);
    const double last = EXPLOSION_FRAMES;

    // Smoke, behind the fire: puffs that drift up and out. They are opaque while the smoke is
    // thick (large translucent shapes draw slowly) and thin out only at the end.
    const double smokeIn = ease(f, 4, 10), smokeOut = 1 - ease(f, 14, EXPLOSION_FRAMES);
    if (smokeIn * smokeOut > 0.01) {
        const double spread = ease(f, 4, EXPLOSION_FRAMES);
        const paint::Colour smoke = paint::mix(palette::SMOKE, palette::METAL_LIGHT, 0.35 * spread);
        pen.lineStyle();
        for (const Puff& p : PUFFS) {
            const double d = lerp(16, 56, spread) * p.distance;
            const double x = d * std::cos(p.angle),
                         y = d * std::sin(p.angle) * 0.8 - 34 * p.rise * progress(f, 6, last);
            const double r = lerp(14, 32, spread) * p.radius * lerp(0.5, 1, smokeIn);
            // Puffs overlap, and a fill is even-odd: each puff is its own fill.
            pen.beginFill(smoke, std::min(1.0, 1.5 * smokeOut));
            pen.drawCircle(x, y, r);
            pen.endFill();
        }
    }

    // The shock ring.
    const double ring = progress(f, 1, 8);
    if (ring < 1) {
        pen.lineStyle(6 * (1 - ring) + 1, palette::HIGHLIGHT, 0.8 * (1 - ring));
        pen.drawCircle(0, 0, lerp(30, 105, motion::easeOut(ring)));
        pen.lineStyle();
    }

    // The fireball: red puffs outside, orange ones within, a yellow core; all cool as it burns.
    const double heat = progress(f, 2, 14);
    const double fire = 1 - ease(f, 9, 18);
    if (fire > 0.01) {
        const double grow = motion::easeOut(progress(f, 1, 7));
        const double rise = 8 * progress(f, 4, 18);
        const paint::Colour outer = paint::mix(palette::FIRE_ORANGE, palette::FIRE_RED, heat);
        const paint::Colour inner = paint::mix(palette::FIRE_YELLOW, palette::FIRE_ORANGE, heat);
        pen.lineStyle(2, palette::OUTLINE, fire);
        for (const Puff& p : PUFFS) {
            const double d = 30 * grow * p.distance, r = 30 * grow * p.radius;
            pen.beginFill(outer, fire);
            pen.drawCircle(d * std::cos(p.angle), d * std::sin(p.angle) - rise * p.rise, r);
            pen.endFill();
        }
        pen.lineStyle();
        for (int i = 0; i < 4; ++i) {
            const Puff& p = PUFFS[i * 2];
            const double d = 12 * grow * p.distance, r = 19 * grow * p.radius;
            pen.beginFill(inner, fire);
            pen.drawCircle(d * std::cos(p.angle + 0.5), d * std::sin(p.angle + 0.5) - rise * p.rise, r);
            pen.endFill();
        }
        pen.beginFill(paint::mix(inner, palette::HIGHLIGHT, 0.7 * (1 - heat)), fire);
        pen.drawCircle(-3, -rise * 0.5 - 3, 12 * grow);
        pen.endFill();
    }

    // The white flash of the first frames, in two soft steps.
    const double flash = 1 - progress(f, 1, 4);
    if (flash > 0.01) {
        pen.beginFill(palette::HIGHLIGHT, 0.45 * flash);
        pen.drawCircle(0, 0, 70 * (1.2 - 0.2 * flash));
        pen.endFill();
        pen.beginFill(palette::HIGHLIGHT, 0.8 * flash);
        pen.drawCircle(0, 0, 40 * (1.2 - 0.2 * flash));
        pen.endFill();
    }

    // Sparks and bits flying out, in one fill per colour.
    const double fly = progress(f, 1, 16);
    if (fly < 1) {
        for (int colour = 0; colour < 2; ++colour) {
            pen.beginFill(colour == 0 ? palette::FIRE_YELLOW : palette::EMBER, 1 - fly);
            for (int i = colour; i < 10; i += 2) {
                const double a = 2 * motion::PI * (i + 0.3) / 10 + 0.2 * std::sin(i * 5.0);
                const double d = lerp(20, 100 + 12 * std::sin(i * 2.3), motion::easeOut(fly));
                const double x = d * std::cos(a), y = d * std::sin(a) + 30 * fly * fly;
                paint::star(pen, x, y, 5 * (1 - fly) + 1.5, 2.2 * (1 - fly) + 0.7, a + fly * 4);
            }
            pen.endFill();
        }
    }
}

} // namespace

std::vector<SymbolDefinition> explosionSymbols() {
    return {kit::clip("ExplosionSprite", EXPLOSION_FRAMES, {kit::vector(drawExplosion)})};
}

} // namespace art::effects
