#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/characters/Motion.h"
#include "art/characters/Paint.h"
#include "art/characters/effects/EffectSymbols.h"

#include <cmath>
#include <vector>

namespace art::effects {

using motion::ease;
using motion::lerp;
using motion::progress;
using paint::Colour;
using paint::Pen;
using paint::Pt;

namespace {

// The game removes the explosion once it reaches its last frame, so that frame is already empty.
constexpr int EXPLOSION_FRAMES = 24;

// The lobes of the cloud's outline, fixed so that every phase is the same cloud: the angle where a
// lobe's scallop ends and how far out it bulges. Uneven on purpose, so it never reads as a flower.
struct Lobe {
    double angle, reach;
};
constexpr Lobe LOBES[] = {{0.0, 1.0},  {0.62, 0.86}, {1.1, 1.05}, {1.75, 0.9}, {2.3, 1.08},
                          {2.95, 0.8}, {3.5, 1.0},   {4.2, 0.92}, {4.75, 1.1}, {5.5, 0.85}};
constexpr int LOBE_COUNT = sizeof(LOBES) / sizeof(LOBES[0]);

// One merged silhouette: scallops bulging out between the lobes' ends on an ellipse of radii rx, ry
// centred at (cx, cy). `lumpy` (0..1) is how much the scallops bulge; `seed` turns the cloud.
void cloud(Pen& pen, double cx, double cy, double rx, double ry, double lumpy, double turn) {
    auto point = [&](int i, double r) {
        const Lobe& l = LOBES[(i % LOBE_COUNT + LOBE_COUNT) % LOBE_COUNT];
        const double a = l.angle + turn;
        return Pt{cx + rx * r * std::cos(a), cy + ry * r * std::sin(a)};
    };
    const Pt start = point(0, 0.9 + 0.1 * LOBES[0].reach);
    pen.moveTo(start.x, start.y);
    for (int i = 0; i < LOBE_COUNT; ++i) {
        const Lobe& a = LOBES[i];
        const Lobe& b = LOBES[(i + 1) % LOBE_COUNT];
        const double a0 = a.angle + turn,
                     a1 = (i + 1 == LOBE_COUNT ? b.angle + 2 * motion::PI : b.angle) + turn;
        const double mid = (a0 + a1) / 2, span = a1 - a0;
        // The scallop's top, pushed out in proportion to its width.
        const double bulge = (1 + lumpy * (0.35 + 0.3 * span)) * (a.reach + b.reach) / 2;
        const Pt c{cx + rx * bulge * std::cos(mid), cy + ry * bulge * std::sin(mid)};
        const Pt end = point(i + 1, 0.9 + 0.1 * b.reach);
        pen.curveTo(c.x, c.y, end.x, end.y);
    }
}

// The rays of the first flash: a spiky star of one fill.
void burst(Pen& pen, double r, double inner, double turn) {
    const int spikes = 11;
    for (int i = 0; i <= 2 * spikes; ++i) {
        const double a = turn + motion::PI * i / spikes;
        const double rr = (i % 2 ? inner : r) * (i % 4 == 0 ? 1 : 0.82);
        const double x = rr * std::cos(a), y = rr * std::sin(a);
        if (i == 0)
            pen.moveTo(x, y);
        else
            pen.lineTo(x, y);
    }
}

void radialFill(Pen& pen, double cx, double cy, double r, const std::vector<Colour>& colours,
                const std::vector<double>& ratios, double alpha = 1) {
    display::Matrix m;
    m.createGradientBox(2 * r, 2 * r, 0, cx - r, cy - r);
    pen.beginGradientFill(display::GradientType::Radial, colours, std::vector<double>(colours.size(), alpha),
                          ratios, m);
}

// A flash with a squash and stretch, a fireball that swells as one cloud and cools from its heart
// outwards, smoke that takes over, rises and thins as one shape, and sparks flung out. Centred on
// the blast; about 200 px across at its widest.
void drawExplosion(display::Graphics& g, int f) {
    Pen pen(g);
    if (f >= EXPLOSION_FRAMES) return;

    // Squash and stretch of the whole blast: wide and flat at the flash, tall on the rebound.
    const double sx = f == 1 ? 1.3 : f == 2 ? 0.88 : f == 3 ? 1.06 : 1;
    const double sy = f == 1 ? 0.72 : f == 2 ? 1.14 : f == 3 ? 0.97 : 1;

    // Smoke: one cloud behind the fire, rising and growing, then thinning as a whole.
    const double smokeIn = ease(f, 6, 12), smokeOut = 1 - ease(f, 15, EXPLOSION_FRAMES);
    if (smokeIn > 0.01 && smokeOut > 0.01) {
        const double grow = ease(f, 6, EXPLOSION_FRAMES);
        const double rise = 38 * progress(f, 8, EXPLOSION_FRAMES);
        const double r = lerp(40, 70, grow) * lerp(0.7, 1, smokeIn);
        const Colour top = paint::mix(palette::METAL_LIGHT, palette::SMOKE, 0.25 + 0.25 * (1 - grow));
        const Colour low = paint::darker(palette::SMOKE, 0.15);
        const double a = std::min(1.0, 1.4 * smokeOut);
        pen.lineStyle(2.5, palette::OUTLINE, a * 0.8);
        display::Matrix m;
        m.createGradientBox(2 * r, 2 * r, motion::PI / 2, -r, -rise - r);
        pen.beginGradientFill(display::GradientType::Linear, {top, palette::SMOKE, low}, {a, a, a},
                              {0, 140, 255}, m);
        cloud(pen, 0, -rise, r * 1.05, r * 0.85, 0.9, 0.4);
        pen.endFill();
    }

    // The fireball: yellow-white at the heart, orange, red at the rim; the heart shrinks as it cools
    // and the rim darkens towards smoke, until the fire sinks into the smoke.
    const double fire = 1 - ease(f, 10, 17);
    if (fire > 0.01) {
        const double grow = f <= 1 ? 0.45 : motion::easeOut(progress(f, 1, 7));
        const double r = 58 * grow * lerp(0.75, 1, fire);
        const double cool = progress(f, 4, 16);
        const double rise = 10 * progress(f, 5, 16);
        const Colour rim = paint::mix(palette::FIRE_RED, palette::SMOKE, 0.7 * cool);
        const Colour body = paint::mix(palette::FIRE_ORANGE, palette::FIRE_RED, cool);
        const Colour heart =
            paint::mix(paint::lighter(palette::FIRE_YELLOW, 0.6), palette::FIRE_ORANGE, cool);
        pen.save();
        pen.scaleAbout(0, 0, sx, sy);
        pen.lineStyle(2.5, palette::OUTLINE, std::min(1.0, 2 * fire));
        radialFill(pen, -r * 0.1, -rise - r * 0.15, r * 1.15, {heart, palette::FIRE_YELLOW, body, rim},
                   {0, 70 * (1 - cool) + 10, 150 * (1 - 0.4 * cool), 255}, std::min(1.0, 1.6 * fire));
        cloud(pen, 0, -rise, r, r * 0.92, 0.7, 0);
        pen.endFill();
        pen.restore();
    }

    // The flash: a white burst with a yellow edge, and the shock ring running out.
    const double flash = 1 - progress(f, 1, 4);
    if (flash > 0.01) {
        pen.save();
        pen.scale(sx, sy);
        const double r = lerp(95, 60, flash);
        pen.lineStyle(2.5, palette::FIRE_YELLOW, flash);
        pen.beginFill(palette::HIGHLIGHT, 0.85 * flash);
        burst(pen, r, r * 0.55, 0.15 * f);
        pen.endFill();
        pen.restore();
    }
    const double ring = progress(f, 1, 8);
    if (ring < 1) {
        pen.lineStyle(6 * (1 - ring) + 1.5, paint::lighter(palette::FIRE_YELLOW, 0.4), 0.8 * (1 - ring));
        pen.drawEllipse(
            -lerp(30, 108, motion::easeOut(ring)) * sx, -lerp(30, 108, motion::easeOut(ring)) * sy,
            2 * lerp(30, 108, motion::easeOut(ring)) * sx, 2 * lerp(30, 108, motion::easeOut(ring)) * sy);
        pen.lineStyle();
    }

    // Sparks and bits flung out, falling as they go; one fill per colour (they never overlap).
    const double fly = progress(f, 1, 15);
    if (fly < 1) {
        pen.lineStyle();
        for (int colour = 0; colour < 2; ++colour) {
            pen.beginFill(colour == 0 ? palette::FIRE_YELLOW : palette::EMBER, 1 - fly * fly);
            for (int i = colour; i < 12; i += 2) {
                const double a = 2 * motion::PI * (i + 0.35) / 12 + 0.25 * std::sin(i * 5.0);
                const double d = lerp(30, 96 + 14 * std::sin(i * 2.3), motion::easeOut(fly));
                const double x = d * std::cos(a), y = d * std::sin(a) + 34 * fly * fly;
                paint::star(pen, x, y, 5.5 * (1 - fly) + 1.8, 2.3 * (1 - fly) + 0.8, a + fly * 4);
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
