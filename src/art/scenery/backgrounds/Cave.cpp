// The cave. Variant 1: sandstone strata and glowing crystals, lit through an opening at the upper
// right. Variant 2: a mossy grotto with a pool under a shaft of light from a hole in the roof.
#include "art/Palette.h"
#include "art/scenery/Backdrop.h"
#include "art/scenery/backgrounds/Scenes.h"

#include <algorithm>
#include <cmath>

namespace art::scenery::backgrounds {

using namespace brush;
using namespace backdrop;
namespace pal = palette;

namespace {

// Wavy bands of rock strata across a box, alternately lighter and darker than `rock`.
void strata(Graphics& g, double y0, double y1, std::uint32_t rock, int seed, double alpha) {
    noLine(g);
    int k = 0;
    for (double y = y0; y < y1 - 10; y += 26 + 14 * hash(seed, k), ++k) {
        const double h = 8 + 8 * hash(k, seed);
        g.beginFill(k % 2 ? lighter(rock, 0.12) : darker(rock, 0.12), alpha);
        g.moveTo(0, y);
        for (int i = 0; i < 7; ++i)
            g.curveTo(i * 100 + 50, y + (hash(seed + k, i) - 0.5) * 16, i * 100 + 100, y);
        g.lineTo(W, y + h);
        for (int i = 6; i >= 0; --i)
            g.curveTo(i * 100 + 50, y + h + (hash(i, seed + k) - 0.5) * 10, i * 100, y + h);
        g.endFill();
    }
}

// Stalactites hanging from the roof, in one colour.
void stalactites(Graphics& g, int count, double minH, double maxH, std::uint32_t colour, int seed) {
    noLine(g);
    for (int i = 0; i < count; ++i) {
        const double x = 14 + (W - 28) * (i + 0.2 + 0.6 * hash(i, seed)) / count;
        const double w = 22 + 26 * hash(i, seed + 1), h = minH + (maxH - minH) * hash(i, seed + 2);
        const double x0 = std::max(0.0, x - w / 2), x1 = std::min(W, x + w / 2);
        g.beginFill(colour);
        g.moveTo(x0, 0);
        g.cubicCurveTo(x0 + w * 0.15, h * 0.5, x - 2, h * 0.8, x, h);
        g.cubicCurveTo(x + 2, h * 0.8, x1 - w * 0.15, h * 0.5, x1, 0);
        g.lineTo(x0, 0);
        g.endFill();
    }
}

// A cluster of crystals standing on (x, y), glowing in `colour`, lit from the upper left.
void crystals(Graphics& g, double x, double y, double size, std::uint32_t colour, std::uint32_t rock,
              int seed) {
    glow(g, x, y - size * 0.4, size * 1.5, colour, 0.38);
    noLine(g);
    for (int k = 0; k < 5; ++k) {
        const double lean = (k - 2) * 0.22 + (hash(seed, k) - 0.5) * 0.16;
        const double h = size * (0.5 + 0.6 * hash(seed + 1, k)) * (k == 2 ? 1.3 : 1), w = size * 0.18;
        const double bx = x + (k - 2) * w * 1.05;
        const double tx = bx + std::sin(lean) * h, ty = y - std::cos(lean) * h;
        const std::uint32_t body = mix(colour, rock, 0.12 + 0.1 * (k % 2));
        // Two faces: the lit one and the shaded one.
        g.beginFill(lighter(body, 0.25));
        polygon(g, {{bx - w / 2, y}, {tx - w / 2, ty + w}, {tx, ty}, {bx, y}});
        g.endFill();
        g.beginFill(darker(body, 0.2));
        polygon(g, {{bx, y}, {tx, ty}, {tx + w / 2, ty + w}, {bx + w / 2, y}});
        g.endFill();
    }
    g.beginFill(darker(rock, 0.15));
    g.drawEllipse(x - size * 0.7, y - size * 0.1, size * 1.4, size * 0.25);
    g.endFill();
}

// A boulder lit from the upper left.
void boulder(Graphics& g, double x, double y, double rx, double ry, std::uint32_t rock) {
    noLine(g);
    g.beginFill(darker(rock, 0.2));
    g.drawEllipse(x - rx, y - ry, 2 * rx, 2 * ry);
    g.endFill();
    g.beginFill(rock);
    g.drawEllipse(x - rx * 0.92, y - ry * 0.96, rx * 1.7, ry * 1.7);
    g.endFill();
    g.beginFill(lighter(rock, 0.15));
    g.drawEllipse(x - rx * 0.7, y - ry * 0.8, rx * 0.9, ry * 0.6);
    g.endFill();
}

} // namespace

void crystalCave(Graphics& g) {
    const std::uint32_t rock = pal::SANDSTONE;
    const std::uint32_t daylight = lighter(pal::SUNLIGHT, 0.3);
    sky(g, {darker(rock, 0.35), rock, darker(rock, 0.2)}, {0, 140, 255});
    strata(g, 60, 430, rock, 3, 0.6);
    speckle(g, 0, 0, W, H, 500, darker(rock, 0.3), 0.25, 5, 1, 3);
    speckle(g, 0, 0, W, H, 300, lighter(rock, 0.3), 0.25, 6, 1, 2.5);

    // The far chamber through an arch at the upper right, bright with daylight.
    const double ax = 540, ay = 150;
    glow(g, ax, ay, 300, pal::SUNLIGHT, 0.45);
    blob(g,
         {{ax - 80, ay + 70},
          {ax - 78, ay - 30},
          {ax - 30, ay - 85},
          {ax + 40, ay - 88},
          {ax + 85, ay - 30},
          {ax + 88, ay + 70}},
         mix(rock, daylight, 0.55));
    blob(g,
         {{ax - 50, ay + 60},
          {ax - 48, ay - 20},
          {ax - 10, ay - 62},
          {ax + 35, ay - 60},
          {ax + 60, ay - 15},
          {ax + 62, ay + 60}},
         daylight);
    // Far pillars in the haze of the opening.
    blob(g, {{ax - 60, ay + 72}, {ax - 40, ay + 10}, {ax - 22, ay + 12}, {ax - 14, ay + 72}},
         mix(rock, daylight, 0.4));
    blob(g, {{ax + 20, ay + 72}, {ax + 34, ay + 30}, {ax + 50, ay + 26}, {ax + 62, ay + 72}},
         mix(rock, daylight, 0.45));
    band(g, ax - 90, ay + 62, 180, 22, {mix(rock, daylight, 0.35), darker(rock, 0.05)});
    shaft(g, ax - 60, ax - 10, ay + 20, 170, 330, 470, pal::SUNLIGHT, 0.18);
    shaft(g, ax, ax + 40, ay + 30, 360, 470, 470, pal::SUNLIGHT, 0.12);

    // Middle plane: rock columns and ledges.
    blob(g, {{0, 120}, {60, 100}, {110, 140}, {120, 300}, {90, 430}, {0, 440}}, darker(rock, 0.12));
    blob(g, {{250, 470}, {270, 330}, {300, 300}, {340, 320}, {350, 470}}, darker(rock, 0.08));
    strata(g, 330, 470, darker(rock, 0.08), 9, 0.25);

    crystals(g, 90, 440, 80, pal::PORTAL_CYAN, rock, 1);
    crystals(g, 430, 458, 70, pal::FIRE_YELLOW, rock, 2);
    crystals(g, 615, 470, 84, pal::PORTAL_CYAN, rock, 3);
    crystals(g, 300, 302, 44, pal::FIRE_YELLOW, rock, 4);

    // Near plane: the roof's stalactites and boulders on the floor.
    stalactites(g, 12, 40, 120, darker(rock, 0.4), 11);
    band(g, 0, 0, W, 14, {darker(rock, 0.5), darker(rock, 0.4)});
    band(g, 0, 462, W, H - 462, {darker(rock, 0.2), darker(rock, 0.35)});
    boulder(g, 180, 480, 70, 34, darker(rock, 0.15));
    boulder(g, 520, 492, 90, 32, darker(rock, 0.18));
    speckle(g, 0, 462, W, H - 462, 200, darker(rock, 0.45), 0.3, 7, 1, 3);
    vignette(g, 0.4);
}

namespace {

// Hanging roots and vines from the roof.
void roots(Graphics& g, std::uint32_t colour, std::uint32_t leaf, int seed) {
    for (int k = 0; k < 7; ++k) {
        const double x = 40 + 95 * k + 30 * hash(k, seed);
        const double len = 70 + 90 * hash(k, seed + 1);
        line(g, 2.5 + 1.5 * hash(k, seed + 2), colour, 1);
        g.moveTo(x, 2);
        g.cubicCurveTo(x + 14 * (hash(k, seed + 3) - 0.5), len * 0.4, x - 10 * (hash(k, seed + 4) - 0.5),
                       len * 0.7, x + 5, len);
        noLine(g);
        for (int i = 1; i <= 4; ++i) {
            const double t = i / 5.0, y = len * t;
            const double lx = x + 3 * std::sin(t * 5 + k), side = i % 2 ? 1 : -1;
            g.beginFill(mix(leaf, colour, 0.15 * (i % 2)));
            g.drawEllipse(lx + (side > 0 ? 1 : -11), y - 3.5, 10, 7);
            g.endFill();
        }
    }
}

// Glowing mushrooms on (x, y).
void mushrooms(Graphics& g, double x, double y, double size, std::uint32_t cap, int seed) {
    glow(g, x, y - size * 0.6, size * 2.2, cap, 0.3);
    noLine(g);
    for (int k = 0; k < 3; ++k) {
        const double s = size * (0.6 + 0.5 * hash(seed, k)), mx = x + (k - 1) * size * 0.8;
        g.beginFill(mix(pal::UI_PANEL, cap, 0.2));
        g.drawRoundRect(mx - s * 0.12, y - s * 0.8, s * 0.24, s * 0.8, s * 0.1);
        g.endFill();
        g.beginFill(cap);
        g.moveTo(mx - s * 0.5, y - s * 0.75);
        g.cubicCurveTo(mx - s * 0.45, y - s * 1.25, mx + s * 0.45, y - s * 1.25, mx + s * 0.5, y - s * 0.75);
        g.lineTo(mx - s * 0.5, y - s * 0.75);
        g.endFill();
        g.beginFill(lighter(cap, 0.5), 0.8);
        g.drawCircle(mx - s * 0.15, y - s * 1.0, s * 0.07);
        g.drawCircle(mx + s * 0.18, y - s * 0.92, s * 0.06);
        g.endFill();
    }
}

} // namespace

void grotto(Graphics& g) {
    const std::uint32_t rock = lighter(mix(pal::SANDSTONE, pal::MOSS, 0.35), 0.08);
    const std::uint32_t water = mix(pal::PORTAL_CYAN, pal::STEEL_TEAL, 0.55);
    const double holeX = 250;
    sky(g, {darker(rock, 0.3), rock, darker(rock, 0.15)}, {0, 130, 255});
    strata(g, 40, 420, rock, 13, 0.45);
    speckle(g, 0, 0, W, 440, 500, darker(rock, 0.3), 0.25, 15, 1, 3);
    speckle(g, 0, 0, W, 440, 260, lighter(rock, 0.3), 0.2, 16, 1, 2.5);

    // The far wall of the grotto, lighter in the haze.
    blob(g, {{120, 430}, {160, 230}, {260, 170}, {400, 180}, {520, 240}, {580, 430}},
         mix(rock, pal::SKY_HAZE, 0.2));
    strata(g, 200, 430, mix(rock, pal::SKY_HAZE, 0.2), 17, 0.2);
    // Moss on the rock.
    for (int k = 0; k < 9; ++k) {
        const double x = 60 + 72 * k + 20 * hash(k, 21), y = 120 + 280 * hash(k, 22);
        blob(g, {{x - 40, y}, {x - 20, y - 14}, {x + 20, y - 16}, {x + 42, y + 2}, {x, y + 10}},
             mix(pal::MOSS, rock, 0.3), 0.8);
    }
    // The light from the hole in the roof.
    glow(g, holeX, 300, 280, pal::SUNLIGHT, 0.25);
    shaft(g, holeX - 40, holeX + 40, 0, holeX - 120, holeX + 130, 470, pal::SUNLIGHT, 0.3);

    // The pool, with the light lying on it.
    band(g, 0, 440, W, H - 440, {lighter(water, 0.15), water, darker(water, 0.3)});
    glow(g, holeX, 460, 140, pal::SUNLIGHT, 0.45);
    line(g, 2, lighter(water, 0.5), 0.5);
    for (int k = 0; k < 9; ++k) {
        const double y = 452 + k * 8, x = 30 + 600 * hash(k, 31);
        g.moveTo(x, y);
        g.lineTo(std::min(W - 2, x + 30 + 60 * hash(k, 32)), y);
    }
    noLine(g);
    // Rocks at the pool's edge, dark near planes at both sides.
    blob(g, {{0, 60}, {50, 80}, {80, 200}, {70, 380}, {40, 470}, {0, 480}}, darker(rock, 0.25));
    blob(g, {{W, 40}, {650, 70}, {610, 200}, {630, 360}, {660, 460}, {W, 470}}, darker(rock, 0.25));
    mushrooms(g, 60, 446, 26, pal::FIRE_YELLOW, 1);
    mushrooms(g, 630, 452, 22, pal::UI_ACCENT, 2);
    // The roof with its hole and hanging roots.
    band(g, 0, 0, W, 16, {darker(rock, 0.45), darker(rock, 0.35)});
    stalactites(g, 9, 30, 80, darker(rock, 0.35), 23);
    noLine(g);
    g.beginFill(lighter(pal::SUNLIGHT, 0.4));
    g.moveTo(holeX - 38, 0);
    g.cubicCurveTo(holeX - 36, 12, holeX + 36, 12, holeX + 38, 0);
    g.endFill();
    roots(g, darker(pal::WOOD_DARK, 0.2), mix(pal::GRASS, rock, 0.3), 5);
    vignette(g, 0.4);
}

} // namespace art::scenery::backgrounds
