// The ground: the texture that the terrain rectangles cut out (GameBackForMask), the plain
// rectangle those cuts are made of (EmptyRectangle), and the eleven edging pieces that dress the
// cut edges: grassy tops of five lengths, stone kerbs of two, and four corners.
//
// Edging pieces have their registration point on the terrain's edge line: a top piece lies along
// y = 0 with the ground below it; a corner piece has the block's corner at (0, 0).
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/objects/Brush.h"
#include "art/scenery/SceneryGroups.h"

#include <cmath>
#include <string>

namespace art::scenery {

using namespace brush;
namespace pal = palette;

namespace {

// The texture covers the stage and the margin in which terrain may reach past it.
constexpr double GROUND_X = -60, GROUND_Y = -60, GROUND_W = 840, GROUND_H = 660;

void ground(Graphics& g) {
    noLine(g);
    fillVertical(g, GROUND_X, GROUND_Y, GROUND_W, GROUND_H,
                 {lighter(pal::GROUND, 0.12), pal::GROUND, pal::GROUND_DARK}, {}, {0, 110, 255});
    g.drawRect(GROUND_X, GROUND_Y, GROUND_W, GROUND_H);
    g.endFill();
    // Soft bands of strata.
    for (int k = 0; k < 12; ++k) {
        const double y = GROUND_Y + 30 + k * 55 + 12 * hash(k, 1);
        g.beginFill(k % 2 ? lighter(pal::GROUND, 0.08) : darker(pal::GROUND, 0.1), 0.5);
        g.moveTo(GROUND_X, y);
        const int waves = int(GROUND_W / 60);
        for (int i = 0; i < waves; ++i) {
            const double x = GROUND_X + i * 60;
            g.curveTo(x + 30, y + (hash(k, i) - 0.5) * 14, x + 60, y);
        }
        g.lineTo(GROUND_X + GROUND_W, y + 16);
        for (int i = waves - 1; i >= 0; --i) {
            const double x = GROUND_X + i * 60;
            g.curveTo(x + 30, y + 16 + (hash(i, k) - 0.5) * 10, x, y + 16);
        }
        g.endFill();
    }
    // Pebbles: a dark body, a lit top.
    for (int i = 0; i < 260; ++i) {
        const double x = GROUND_X + GROUND_W * hash(i, 2), y = GROUND_Y + GROUND_H * hash(i, 3);
        const double r = 2.5 + 7 * hash(i, 4) * hash(i, 5);
        const std::uint32_t c = mix(pal::GROUND_DARK, lighter(pal::GROUND, 0.3), hash(i, 6));
        line(g, 1, pal::GROUND_DARK, 0.6);
        g.beginFill(c, 0.9);
        g.drawEllipse(x - r * 1.3, y - r, r * 2.6, r * 2);
        g.endFill();
        noLine(g);
        g.beginFill(pal::HIGHLIGHT, 0.18);
        g.drawEllipse(x - r * 0.8, y - r * 0.8, r * 1.3, r * 0.7);
        g.endFill();
    }
    // Specks.
    noLine(g);
    g.beginFill(lighter(pal::GROUND, 0.4), 0.5);
    for (int i = 0; i < 300; ++i)
        g.drawCircle(GROUND_X + GROUND_W * hash(i, 7), GROUND_Y + GROUND_H * hash(i, 8), 0.8 + hash(i, 9));
    g.endFill();
}

// A centred 100 x 100 rectangle: the level scales it to each cut. Filled, unlined, so it masks (and
// catches the pointer) exactly over its box; where it only catches the pointer the game makes it
// invisible.
void maskRect(Graphics& g) {
    noLine(g);
    g.beginFill(pal::HIGHLIGHT);
    g.drawRect(-50, -50, 100, 100);
    g.endFill();
}

// A strip of grass along y = 0 from x0 to x1: a dark lip of turf, blades standing up, a fringe
// hanging over the edge. Deterministic from `seed`.
void grassStrip(Graphics& g, double x0, double x1, int seed) {
    const double len = x1 - x0;
    // The turf lip.
    outline(g, 0.9, 1.6);
    fillVertical(g, x0, -4, len, 12, {pal::GRASS, darker(pal::GRASS, 0.35)});
    g.moveTo(x0 + 3, -4);
    g.lineTo(x1 - 3, -4);
    g.curveTo(x1 + 1, -4, x1 + 1, 0);
    // The hanging fringe: scallops along the bottom.
    const int scallops = std::max(2, int(len / 9));
    const double step = (len + 2) / scallops;
    g.lineTo(x1 + 1, 3);
    for (int i = scallops; i > 0; --i) {
        const double a = x0 - 1 + i * step, b = a - step;
        const double depth = 6 + 4 * hash(seed, i);
        g.curveTo((a + b) / 2, depth + 3, b, 3);
    }
    g.lineTo(x0 - 1, 0);
    g.curveTo(x0 - 1, -4, x0 + 3, -4);
    g.endFill();
    // Blades along the top.
    const int blades = int(len / 5);
    for (int i = 0; i < blades; ++i) {
        const double x = x0 + 2 + (len - 4) * (i + 0.5) / blades;
        const double h = 4 + 5 * hash(seed + 3, i);
        const double lean = (hash(seed + 5, i) - 0.5) * 5;
        line(g, 1.2, pal::OUTLINE, 0.8);
        g.beginFill(i % 3 ? pal::GRASS : lighter(pal::GRASS, 0.25));
        g.moveTo(x - 2, -3);
        g.curveTo(x - 1, -3 - h * 0.6, x + lean, -3 - h);
        g.curveTo(x + 1, -3 - h * 0.5, x + 2.2, -3);
        g.endFill();
    }
    noLine(g);
    g.beginFill(pal::HIGHLIGHT, 0.25);
    g.drawRoundRect(x0 + 3, -3, len - 6, 2.2, 2);
    g.endFill();
}

// A row of kerb stones straddling y = 0, from x0 to x1.
void stoneStrip(Graphics& g, double x0, double x1, int seed) {
    double x = x0;
    int i = 0;
    while (x < x1 - 4) {
        const double w = std::min(x1 - x, 12 + 10 * hash(seed, i));
        const double h = 8 + 3 * hash(seed + 1, i);
        const std::uint32_t c = mix(pal::METAL_DARK, pal::GROUND, 0.4 + 0.4 * hash(seed + 2, i));
        outline(g, 0.9, 1.5);
        fillVertical(g, x, -h / 2, w, h, {lighter(c, 0.3), c, darker(c, 0.3)});
        g.drawRoundRect(x, -h / 2, w, h, 6);
        g.endFill();
        noLine(g);
        g.beginFill(pal::HIGHLIGHT, 0.2);
        g.drawEllipse(x + 2, -h / 2 + 1.2, w * 0.5, 2.4);
        g.endFill();
        x += w - 0.5;
        ++i;
    }
}

// An outer corner with the block below and to one side (+1: to the right of x = 0, -1: to the
// left): the grass runs along the top and wraps down the open side.
void grassCorner(Graphics& g, int side) {
    const double s = side;
    outline(g, 0.9, 1.6);
    fillVertical(g, -8, -5, 40, 30, {pal::GRASS, darker(pal::GRASS, 0.35)});
    g.moveTo(s * 30, -4);
    g.lineTo(s * 6, -4);
    g.curveTo(s * -4, -4, s * -4, 6);
    g.lineTo(s * -4, 22);
    g.curveTo(s * -4, 28, s * 0, 26);
    g.curveTo(s * 4, 19, s * 3.5, 12);
    g.curveTo(s * 8, 9, s * 9, 5);
    g.curveTo(s * 14, 10, s * 18, 4);
    g.curveTo(s * 24, 9, s * 30, 3);
    g.lineTo(s * 30, -4);
    g.endFill();
    for (int i = 0; i < 7; ++i) {
        const double x = s * (1 + i * 4.2), h = 4 + 4 * hash(i, 17);
        line(g, 1.2, pal::OUTLINE, 0.8);
        g.beginFill(i % 2 ? pal::GRASS : lighter(pal::GRASS, 0.25));
        g.moveTo(x - 2, -3);
        g.curveTo(x - 1, -3 - h * 0.6, x + s * (hash(i, 3) * 3), -3 - h);
        g.curveTo(x + 1, -3 - h * 0.5, x + 2, -3);
        g.endFill();
    }
}

// A lower corner in stones: the block above and to one side.
void stoneCorner(Graphics& g, int side) {
    const double s = side;
    const Pt stones[] = {{s * 2, 0}, {s * 13, 1}, {s * 24, 0}, {s * 0, -11}, {s * 1, -22}};
    for (int i = 0; i < 5; ++i) {
        const double r = 6.5 - 0.6 * (i % 3);
        const std::uint32_t c = mix(pal::METAL_DARK, pal::GROUND, 0.4 + 0.4 * hash(i, 29));
        outline(g, 0.9, 1.5);
        fillRadial(g, stones[i].x - r * 0.3, stones[i].y - r * 0.3, r * 1.6,
                   {lighter(c, 0.3), c, darker(c, 0.3)});
        g.drawEllipse(stones[i].x - r * 1.2, stones[i].y - r, r * 2.4, r * 2);
        g.endFill();
    }
}

} // namespace

std::vector<SymbolDefinition> terrainSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(kit::still("GameBackForMask", ground));
    out.push_back(kit::sized(kit::still("EmptyRectangle", maskRect), 100, 100));
    const double grassLengths[] = {40, 70, 100, 150, 220};
    for (int i = 0; i < 5; ++i) {
        const double half = grassLengths[i] / 2;
        out.push_back(kit::still("MaskBlock" + std::to_string(i + 1),
                                 [half, i](Graphics& g) { grassStrip(g, -half, half, 40 + i); }));
    }
    const double stoneLengths[] = {80, 160};
    for (int i = 0; i < 2; ++i) {
        const double half = stoneLengths[i] / 2;
        out.push_back(kit::still("MaskBlock" + std::to_string(i + 6),
                                 [half, i](Graphics& g) { stoneStrip(g, -half, half, 60 + i); }));
    }
    out.push_back(kit::still("MaskAngle1", [](Graphics& g) { grassCorner(g, 1); }));
    out.push_back(kit::still("MaskAngle2", [](Graphics& g) { grassCorner(g, -1); }));
    out.push_back(kit::still("MaskAngle3", [](Graphics& g) { stoneCorner(g, 1); }));
    out.push_back(kit::still("MaskAngle4", [](Graphics& g) { stoneCorner(g, -1); }));
    return out;
}

} // namespace art::scenery
