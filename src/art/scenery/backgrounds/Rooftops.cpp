// The rooftops. Variant 1: the sun setting behind the city, warm windows coming on in three planes
// of buildings. Variant 2: a fresh morning over tiled roofs and chimneys.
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

// A row of buildings across the stage from `x`, tops between `top` and `top + span`.
void skyline(Graphics& g, double x, double minW, double maxW, double top, double span, std::uint32_t colour,
             std::uint32_t window, double lit, int seed, double gap = 0, double side = 0) {
    // The row is laid out from unclipped widths: x moves on by the full w plus gap, so clipping at
    // the stage edges never shifts the later buildings. A building's width plus the gap must stay
    // above zero, or x never reaches W and the loop does not end.
    for (int i = 0; x < W; ++i) {
        const double w = minW + (maxW - minW) * hash(i, seed);
        // The building is cut to the stage, and what is left is drawn only if it is wider than 4.
        // A row can therefore start off stage: with x = -30 and w = 90 the first building covers 0
        // to 60.
        const double x0 = std::max(0.0, x), x1 = std::min(W, x + w);
        // Heights use seed + 1 and widths use seed, so the seeds of two rows should lie at least 2
        // apart, or one row's heights would be drawn from the same numbers as another's widths.
        if (x1 - x0 > 4)
            building(g, x0, x1 - x0, top + span * hash(i, seed + 1),
                     mix(colour, lighter(colour, 0.1), hash(seed, i)), window, seed * 50 + i, lit, side);
        x += w + gap;
    }
}

// The rooftop in front: a ledge, a water tower and an aerial.
void nearRoof(Graphics& g, std::uint32_t colour, std::uint32_t light) {
    noLine(g);
    band(g, 0, 470, W, H - 470, {colour, darker(colour, 0.3)});
    // The ledge covers 460 to 472 and so overlaps the wall, which starts at 470, leaving no gap
    // between them.
    band(g, 0, 460, W, 12, {lighter(colour, 0.2), darker(colour, 0.1)});
    // The water tower: a tank on legs with a cone roof.
    const std::uint32_t wood = mix(pal::WOOD, colour, 0.35);
    g.lineStyle(4, darker(colour, 0.2), 1, display::CapsStyle::None);
    // The legs end at y = 400, 2 inside the tank, whose bottom is at 402. The tank is drawn after
    // them and hides their ends.
    g.moveTo(575, 460);
    g.lineTo(585, 400);
    g.moveTo(645, 460);
    g.lineTo(635, 400);
    g.moveTo(580, 440);
    g.lineTo(640, 420);
    noLine(g);
    fillLinear(g, 560, 330, 100, 72, 0, {lighter(wood, 0.2), wood, darker(wood, 0.3)});
    g.drawRoundRect(560, 330, 100, 72, 8);
    g.endFill();
    line(g, 2, darker(wood, 0.35), 0.8);
    for (double y : {348.0, 368.0, 388.0}) {
        g.moveTo(562, y);
        g.lineTo(658, y);
    }
    noLine(g);
    // A half-transparent strip of light down the tank's left side. It comes after the hoops, so
    // they still show through it.
    g.beginFill(mix(light, wood, 0.5), 0.5);
    g.drawRect(562, 332, 14, 68);
    g.endFill();
    g.beginFill(darker(wood, 0.2));
    // The roof sticks out 8 beyond the tank on both sides, and its base at 334 lies below the
    // tank's top at 330, so it hides the rounded upper corners and the top of the light strip.
    polygon(g, {{552, 334}, {610, 296}, {668, 334}});
    g.endFill();
    // The aerial.
    line(g, 2.5, darker(colour, 0.15), 1);
    // The mast's tip is at (90, 336). sunsetCity() puts its red lamp there with numbers of its
    // own, so the two must be moved together.
    g.moveTo(90, 460);
    g.lineTo(90, 336);
    g.moveTo(66, 366);
    g.lineTo(114, 366);
    g.moveTo(74, 350);
    g.lineTo(106, 350);
    noLine(g);
}

} // namespace

void sunsetCity(Graphics& g) {
    const std::uint32_t top = darker(pal::SKY_EVENING, 0.1);
    // Colours and stops are paired by position, so the two lists need the same length and the
    // stops must rise.
    sky(g, {top, pal::SKY_AQUA, pal::SKY_CREAM, pal::SUNSET}, {0, 90, 170, 245});
    glow(g, 430, 300, 300, lighter(pal::SUNLIGHT, 0.2), 0.55);
    noLine(g);
    g.beginFill(lighter(pal::SUNLIGHT, 0.5));
    g.drawCircle(430, 290, 36);
    g.endFill();
    const std::uint32_t cloudLit = lighter(pal::SKY_CREAM, 0.3),
                        cloudShade = mix(pal::SUNSET, pal::TERRACOTTA, 0.4);
    cloud(g, 60, 120, 180, cloudLit, mix(cloudShade, pal::SKY_AQUA, 0.35));
    cloud(g, 480, 90, 150, cloudLit, mix(cloudShade, pal::SKY_AQUA, 0.45));
    // Three planes of buildings: far ones pale in the glow, near ones darker, windows warm.
    const std::uint32_t window = lighter(pal::SUNLIGHT, 0.2);
    // The rows go from far to near because later ones paint over earlier ones. Their tops sink
    // from 250 to 300 to 360, which leaves the farther rows showing above. The sun's disc reaches
    // down to 326, so the far buildings can cut into it.
    skyline(g, 0, 40, 80, 250, 70, mix(pal::SKY_CREAM, pal::TERRACOTTA, 0.35), window, 0.1, 31, 4);
    skyline(g, -10, 60, 110, 300, 80, mix(pal::TERRACOTTA, pal::SANDSTONE, 0.4), window, 0.3, 41, 6, 0.2);
    skyline(g, -30, 80, 140, 360, 70, darker(pal::TERRACOTTA, 0.3), window, 0.35, 51, 12, 0.25);
    nearRoof(g, darker(pal::TERRACOTTA, 0.45), pal::SUNLIGHT);
    glow(g, 90, 334, 10, pal::FIRE_RED, 0.8);
    // Birds heading home.
    line(g, 2, darker(top, 0.3), 0.8);
    for (int k = 0; k < 4; ++k) {
        // The birds are 34 apart and the shift is scaled by only 10, so they keep their order; the
        // -6 * k lets the line climb to the right.
        const double x = 250 + 34 * k + 10 * hash(k, 3), y = 160 + 18 * hash(k, 4) - 6 * k;
        g.moveTo(x - 7, y - 3);
        g.curveTo(x - 3, y - 5, x, y);
        g.curveTo(x + 3, y - 5, x + 7, y - 3);
    }
    noLine(g);
    // The vignette comes last so that it darkens the edges of the whole picture, roof and birds
    // included.
    vignette(g, 0.35, darker(pal::SKY_EVENING, 0.65));
}

namespace {

// A pitched roof of tiles from x0 to x1, its ridge at `ridgeY`, its eaves at `eaveY`.
void tiledRoof(Graphics& g, double x0, double x1, double ridgeY, double eaveY, std::uint32_t tile, int seed) {
    // The roof is a trapezoid with a ridge 40 wide around mid, so x1 - x0 must be more than 40,
    // and eaveY must lie below ridgeY.
    const double mid = (x0 + x1) / 2;
    noLine(g);
    fillVertical(g, x0, ridgeY, x1 - x0, eaveY - ridgeY, {lighter(tile, 0.15), darker(tile, 0.15)});
    polygon(g, {{x0, eaveY}, {mid - 20, ridgeY}, {mid + 20, ridgeY}, {x1, eaveY}});
    g.endFill();
    line(g, 2, darker(tile, 0.25), 0.7);
    for (double y = ridgeY + 12; y < eaveY; y += 12) {
        // t is how far down the slope this course lies, and l and r are the sloping edges at that
        // height. For x0 = 0, x1 = 250, ridge 330 and eaves 420, the first course has y = 342 and
        // t = 0.13, so l = 91 and r = 159, and the line runs from 93 to 157.
        const double t = (y - ridgeY) / (eaveY - ridgeY);
        const double l = mid - 20 - (mid - 20 - x0) * t, r = mid + 20 + (x1 - mid - 20) * t;
        g.moveTo(l + 2, y);
        g.lineTo(r - 2, y);
    }
    noLine(g);
    // A chimney.
    const double cx = mid + (hash(seed, 1) - 0.5) * (x1 - x0) * 0.4;
    const double cy = ridgeY + 8;
    g.beginFill(mix(pal::BRICK, tile, 0.3));
    g.drawRect(cx - 12, cy - 38, 24, 46);
    g.endFill();
    g.beginFill(darker(mix(pal::BRICK, tile, 0.3), 0.25));
    g.drawRect(cx - 15, cy - 42, 30, 7);
    g.endFill();
}

} // namespace

void morningRoofs(Graphics& g) {
    sky(g, {darker(pal::SKY_DAY, 0.22), pal::SKY_DAY, mix(pal::SKY_HAZE, pal::SUNLIGHT, 0.5)}, {0, 140, 255});
    glow(g, 590, 110, 240, lighter(pal::SUNLIGHT, 0.6), 0.5);
    noLine(g);
    g.beginFill(lighter(pal::SUNLIGHT, 0.55));
    g.drawCircle(590, 110, 28);
    g.endFill();
    cloud(g, 70, 90, 170, lighter(pal::SKY_HAZE, 0.5), mix(pal::SKY_HAZE, pal::SKY_DAY, 0.4));
    cloud(g, 330, 150, 120, lighter(pal::SKY_HAZE, 0.5), mix(pal::SKY_HAZE, pal::SKY_DAY, 0.4));
    // Far towers in the haze, then tiled roofs coming near.
    const std::uint32_t haze = mix(pal::SKY_HAZE, pal::SKY_DAY, 0.5);
    skyline(g, 0, 30, 60, 230, 80, mix(haze, pal::STEEL_TEAL, 0.25), lighter(haze, 0.3), 0.0, 61, 14);
    skyline(g, -20, 70, 120, 300, 60, mix(haze, pal::SANDSTONE, 0.45), mix(pal::SKY_HAZE, pal::SUNLIGHT, 0.3),
            0.25, 71, 8, 0.15);
    const std::uint32_t tile = mix(pal::TERRACOTTA, haze, 0.2);
    // The roofs overlap, 200 to 250 and 440 to 480, so the order of these calls decides which one
    // lies in front.
    tiledRoof(g, 0, 250, 330, 420, tile, 1);
    tiledRoof(g, 200, 480, 350, 440, darker(tile, 0.05), 2);
    tiledRoof(g, 440, 700, 320, 425, mix(tile, pal::SANDSTONE, 0.3), 3);
    // A washing line between two chimneys.
    line(g, 1.5, darker(haze, 0.5), 0.9);
    // The ends are fixed numbers, while tiledRoof() places its chimneys from seed and span, so
    // changing a roof does not move the line with it.
    g.moveTo(130, 300);
    g.curveTo(240, 330, 350, 312);
    noLine(g);
    const std::uint32_t cloths[] = {pal::PLASTIC_RED, pal::UI_PANEL, pal::PLASTIC_BLUE, pal::PLASTIC_YELLOW};
    for (int k = 0; k < 4; ++k) {
        // The sine puts the tops at about 316, 318, 317 and 313, and the lengths alternate between
        // 24 and 20.
        const double x = 160 + 45 * k, y = 310 + 8 * std::sin(0.9 + k * 0.6);
        g.beginFill(mix(cloths[k], haze, 0.3));
        g.drawRect(x - 10, y, 20, 24 - 4 * (k % 2));
        g.endFill();
    }
    nearRoof(g, mix(pal::SANDSTONE, pal::TERRACOTTA, 0.5), pal::SUNLIGHT);
    // Pigeons on the ledge.
    for (int k = 0; k < 3; ++k) {
        const double x = 250 + 40 * k, y = 456;
        noLine(g);
        g.beginFill(mix(pal::METAL, haze, 0.3));
        g.drawEllipse(x - 9, y - 10, 18, 11);
        g.endFill();
        g.beginFill(mix(pal::METAL, haze, 0.2));
        // The head sits 8 to the right of the body's middle, or to the left for the second bird,
        // which so faces the other way.
        g.drawCircle(x + (k % 2 ? -8 : 8), y - 12, 5);
        g.endFill();
    }
    vignette(g, 0.35, darker(pal::SKY_DAY, 0.65));
}

} // namespace art::scenery::backgrounds
