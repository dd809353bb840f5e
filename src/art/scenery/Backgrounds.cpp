// The ten level backgrounds, 700 x 525 from the stage's top-left corner: five scenes, each in two
// variants. "Back" + scene + variant: scene (level index mod 5) + 1, variant (index / 5 mod 2) + 1.
//   1 the laboratory (tiles and window at night; chalkboard and clock)
//   2 the cave (blue crystals; violet crystals over a still pool)
//   3 the hills (dusk; night)
//   4 the boiler room (brick and pipes; steel panels and gears under red lamps)
//   5 the rooftops (night; dawn)
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/scenery/Backdrop.h"
#include "art/scenery/SceneryGroups.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art::scenery {

using namespace brush;
using namespace backdrop;
namespace pal = palette;

namespace {

// ---- 1: the laboratory --------------------------------------------------------------------------

void flaskShelf(Graphics& g, double x0, double x1, double y, std::uint32_t wall) {
    const std::uint32_t wood = mix(pal::WOOD_DARK, wall, 0.45);
    noLine(g);
    g.beginFill(darker(wood, 0.2));
    g.drawRect(x0, y, x1 - x0, 8);
    g.endFill();
    const std::uint32_t glass = mix(pal::HIGHLIGHT, wall, 0.7);
    const std::uint32_t brews[] = {pal::MONSTER_GREEN, pal::PORTAL_MAGENTA, pal::LIQUID, pal::MONSTER_ORANGE};
    int i = 0;
    for (double x = x0 + 16; x < x1 - 16; x += 34, ++i) {
        const double h = 26 + 18 * hash(i, 71);
        const std::uint32_t brew = mix(brews[i % 4], wall, 0.55);
        g.beginFill(glass, 0.55);
        if (i % 2) {
            g.drawRoundRect(x - 8, y - h, 16, h, 6);
        } else {
            g.drawCircle(x, y - 11, 11);
            g.drawRect(x - 4, y - h, 8, h - 18);
        }
        g.endFill();
        g.beginFill(brew, 0.8);
        if (i % 2)
            g.drawRoundRect(x - 6, y - h * 0.55, 12, h * 0.55 - 1, 5);
        else
            g.drawEllipse(x - 9, y - 14, 18, 13);
        g.endFill();
    }
}

void lab(Graphics& g, int variant) {
    const std::uint32_t wall = variant == 1 ? pal::LAB_WALL : mix(pal::LAB_WALL, pal::MONSTER_GREEN, 0.12);
    sky(g, lighter(wall, 0.08), darker(wall, 0.35));
    glow(g, 350, 40, 340, lighter(wall, 0.35), 0.35);
    grid(g, 0, 0, W, 390, 50, 50, darker(wall, 0.25), 0.5);
    // Wainscot.
    noLine(g);
    fillVertical(g, 0, 390, W, H - 390, {darker(wall, 0.3), darker(wall, 0.5)});
    g.drawRect(0, 390, W, H - 390);
    g.endFill();
    g.beginFill(lighter(wall, 0.1), 0.6);
    g.drawRect(0, 386, W, 5);
    g.endFill();
    for (double x = 20; x < W - 60; x += 115) {
        line(g, 2, darker(wall, 0.6), 0.6);
        g.drawRoundRect(x, 410, 95, 95, 10);
        noLine(g);
    }
    if (variant == 1) {
        // A tall window onto the night.
        const double wx = 455, wy = 60, ww = 180, wh = 220;
        noLine(g);
        g.beginFill(darker(wall, 0.45));
        g.drawRoundRect(wx - 10, wy - 10, ww + 20, wh + 20, 20);
        g.endFill();
        fillVertical(g, wx, wy, ww, wh, {pal::SKY_NIGHT, mix(pal::SKY_NIGHT, pal::SKY_DUSK, 0.6)});
        g.drawRoundRect(wx, wy, ww, wh, 14);
        g.endFill();
        noLine(g);
        for (int i = 0; i < 14; ++i) {
            g.beginFill(pal::HIGHLIGHT, 0.5 * hash(i, 2) + 0.2);
            g.drawCircle(wx + 10 + (ww - 20) * hash(i, 3), wy + 10 + 120 * hash(i, 4), 0.8 + hash(i, 5));
            g.endFill();
        }
        moon(g, wx + 130, wy + 55, 18, pal::SKY_NIGHT);
        g.beginFill(darker(wall, 0.45));
        g.drawRect(wx + ww / 2 - 4, wy, 8, wh);
        g.drawRect(wx, wy + wh * 0.45 - 4, ww, 8);
        g.endFill();
        g.beginFill(darker(wall, 0.5));
        g.drawRect(wx - 16, wy + wh + 6, ww + 32, 10);
        g.endFill();
        flaskShelf(g, 40, 330, 190, wall);
        flaskShelf(g, 60, 280, 300, wall);
    } else {
        // A chalkboard, a clock and pipes along the ceiling.
        const double bx = 330, by = 90, bw = 300, bh = 170;
        noLine(g);
        g.beginFill(mix(pal::WOOD_DARK, wall, 0.4));
        g.drawRoundRect(bx - 10, by - 10, bw + 20, bh + 20, 12);
        g.endFill();
        g.beginFill(mix(mix(pal::GRASS, pal::SHADOW, 0.75), wall, 0.3));
        g.drawRect(bx, by, bw, bh);
        g.endFill();
        line(g, 2, pal::HIGHLIGHT, 0.3);
        for (int r = 0; r < 4; ++r) {
            const double y = by + 28 + r * 36;
            g.moveTo(bx + 24, y);
            for (int k = 0; k < 6; ++k) {
                const double x = bx + 24 + k * 36 * (0.7 + 0.4 * hash(r, k));
                if (x > bx + bw - 40) break;
                g.curveTo(x + 8, y - 10 * hash(k, r), x + 16, y);
                g.moveTo(x + 24, y);
            }
        }
        arc(g, bx + 240, by + 60, 26, 0, 2 * PI);
        g.moveTo(bx + 214, by + 60);
        g.lineTo(bx + 266, by + 60);
        noLine(g);
        // Clock.
        g.beginFill(darker(wall, 0.45));
        g.drawCircle(150, 150, 58);
        g.endFill();
        g.beginFill(mix(pal::UI_PANEL, wall, 0.55));
        g.drawCircle(150, 150, 48);
        g.endFill();
        line(g, 3, darker(wall, 0.5), 0.9);
        for (int k = 0; k < 12; ++k) {
            const double a = k * PI / 6;
            g.moveTo(150 + std::cos(a) * 40, 150 + std::sin(a) * 40);
            g.lineTo(150 + std::cos(a) * 45, 150 + std::sin(a) * 45);
        }
        g.moveTo(150, 150);
        g.lineTo(150, 118);
        g.moveTo(150, 150);
        g.lineTo(172, 160);
        noLine(g);
        pipe(g, 0, W, 18, 18, darker(pal::METAL_DARK, 0.2));
        pipe(g, 0, W, 44, 10, mix(pal::WOOD_DARK, pal::METAL_DARK, 0.5));
        flaskShelf(g, 60, 260, 320, wall);
    }
}

// ---- 2: the cave --------------------------------------------------------------------------------

void crystals(Graphics& g, double x, double y, double size, std::uint32_t color, int seed) {
    glow(g, x, y - size * 0.4, size * 1.6, color, 0.22);
    noLine(g);
    for (int k = 0; k < 4; ++k) {
        const double lean = (k - 1.5) * 0.35 + (hash(seed, k) - 0.5) * 0.2;
        const double h = size * (0.6 + 0.5 * hash(seed + 1, k)), w = size * 0.16;
        const double bx = x + (k - 1.5) * w * 1.2;
        const double tx = bx + std::sin(lean) * h, ty = y - std::cos(lean) * h;
        g.beginFill(mix(color, pal::CAVE, 0.35 + 0.2 * (k % 2)));
        polygon(g, {{bx - w / 2, y}, {tx - w / 2, ty + w}, {tx, ty}, {tx + w / 2, ty + w}, {bx + w / 2, y}});
        g.endFill();
    }
}

void cave(Graphics& g, int variant) {
    const std::uint32_t rock = variant == 1 ? pal::CAVE : mix(pal::CAVE, pal::PORTAL_MAGENTA, 0.08);
    const std::uint32_t gem = variant == 1 ? pal::PORTAL_CYAN : pal::PORTAL_MAGENTA;
    sky(g, darker(rock, 0.25), darker(rock, 0.45), 0.45, lighter(rock, 0.1));
    // Boulders of the back wall.
    noLine(g);
    for (int i = 0; i < 26; ++i) {
        const double x = W * hash(i, 11), y = 40 + 440 * hash(i, 12), r = 40 + 50 * hash(i, 13);
        const double x0 = std::max(0.0, x - r * 1.3), x1 = std::min(W, x + r * 1.3);
        const double y0 = std::max(0.0, y - r), y1 = std::min(H, y + r);
        g.beginFill(mix(darker(rock, 0.15), lighter(rock, 0.12), hash(i, 14)), 0.55);
        g.drawEllipse(x0, y0, x1 - x0, y1 - y0);
        g.endFill();
    }
    // Stalactites.
    for (int i = 0; i < 11; ++i) {
        const double x = 20 + 660 * (i + hash(i, 21) * 0.6) / 11, w = 26 + 24 * hash(i, 22),
                     h = 50 + 90 * hash(i, 23);
        g.beginFill(darker(rock, 0.3));
        g.moveTo(x - w / 2, 0);
        g.cubicCurveTo(x - w * 0.3, h * 0.5, x - 2, h * 0.8, x, h);
        g.cubicCurveTo(x + 2, h * 0.8, x + w * 0.3, h * 0.5, x + w / 2, 0);
        g.lineTo(x - w / 2, 0);
        g.endFill();
    }
    g.beginFill(darker(rock, 0.35));
    g.drawRect(0, 0, W, 16);
    g.endFill();
    if (variant == 1) {
        ridge(g, 470, 40, 7, darker(rock, 0.35), 31);
        crystals(g, 90, 470, 70, gem, 1);
        crystals(g, 590, 455, 90, gem, 2);
        crystals(g, 330, 485, 45, gem, 3);
    } else {
        ridge(g, 430, 30, 6, darker(rock, 0.3), 41);
        // A still pool with the crystals' light on it.
        noLine(g);
        fillVertical(g, 0, 455, W, 70, {mix(gem, darker(rock, 0.4), 0.7), darker(rock, 0.5)});
        g.drawRect(0, 455, W, 70);
        g.endFill();
        line(g, 1.5, lighter(gem, 0.3), 0.25);
        for (int k = 0; k < 6; ++k) {
            const double y = 468 + k * 9, x = 60 + 520 * hash(k, 51);
            g.moveTo(x, y);
            g.lineTo(x + 40 + 60 * hash(k, 52), y);
        }
        noLine(g);
        crystals(g, 140, 440, 80, gem, 4);
        crystals(g, 520, 432, 60, gem, 5);
        // Hanging roots.
        line(g, 3, darker(pal::WOOD_DARK, 0.4), 0.8);
        for (int k = 0; k < 5; ++k) {
            const double x = 180 + 90 * k + 20 * hash(k, 61);
            g.moveTo(x, 2);
            g.curveTo(x + 12 * (hash(k, 62) - 0.5), 60, x + 6, 90 + 60 * hash(k, 63));
        }
        noLine(g);
    }
}

// ---- 3: the hills -------------------------------------------------------------------------------

void hills(Graphics& g, int variant) {
    if (variant == 1) {
        const std::uint32_t horizon = mix(pal::SKY_DUSK, pal::FIRE_ORANGE, 0.45);
        sky(g, darker(pal::SKY_DUSK, 0.3), horizon, 0.62, mix(pal::SKY_DUSK, pal::MONSTER_PINK, 0.25));
        glow(g, 470, 330, 200, pal::FIRE_YELLOW, 0.3);
        noLine(g);
        g.beginFill(mix(pal::FIRE_YELLOW, horizon, 0.35));
        g.drawCircle(470, 330, 38);
        g.endFill();
        cloud(g, 60, 110, 170, mix(darker(pal::SKY_DUSK, 0.2), lighter(pal::SKY_DUSK, 0.2), 0.5));
        cloud(g, 400, 70, 140, mix(darker(pal::SKY_DUSK, 0.25), lighter(pal::SKY_DUSK, 0.25), 0.45));
        ridge(g, 330, 50, 5, mix(pal::SKY_DUSK, horizon, 0.35), 3);
        ridge(g, 380, 55, 4, darker(mix(pal::SKY_DUSK, pal::GRASS, 0.25), 0.2), 4);
        for (int i = 0; i < 6; ++i)
            tree(g, 40 + 120 * i + 30 * hash(i, 5), 395 + 10 * hash(i, 6), 60,
                 darker(mix(pal::SKY_DUSK, pal::GRASS, 0.3), 0.35));
        ridge(g, 440, 40, 3, darker(mix(pal::SKY_DUSK, pal::GRASS, 0.35), 0.45), 5);
    } else {
        sky(g, darker(pal::SKY_NIGHT, 0.35), mix(pal::SKY_NIGHT, pal::SKY_DUSK, 0.5));
        stars(g, 90, 300, 7);
        moon(g, 560, 100, 30, pal::SKY_NIGHT);
        cloud(g, 120, 150, 160, mix(darker(pal::SKY_NIGHT, 0.3), lighter(pal::SKY_NIGHT, 0.15), 0.45));
        ridge(g, 340, 60, 4, mix(pal::SKY_NIGHT, pal::SKY_DUSK, 0.4), 8);
        ridge(g, 390, 45, 5, darker(mix(pal::SKY_NIGHT, pal::GRASS, 0.2), 0.15), 9);
        for (int i = 0; i < 5; ++i)
            tree(g, 80 + 130 * i + 40 * hash(i, 8), 400 + 10 * hash(i, 9), 70,
                 darker(mix(pal::SKY_NIGHT, pal::GRASS, 0.22), 0.35));
        ridge(g, 450, 35, 3, darker(mix(pal::SKY_NIGHT, pal::GRASS, 0.25), 0.5), 10);
        // Fireflies.
        for (int i = 0; i < 12; ++i)
            glow(g, 30 + 640 * hash(i, 91), 380 + 120 * hash(i, 92), 7, pal::FIRE_YELLOW, 0.5);
    }
}

// ---- 4: the boiler room -------------------------------------------------------------------------

void gauge(Graphics& g, double x, double y, double r, std::uint32_t wall) {
    noLine(g);
    g.beginFill(darker(wall, 0.4));
    g.drawCircle(x, y, r + 5);
    g.endFill();
    g.beginFill(mix(pal::UI_PANEL, wall, 0.55));
    g.drawCircle(x, y, r);
    g.endFill();
    line(g, 2.5, darker(pal::FIRE_RED, 0.3), 0.8);
    g.moveTo(x, y);
    g.lineTo(x + r * 0.6, y - r * 0.55);
    noLine(g);
}

void boiler(Graphics& g, int variant) {
    if (variant == 1) {
        const std::uint32_t brick = mix(mix(pal::DYNAMITE_RED, pal::GROUND_DARK, 0.55), pal::LAB_WALL, 0.45);
        sky(g, darker(brick, 0.2), darker(brick, 0.55));
        bricks(g, 0, 0, W, 400, darker(brick, 0.3), 3);
        glow(g, 200, 120, 260, pal::FIRE_ORANGE, 0.16);
        // The boiler: a big rounded tank with rivets.
        noLine(g);
        fillLinear(g, 40, 140, 220, 300, 0,
                   {darker(pal::METAL_DARK, 0.5), darker(pal::METAL, 0.55), darker(pal::METAL_DARK, 0.6)});
        g.drawRoundRect(40, 140, 220, 300, 110, 60);
        g.endFill();
        g.beginFill(darker(pal::METAL_DARK, 0.45));
        for (int k = 0; k < 9; ++k) {
            g.drawCircle(62 + k * 22, 180, 3);
            g.drawCircle(62 + k * 22, 400, 3);
        }
        g.endFill();
        g.beginFill(mix(pal::FIRE_ORANGE, pal::CHAR_BLACK, 0.45));
        g.drawRoundRect(110, 330, 80, 50, 12);
        g.endFill();
        glow(g, 150, 355, 60, pal::FIRE_ORANGE, 0.3);
        gauge(g, 150, 240, 22, brick);
        pipe(g, 260, W, 200, 26, darker(pal::METAL_DARK, 0.25));
        pipe(g, 0, W, 40, 20, darker(pal::METAL_DARK, 0.35));
        noLine(g);
        g.beginFill(darker(pal::METAL_DARK, 0.3));
        g.drawRect(520, 40, 22, 160);
        g.endFill();
        gauge(g, 610, 120, 18, brick);
        // Floor.
        fillVertical(g, 0, 440, W, H - 440, {darker(brick, 0.45), darker(brick, 0.65)});
        g.drawRect(0, 440, W, H - 440);
        g.endFill();
    } else {
        const std::uint32_t steel = darker(mix(pal::METAL_DARK, pal::LAB_WALL, 0.5), 0.25);
        sky(g, steel, darker(steel, 0.5));
        noLine(g);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 5; ++c) {
                g.beginFill(mix(darker(steel, 0.1), lighter(steel, 0.06), hash(r, c)));
                g.drawRect(6 + c * 140, 6 + r * 105, 128, 93);
                g.endFill();
            }
        gear(g, 150, 170, 90, 12, darker(steel, 0.35), 0.9);
        gear(g, 282, 250, 58, 9, darker(steel, 0.3), 0.9);
        gear(g, 560, 120, 70, 10, darker(steel, 0.35), 0.8);
        // Red warning lamps.
        for (double x : {430.0, 660.0}) {
            glow(g, x, 60, 90, pal::FIRE_RED, 0.22);
            g.beginFill(mix(pal::FIRE_RED, steel, 0.3));
            g.drawCircle(x, 60, 9);
            g.endFill();
        }
        // Hazard band above the floor.
        fillVertical(g, 0, 430, W, H - 430, {darker(steel, 0.4), darker(steel, 0.6)});
        g.drawRect(0, 430, W, H - 430);
        g.endFill();
        g.beginFill(mix(pal::PLASTIC_YELLOW, steel, 0.55));
        g.drawRect(0, 420, W, 12);
        g.endFill();
        g.beginFill(darker(steel, 0.5));
        auto inside = [](double x) { return std::clamp(x, 0.0, W); };
        for (double x = -10; x < W; x += 28)
            polygon(g,
                    {{inside(x), 432}, {inside(x + 14), 432}, {inside(x + 26), 420}, {inside(x + 12), 420}});
        g.endFill();
        pipe(g, 0, W, 380, 22, darker(pal::METAL_DARK, 0.3));
    }
}

// ---- 5: the rooftops ----------------------------------------------------------------------------

void rooftops(Graphics& g, int variant) {
    const bool night = variant == 1;
    const std::uint32_t top =
        night ? darker(pal::SKY_NIGHT, 0.35) : mix(pal::SKY_DUSK, pal::MONSTER_PURPLE, 0.3);
    const std::uint32_t low =
        night ? mix(pal::SKY_NIGHT, pal::SKY_DUSK, 0.6) : mix(pal::MONSTER_PINK, pal::FIRE_ORANGE, 0.4);
    sky(g, top, darker(low, 0.1), 0.55,
        night ? mix(top, low, 0.5) : mix(pal::SKY_DUSK, pal::MONSTER_PINK, 0.45));
    if (night) {
        stars(g, 70, 260, 13);
        moon(g, 140, 90, 26, top);
    } else {
        glow(g, 520, 330, 220, pal::FIRE_YELLOW, 0.3);
        cloud(g, 80, 120, 200,
              mix(mix(pal::SKY_DUSK, pal::MONSTER_PURPLE, 0.3), lighter(pal::MONSTER_PINK, 0.2), 0.35));
        cloud(g, 420, 80, 150,
              mix(mix(pal::SKY_DUSK, pal::MONSTER_PURPLE, 0.3), lighter(pal::MONSTER_PINK, 0.3), 0.3));
    }
    const std::uint32_t far =
        night ? mix(pal::SKY_NIGHT, pal::SKY_DUSK, 0.3) : mix(pal::SKY_DUSK, pal::MONSTER_PINK, 0.3);
    const std::uint32_t nearC = night ? darker(pal::SKY_NIGHT, 0.45) : darker(pal::SKY_DUSK, 0.3);
    const std::uint32_t light = night ? pal::FIRE_YELLOW : mix(pal::FIRE_YELLOW, pal::MONSTER_PINK, 0.4);
    double x = 0;
    for (int i = 0; x < W; ++i) {
        const double w = 50 + 50 * hash(i, 31);
        building(g, x, std::min(w, W - x), 250 + 90 * hash(i, 32), far, light, i, night ? 0.35 : 0.12);
        x += w;
    }
    x = -20;
    for (int i = 0; x < W; ++i) {
        const double w = 70 + 60 * hash(i, 41);
        const double x0 = std::max(0.0, x), x1 = std::min(W, x + w);
        building(g, x0, x1 - x0, 320 + 80 * hash(i, 42), nearC, light, i + 50, night ? 0.25 : 0.08);
        x += w + 10;
    }
    // The rooftop in front: a ledge, a water tank and an aerial.
    noLine(g);
    g.beginFill(darker(nearC, 0.3));
    g.drawRect(0, 470, W, H - 470);
    g.endFill();
    g.beginFill(darker(nearC, 0.15));
    g.drawRect(0, 462, W, 10);
    g.endFill();
    g.beginFill(darker(nearC, 0.2));
    g.drawRect(560, 360, 90, 100);
    g.drawRect(566, 460, 8, 4);
    g.endFill();
    g.beginFill(darker(nearC, 0.2));
    g.moveTo(550, 362);
    g.lineTo(605, 330);
    g.lineTo(660, 362);
    g.lineTo(550, 362);
    g.endFill();
    line(g, 2.5, darker(nearC, 0.1), 1);
    g.moveTo(90, 462);
    g.lineTo(90, 340);
    g.moveTo(70, 370);
    g.lineTo(110, 370);
    g.moveTo(76, 355);
    g.lineTo(104, 355);
    noLine(g);
    if (night) glow(g, 90, 338, 10, pal::FIRE_RED, 0.7);
}

void (*const SCENES[])(Graphics&, int) = {lab, cave, hills, boiler, rooftops};

} // namespace

std::vector<SymbolDefinition> backgroundSymbols() {
    std::vector<SymbolDefinition> out;
    for (int scene = 1; scene <= 5; ++scene)
        for (int variant = 1; variant <= 2; ++variant) {
            auto d = kit::still("Back" + std::to_string(scene) + std::to_string(variant),
                                [scene, variant](Graphics& g) { SCENES[scene - 1](g, variant); });
            d.kind = SymbolKind::Picture;
            out.push_back(kit::sized(std::move(d), W, H));
        }
    return out;
}

} // namespace art::scenery
