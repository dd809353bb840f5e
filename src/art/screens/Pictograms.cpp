/*
 * Draws small pictures as vector shapes, each by a free function that keeps no state between
 * calls. A function first gets a pen moved and scaled to the wanted place, then paints in fixed
 * local coordinates around (0, 0), from the back shapes to the front ones. Since all strokes and
 * fills go to the caller's Graphics, line styles set here remain on it afterwards. The candle
 * reuses the flame picture; the others stand alone.
 */
#include "art/screens/Pictograms.h"

#include "art/Palette.h"
#include "art/characters/Pen.h"
#include "art/screens/ScreenArt.h"

#include <cmath>
#include <numbers>

namespace art::screens::pictograms {
namespace {

using namespace palette;
using paint::Pen;

// A pen placed at (x, y) and scaled by s: the pictures below are drawn in their own 44 px box.
Pen placed(display::Graphics& g, double x, double y, double s) {
    // The move comes before the scaling, so (x, y) is in the caller's units and only the picture's
    // own coordinates are multiplied by s. A local point (0, -17) lands at (x, y - 17 * s).
    Pen p(g);
    p.translate(x, y);
    p.scale(s, s);
    return p;
}

void outline(Pen& p, double width = 2.5) {
    p.lineStyle(width, OUTLINE);
}

} // namespace

void flame(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(FIRE_ORANGE);
    p.moveTo(0, -22);
    p.curveTo(16, -6, 13, 8);
    p.curveTo(9, 18, 0, 18);
    p.curveTo(-9, 18, -13, 8);
    p.curveTo(-15, -4, -6, -8);
    p.curveTo(-4, -14, 0, -22);
    p.endFill();
    // Clearing the line style leaves the inner flame without an outline. It spans -6 to 15 and so
    // stays within the orange one, which spans -22 to 18.
    p.lineStyle();
    p.beginFill(FIRE_YELLOW);
    p.moveTo(0, -6);
    p.curveTo(8, 4, 6, 10);
    p.curveTo(3, 15, 0, 15);
    p.curveTo(-3, 15, -6, 10);
    p.curveTo(-7, 3, 0, -6);
    p.endFill();
}

void pointerHand(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(HIGHLIGHT);
    // The outline starts and ends at the left side of the finger and runs clockwise over the tip,
    // the palm and the thumb.
    p.moveTo(-4, -20);
    p.curveTo(-4, -24, 0, -24);
    p.curveTo(4, -24, 4, -20);
    p.lineTo(4, -6);
    p.lineTo(14, -4);
    p.curveTo(18, -3, 17, 2);
    p.lineTo(14, 16);
    p.curveTo(13, 20, 9, 20);
    p.lineTo(-4, 20);
    p.curveTo(-8, 20, -10, 16);
    p.lineTo(-16, 4);
    p.curveTo(-17, 0, -13, -1);
    p.lineTo(-4, 4);
    p.lineTo(-4, -20);
    p.endFill();
    p.lineStyle(2, UI_ACCENT);
    // The angles are in radians, and as y grows downwards the negative ones point up. Each ray
    // runs from 9 to 14 away from (0, -20), the middle of the finger tip's curve; the one at -1.57
    // goes straight up from y -29 to -34.
    for (double a : {-2.4, -1.57, -0.75}) {
        p.moveTo(std::cos(a) * 9, -20 + std::sin(a) * 9);
        p.lineTo(std::cos(a) * 14, -20 + std::sin(a) * 14);
    }
}

void hungryMouth(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(MONSTER_GREEN);
    p.drawCircle(0, 2, 19);
    p.endFill();
    p.beginFill(EYE_WHITE);
    p.drawCircle(-7, -6, 5);
    p.drawCircle(7, -6, 5);
    p.endFill();
    p.lineStyle();
    p.beginFill(PUPIL);
    // Both pupils sit 1 right of and 1 below the middle of their eyes, so the monster looks down
    // to the right.
    p.drawCircle(-6, -5, 2.2);
    p.drawCircle(8, -5, 2.2);
    p.endFill();
    outline(p);
    p.beginFill(MOUTH);
    p.moveTo(-10, 5);
    p.curveTo(0, 20, 10, 5);
    p.lineTo(-10, 5);
    p.endFill();
    outline(p, 2);
    p.beginFill(LIQUID_VIOLET);
    p.drawCircle(0, -22, 4);
    p.endFill();
}

void candle(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(shade(UI_PANEL, -0.05));
    p.drawRoundRect(-8, -4, 16, 24, 4);
    p.endFill();
    p.beginFill(METAL);
    p.drawEllipse(-15, 16, 30, 8);
    p.endFill();
    // No fill is open here, so this is only a stroke: the wick.
    p.moveTo(0, -4);
    p.lineTo(0, -9);
    // flame() places its own pen, so it needs the caller's coordinates and the offset has to be
    // scaled by hand. At half size the flame reaches 9 below its centre, to local y -8, and just
    // covers the wick's top at -9. It also clears the line style, so anything drawn after it must
    // set one.
    flame(g, x, y - 17 * s, 0.5 * s);
}

void pusher(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(METAL_DARK);
    p.drawRoundRect(-18, 12, 36, 8, 3);
    p.endFill();
    // The spring.
    p.lineStyle(3, OUTLINE);
    p.moveTo(0, 12);
    // The zigzag goes through (7, 8), (-7, 3.5), (7, -1) and (-7, -5.5). It starts on the base's
    // top edge and ends at y -8, under the plate that is painted afterwards from -14 to -7.
    for (int i = 0; i < 4; ++i) {
        p.lineTo(i % 2 ? -7 : 7, 8 - i * 4.5);
    }
    p.lineTo(0, -8);
    outline(p);
    p.beginFill(PLASTIC_RED);
    p.drawRoundRect(-16, -14, 32, 7, 3);
    p.endFill();
    p.lineStyle(2.5, UI_ACCENT);
    p.moveTo(-6, -18);
    p.lineTo(0, -23);
    p.lineTo(6, -18);
}

void fan(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(METAL_LIGHT);
    // The ring is shifted 4 to the left, so its right edge is at 14 and the wind lines from 17 to
    // 24 have room.
    p.drawCircle(-4, 0, 18);
    p.endFill();
    p.beginFill(PLASTIC_BLUE);
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * std::numbers::pi / 3;
        const double ca = std::cos(a), sa = std::sin(a);
        // px and py turn a blade's point (u, v) by the angle `a` and move it to the hub at (-4,
        // 0). The three blades are thus one shape at 0, 120 and 240 degrees. Its tip lies about
        // 15.3 from the hub, inside the ring's radius of 18.
        auto px = [&](double u, double v) { return -4 + u * ca - v * sa; };
        auto py = [&](double u, double v) { return u * sa + v * ca; };
        p.moveTo(px(2, 0), py(2, 0));
        p.curveTo(px(10, -9), py(10, -9), px(15, -3), py(15, -3));
        p.curveTo(px(12, 4), py(12, 4), px(2, 0), py(2, 0));
    }
    p.endFill();
    // The hub is painted over the blades to hide their roots, which begin 2 from its centre.
    p.beginFill(METAL_DARK);
    p.drawCircle(-4, 0, 4);
    p.endFill();
    p.lineStyle(2.5, WIND);
    for (double dy : {-8.0, 0.0, 8.0}) {
        p.moveTo(17, dy);
        p.lineTo(24, dy);
    }
}

void magnet(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(MAGNET_RED);
    // One closed path makes the horseshoe: down the outer left side, round the bottom and up the
    // right, then back along the inside. Both arms are 10 wide, as are the metal tips, which
    // overlap them by 1.
    p.moveTo(-18, -16);
    p.lineTo(-18, 2);
    p.curveTo(-18, 20, 0, 20);
    p.curveTo(18, 20, 18, 2);
    p.lineTo(18, -16);
    p.lineTo(8, -16);
    p.lineTo(8, 2);
    p.curveTo(8, 10, 0, 10);
    p.curveTo(-8, 10, -8, 2);
    p.lineTo(-8, -16);
    p.lineTo(-18, -16);
    p.endFill();
    p.beginFill(METAL_LIGHT);
    p.drawRect(-18, -22, 10, 7);
    p.drawRect(8, -22, 10, 7);
    p.endFill();
}

void draggedBlock(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(PLASTIC_YELLOW);
    p.drawRoundRect(-14, -10, 28, 20, 5);
    p.endFill();
    p.lineStyle();
    p.beginFill(HIGHLIGHT, 0.45);
    p.drawRoundRect(-10, -7, 20, 4, 2);
    p.endFill();
    // Arrows left and right: it can be moved.
    for (int dir : {-1, 1}) {
        outline(p, 2);
        p.beginFill(UI_ACCENT);
        // `dir` mirrors the triangle: its tip is at 25 and its base at 18 on either side, 4 clear
        // of the block's edge at 14.
        p.moveTo(dir * 25, 0);
        p.lineTo(dir * 18, -6);
        p.lineTo(dir * 18, 6);
        p.lineTo(dir * 25, 0);
        p.endFill();
    }
}

void cannon(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.save();
    // Only the barrel is turned, about a point on its own middle line, so the muzzle rises to the
    // right and ends near (19, -8), just below the first drop. restore() undoes the turn before
    // the wheel is painted over the barrel's rear.
    p.rotateAbout(-4, 4, -0.5);
    p.beginFill(METAL);
    p.drawRoundRect(-8, -3, 30, 14, 5);
    p.endFill();
    p.restore();
    p.beginFill(WOOD);
    p.drawCircle(-6, 10, 10);
    p.endFill();
    p.beginFill(LIQUID_VIOLET);
    p.drawCircle(20, -14, 4);
    p.drawCircle(14, -22, 3);
    p.endFill();
}

void pouringFlask(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    p.save();
    p.rotateAbout(0, 0, 0.6);
    outline(p);
    p.beginFill(HIGHLIGHT, 0.6);
    p.drawCircle(0, 4, 13);
    p.drawRect(-4, -16, 8, 10);
    p.endFill();
    p.lineStyle();
    p.beginFill(LIQUID_VIOLET);
    p.drawCircle(0, 6, 9);
    p.endFill();
    // The drops are placed after the turn is undone, so their coordinates are upright ones; they
    // shrink from 3.5 to 2.5 as they fall.
    p.restore();
    outline(p, 2);
    p.beginFill(LIQUID_VIOLET);
    p.drawCircle(14, -8, 3.5);
    p.drawCircle(19, 2, 3);
    p.drawCircle(21, 12, 2.5);
    p.endFill();
}

void lightBulb(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(FIRE_YELLOW);
    p.moveTo(-7, 8);
    p.curveTo(-16, 0, -14, -9);
    p.curveTo(-11, -22, 0, -22);
    p.curveTo(11, -22, 14, -9);
    p.curveTo(16, 0, 7, 8);
    p.lineTo(-7, 8);
    p.endFill();
    p.beginFill(METAL);
    // The socket's top edge meets the flat bottom of the glass: both are at y 8 and run from -7 to
    // 7.
    p.drawRoundRect(-7, 8, 14, 10, 3);
    p.endFill();
    p.lineStyle(2, HIGHLIGHT, 0.8);
    p.moveTo(-7, -12);
    p.curveTo(-6, -17, -1, -18);
}

void toggleSwitch(display::Graphics& g, double x, double y, double s) {
    Pen p = placed(g, x, y, s);
    outline(p);
    p.beginFill(METAL_DARK);
    p.drawRoundRect(-18, 2, 36, 16, 8);
    p.endFill();
    // The lever is a thick stroke rather than a filled shape. The knob comes after it and covers
    // its upper end.
    p.lineStyle(4, OUTLINE);
    p.moveTo(0, 10);
    p.lineTo(9, -12);
    outline(p);
    p.beginFill(UI_GOOD);
    p.drawCircle(9, -14, 6);
    p.endFill();
    p.lineStyle();
    p.beginFill(UI_GOOD);
    p.drawCircle(-11, 10, 3);
    p.endFill();
    p.beginFill(BUTTON_RED);
    p.drawCircle(11, 10, 3);
    p.endFill();
}

} // namespace art::screens::pictograms
