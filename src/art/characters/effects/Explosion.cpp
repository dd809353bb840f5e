#include "art/Palette.h"
#include "art/characters/Build.h"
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

    // Smoke, behind the fire: puffs that drift up and out, and fade.
    const double smokeIn = ease(f, 4, 10), smokeOut = 1 - ease(f, 12, EXPLOSION_FRAMES);
    if (smokeIn * smokeOut > 0.01) {
        const double spread = ease(f, 4, EXPLOSION_FRAMES);
        for (const Puff& p : PUFFS) {
            const double d = lerp(16, 56, spread) * p.distance;
            const double x = d * std::cos(p.angle),
                         y = d * std::sin(p.angle) * 0.8 - 34 * p.rise * progress(f, 6, last);
            const double r = lerp(14, 32, spread) * p.radius;
            pen.lineStyle();
            paint::shadedFill(pen, paint::lighter(palette::SMOKE, 0.35), palette::SMOKE, palette::SHADOW,
                              x - r, y - r, 2 * r, 2 * r, 0.75 * smokeIn * smokeOut);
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

    // The fireball: dark red puffs outside, orange ones within, a yellow core; all cool as it burns.
    const double heat = progress(f, 2, 14);
    const double fire = 1 - ease(f, 9, 18);
    if (fire > 0.01) {
        const double grow = motion::easeOut(progress(f, 1, 7));
        const double rise = 8 * progress(f, 4, 18);
        const paint::Colour outer = paint::mix(palette::FIRE_ORANGE, palette::FIRE_RED, heat);
        const paint::Colour inner = paint::mix(palette::FIRE_YELLOW, palette::FIRE_ORANGE, heat);
        for (const Puff& p : PUFFS) {
            const double d = 30 * grow * p.distance, r = 30 * grow * p.radius;
            const double x = d * std::cos(p.angle), y = d * std::sin(p.angle) - rise * p.rise;
            pen.lineStyle(2, palette::OUTLINE, 0.55 * fire);
            paint::shadedFill(pen, inner, outer, paint::darker(outer, 0.25), x - r, y - r, 2 * r, 2 * r,
                              fire);
            pen.drawCircle(x, y, r);
            pen.endFill();
        }
        pen.lineStyle();
        for (const Puff& p : PUFFS) {
            const double d = 14 * grow * p.distance, r = 17 * grow * p.radius;
            const double x = d * std::cos(p.angle + 0.5), y = d * std::sin(p.angle + 0.5) - rise * p.rise;
            paint::shadedFill(pen, palette::FIRE_YELLOW, inner, outer, x - r, y - r, 2 * r, 2 * r, fire);
            pen.drawCircle(x, y, r);
            pen.endFill();
        }
        paint::glowFill(pen, palette::HIGHLIGHT, 0, -rise * 0.5, 26 * grow, fire * (1 - heat));
        pen.drawCircle(0, -rise * 0.5, 26 * grow);
        pen.endFill();
    }

    // The white flash of the first frames.
    const double flash = 1 - progress(f, 1, 4);
    if (flash > 0.01) {
        paint::glowFill(pen, palette::HIGHLIGHT, 0, 0, 70, flash);
        pen.drawCircle(0, 0, 70);
        pen.endFill();
    }

    // Sparks and bits flying out.
    const double fly = progress(f, 1, 16);
    if (fly < 1) {
        for (int i = 0; i < 10; ++i) {
            const double a = 2 * motion::PI * (i + 0.3) / 10 + 0.2 * std::sin(i * 5.0);
            const double d = lerp(20, 100 + 12 * std::sin(i * 2.3), motion::easeOut(fly));
            const double x = d * std::cos(a), y = d * std::sin(a) + 30 * fly * fly;
            paint::outline(pen, 0.6);
            pen.beginFill(i % 2 == 0 ? palette::FIRE_YELLOW : palette::EMBER, 1 - fly);
            paint::star(pen, x, y, 5 * (1 - fly) + 1.5, 2.2 * (1 - fly) + 0.7, a + fly * 4);
            pen.endFill();
        }
    }
}

} // namespace

std::vector<SymbolDefinition> explosionSymbols() {
    return {build::clip("ExplosionSprite", EXPLOSION_FRAMES, {build::drawing(drawExplosion)})};
}

} // namespace art::effects
