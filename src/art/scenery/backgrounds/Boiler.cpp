// The boiler room. Variant 1: a brick wall, a riveted copper boiler whose furnace lights the room,
// pipes and gauges. Variant 2: steel panels and big gears under warm hanging lamps, a catwalk and
// a hazard band.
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

void gauge(Graphics& g, double x, double y, double r, std::uint32_t wall) {
    noLine(g);
    g.beginFill(darker(wall, 0.4), 0.5);
    g.drawCircle(x + 3, y + 4, r + 5);
    g.endFill();
    fillVertical(g, x - r - 5, y - r - 5, 2 * r + 10, 2 * r + 10,
                 {lighter(pal::COPPER, 0.3), darker(pal::COPPER, 0.3)});
    g.drawCircle(x, y, r + 5);
    g.endFill();
    g.beginFill(mix(pal::UI_PANEL, wall, 0.2));
    g.drawCircle(x, y, r);
    g.endFill();
    g.beginFill(mix(pal::FIRE_RED, pal::UI_PANEL, 0.3));
    g.moveTo(x, y);
    arc(g, x, y, r * 0.9, -0.6, 0.1, true);
    g.lineTo(x, y);
    g.endFill();
    line(g, 2.5, darker(wall, 0.6), 1);
    g.moveTo(x, y);
    g.lineTo(x + r * 0.55, y - r * 0.6);
    noLine(g);
}

// Rising steam: soft puffs growing as they rise.
void steam(Graphics& g, double x, double y, int seed) {
    noLine(g);
    for (int k = 0; k < 5; ++k) {
        const double t = k / 4.0;
        const double r = 10 + 16 * t, cx = x + 14 * std::sin(k * 1.7 + seed), cy = y - 20 - 30 * k;
        if (cy - r < 0) break;
        g.beginFill(pal::HIGHLIGHT, 0.22 * (1 - 0.6 * t));
        g.drawCircle(cx, cy, r);
        g.endFill();
    }
}

} // namespace

void furnaceRoom(Graphics& g) {
    const std::uint32_t brick = pal::BRICK, mortar = mix(pal::BRICK, pal::SANDSTONE, 0.35);
    const double fireX = 170, fireY = 350;
    sky(g, {brick, brick});
    bricks(g, 0, 0, W, 430, brick, mortar, 3);
    speckle(g, 0, 0, W, 430, 300, darker(brick, 0.3), 0.25, 4, 1, 2.5);
    // The furnace's light fills the room from the lower left; the far corner stays dim.
    glow(g, fireX, fireY, 520, pal::SUNSET, 0.4);
    glow(g, fireX, fireY, 220, pal::SUNLIGHT, 0.3);

    // The boiler: a riveted copper tank with a furnace door.
    const double bx = 50, by = 120, bw = 240, bh = 310;
    noLine(g);
    g.beginFill(darker(brick, 0.4), 0.45);
    g.drawRoundRect(bx + 10, by + 14, bw, bh, 110);
    g.endFill();
    fillLinear(g, bx, by, bw, bh, 0,
               {darker(pal::COPPER, 0.35), lighter(pal::COPPER, 0.2), pal::COPPER, darker(pal::COPPER, 0.4)},
               {}, {0, 70, 150, 255});
    g.drawRoundRect(bx, by, bw, bh, 110);
    g.endFill();
    for (double y : {by + 50, by + 160, by + bh - 40}) {
        band(g, bx + 4, y - 4, bw - 8, 8, {lighter(pal::COPPER, 0.1), darker(pal::COPPER, 0.35)});
        g.beginFill(lighter(pal::COPPER, 0.35));
        for (double x = bx + 20; x < bx + bw - 14; x += 22)
            g.drawCircle(x, y, 2.5);
        g.endFill();
    }
    gauge(g, bx + bw / 2, by + 100, 24, brick);
    // The furnace door, glowing.
    g.beginFill(darker(pal::METAL_DARK, 0.3));
    g.drawRoundRect(fireX - 52, fireY - 36, 104, 72, 14);
    g.endFill();
    fillVertical(g, fireX - 42, fireY - 26, 84, 52, {pal::FIRE_YELLOW, pal::FIRE_ORANGE, pal::FIRE_RED});
    g.drawRoundRect(fireX - 42, fireY - 26, 84, 52, 10);
    g.endFill();
    g.beginFill(darker(pal::METAL_DARK, 0.3));
    for (int k = 0; k < 5; ++k)
        g.drawRect(fireX - 38 + k * 17, fireY - 26, 6, 52);
    g.endFill();
    glow(g, fireX, fireY, 90, pal::FIRE_YELLOW, 0.45);

    // Pipes: one out of the boiler's top and across, one down the right wall; steam from a valve.
    pipeDown(g, bx + bw / 2, 0, by + 6, 26, pal::COPPER);
    pipe(g, 0, W, 40, 20, darker(pal::COPPER, 0.15));
    pipe(g, bx + bw - 4, W, 230, 24, darker(pal::COPPER, 0.1));
    pipeDown(g, 600, 240, 430, 22, darker(pal::COPPER, 0.1));
    gauge(g, 470, 150, 20, brick);
    steam(g, 600, 220, 1);
    steam(g, 420, 225, 2);
    // A shelf of tools and a coal pile by the furnace.
    band(g, 380, 330, 160, 8, {lighter(pal::WOOD, 0.2), darker(pal::WOOD, 0.3)});
    for (int k = 0; k < 4; ++k) {
        noLine(g);
        g.beginFill(k % 2 ? mix(pal::METAL_LIGHT, brick, 0.2) : pal::WOOD_LIGHT);
        g.drawRoundRect(392 + k * 38, 290 + 6 * (k % 2), 10, 40 - 6 * (k % 2), 4);
        g.endFill();
    }

    // The floor.
    const std::uint32_t stone = mix(pal::SANDSTONE, brick, 0.35);
    band(g, 0, 430, W, H - 430, {stone, darker(stone, 0.2)});
    grid(g, 0, 430, W, H - 430, 70, 48, darker(stone, 0.3), 0.6);
    glow(g, fireX, 440, 200, pal::FIRE_ORANGE, 0.25);
    for (int k = 0; k < 9; ++k) {
        noLine(g);
        g.beginFill(mix(pal::CHAR_BLACK, stone, 0.25 + 0.1 * (k % 3)));
        g.drawEllipse(250 + 12 * k + 6 * hash(k, 1), 420 + 6 * hash(k, 2) - (k % 4) * 4, 22, 16);
        g.endFill();
    }
    vignette(g, 0.4);
}

namespace {

// A hanging industrial lamp at x, its shade's rim at y, and the cone of light under it.
void hangingLamp(Graphics& g, double x, double y, std::uint32_t wall) {
    shaft(g, x - 26, x + 26, y, x - 130, x + 130, 430, pal::SUNLIGHT, 0.22);
    glow(g, x, y + 40, 200, pal::SUNLIGHT, 0.4);
    pendantLamp(g, x, y, 30, 22, darker(wall, 0.6), true);
}

} // namespace

void gearRoom(Graphics& g) {
    const std::uint32_t steel = pal::PAINTED_STEEL;
    sky(g, {darker(steel, 0.15), steel, darker(steel, 0.25)}, {0, 120, 255});
    // Panels with rivets, the top row a little darker.
    noLine(g);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            const double x = 6 + c * 140, y = 6 + r * 105;
            fillVertical(g, x, y, 128, 93,
                         {lighter(steel, 0.08 + 0.04 * hash(r, c)), darker(steel, 0.06 + 0.06 * hash(c, r))});
            g.drawRect(x, y, 128, std::min(93.0, 425 - y));
            g.endFill();
            g.beginFill(lighter(steel, 0.25));
            for (double rx : {x + 7, x + 121})
                for (double ry : {y + 7, y + 86})
                    if (ry < 425) g.drawCircle(rx, ry, 2.2);
            g.endFill();
        }
    speckle(g, 0, 0, W, 425, 260, darker(steel, 0.3), 0.2, 31, 1, 2.5);
    // Big gears in the back, the nearest turning over the others.
    gear(g, 150, 180, 100, 14, darker(steel, 0.25), 0.8);
    gear(g, 292, 268, 62, 10, darker(steel, 0.18), 0.9);
    gear(g, 560, 130, 78, 12, darker(steel, 0.22), 0.8);
    gear(g, 640, 300, 44, 8, darker(steel, 0.15), 0.9);
    // Warm lamps.
    hangingLamp(g, 230, 70, steel);
    hangingLamp(g, 510, 70, steel);
    // A catwalk with a railing.
    band(g, 0, 330, W, 10, {mix(pal::METAL_LIGHT, steel, 0.3), darker(steel, 0.3)});
    line(g, 3, mix(pal::METAL_LIGHT, steel, 0.4), 1);
    g.moveTo(1.5, 300);
    g.lineTo(W - 1.5, 300);
    for (double x = 20; x < W; x += 60) {
        g.moveTo(x, 300);
        g.lineTo(x, 330);
    }
    noLine(g);
    // The floor and its hazard band.
    band(g, 0, 425, W, H - 425, {darker(steel, 0.05), darker(steel, 0.2)});
    const std::uint32_t hazard = mix(pal::PLASTIC_YELLOW, steel, 0.25);
    g.beginFill(hazard);
    g.drawRect(0, 413, W, 14);
    g.endFill();
    g.beginFill(darker(steel, 0.45));
    auto inside = [](double x) { return std::clamp(x, 0.0, W); };
    for (double x = -10; x < W; x += 28)
        polygon(g, {{inside(x), 427}, {inside(x + 14), 427}, {inside(x + 26), 413}, {inside(x + 12), 413}});
    g.endFill();
    pipe(g, 0, W, 380, 22, mix(pal::COPPER, steel, 0.3));
    grid(g, 0, 427, W, H - 427, 64, 50, darker(steel, 0.35), 0.5);
    vignette(g, 0.35, darker(steel, 0.6));
}

} // namespace art::scenery::backgrounds
