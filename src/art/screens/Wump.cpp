/*
 * Draws two figures straight into the given graphics, keeping nothing between calls. The first is
 * placed by its body's centre and scales with r, though its line widths stay fixed; the second is
 * placed by its feet and has one size. Shapes are layered back to front, and line styles carry
 * over from one shape to the next, so reordering steps can change outlines as well as overlaps.
 */
#include "art/screens/Wump.h"

#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "platform/display/Graphics.h"

#include <numbers>

namespace art::screens {

using namespace palette;

void wump(display::Graphics& g, double x, double y, double r, std::uint32_t colour, WumpMood mood) {
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(shade(colour, -0.25));
    // The feet go first so that the body hides their tops. They reach y + 1.1 r: with r = 50, the
    // figure stands 55 px below its centre.
    g.drawEllipse(x - r * 0.75, y + r * 0.7, r * 0.6, r * 0.4);
    g.drawEllipse(x + r * 0.15, y + r * 0.7, r * 0.6, r * 0.4);
    g.endFill();
    display::Matrix m;
    m.createGradientBox(r * 2, r * 2, 0, x - r, y - r);
    g.beginGradientFill(display::GradientType::Radial, {shade(colour, 0.35), colour}, {1, 1}, {0, 255}, m,
                        -0.3);
    g.drawCircle(x, y, r);
    g.endFill();
    for (double side : {-1.0, 1.0}) {
        g.lineStyle(2, OUTLINE);
        g.beginFill(EYE_WHITE);
        g.drawCircle(x + side * r * 0.35, y - r * 0.35, r * 0.24);
        g.endFill();
        g.lineStyle();
        g.beginFill(PUPIL);
        // Not multiplied by `side`, so both pupils shift the same way: left when worried,
        // otherwise right.
        const double look = mood == WumpMood::Worried ? -0.05 : 0.06;
        g.drawCircle(x + side * r * 0.35 + r * look, y - r * 0.3, r * 0.11);
        g.endFill();
        if (mood == WumpMood::Worried) {
            g.lineStyle(2, OUTLINE);
            // The brow's inner end is the higher one, which gives the worried slant on both sides.
            g.moveTo(x + side * r * 0.18, y - r * 0.66);
            g.lineTo(x + side * r * 0.52, y - r * 0.56);
        }
    }
    // The eyes leave either no line or a thinner one, so the mouth sets its own.
    g.lineStyle(2.5, OUTLINE);
    switch (mood) {
    case WumpMood::Hungry:
        g.beginFill(MOUTH);
        g.drawEllipse(x - r * 0.38, y - r * 0.02, r * 0.76, r * 0.58);
        g.endFill();
        g.lineStyle();
        g.beginFill(TONGUE);
        g.drawEllipse(x - r * 0.2, y + r * 0.3, r * 0.4, r * 0.2);
        g.endFill();
        break;
    case WumpMood::Happy:
        g.beginFill(MOUTH);
        g.moveTo(x - r * 0.45, y + r * 0.05);
        // A curve passes halfway to its control point, so the upper lip dips to 0.125 r and the
        // lower to 0.4 r.
        g.curveTo(x, y + r * 0.2, x + r * 0.45, y + r * 0.05);
        g.curveTo(x, y + r * 0.75, x - r * 0.45, y + r * 0.05);
        g.endFill();
        break;
    case WumpMood::Worried:
        g.moveTo(x - r * 0.3, y + r * 0.35);
        g.curveTo(x, y + r * 0.15, x + r * 0.3, y + r * 0.35);
        break;
    }
}

void professor(display::Graphics& g, double x, double y) {
    g.lineStyle(2.5, OUTLINE);
    // Legs and shoes.
    g.beginFill(INK);
    // The legs start 4 px above the coat's hem, which is drawn later and covers the join.
    g.drawRect(x - 18, y - 40, 12, 36);
    g.drawRect(x + 6, y - 40, 12, 36);
    g.drawEllipse(x - 26, y - 8, 22, 10);
    g.drawEllipse(x + 4, y - 8, 22, 10);
    g.endFill();
    // Lab coat.
    g.beginFill(LAB_COAT);
    g.moveTo(x - 30, y - 36);
    g.lineTo(x - 24, y - 104);
    g.curveTo(x, y - 114, x + 24, y - 104);
    g.lineTo(x + 30, y - 36);
    g.lineTo(x - 30, y - 36);
    g.endFill();
    g.moveTo(x, y - 108);
    g.lineTo(x, y - 40);
    // Head, hair, glasses.
    g.beginFill(SKIN);
    g.drawCircle(x, y - 128, 20);
    g.endFill();
    g.beginFill(HAIR_GREY);
    g.drawEllipse(x - 30, y - 150, 18, 22);
    g.drawEllipse(x + 12, y - 150, 18, 22);
    g.drawEllipse(x - 12, y - 156, 24, 12);
    g.endFill();
    g.lineStyle(2, OUTLINE);
    g.beginFill(HIGHLIGHT, 0.7);
    g.drawCircle(x - 8, y - 128, 7);
    g.drawCircle(x + 8, y - 128, 7);
    g.endFill();
    // The mouth is a bare stroke that uses the glasses' 2 px line.
    g.moveTo(x - 6, y - 115);
    g.curveTo(x, y - 111, x + 6, y - 115);
    // Arm holding up the flask, and its glow.
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(LAB_COAT);
    g.drawRoundRect(x + 18, y - 100, 34, 12, 12);
    g.endFill();
    display::Matrix glow;
    // Centred on (x + 62, y - 117) like the circle below, whose radius is half the box, so the
    // glow fades to nothing right at its rim.
    glow.createGradientBox(90, 90, 0, x + 17, y - 162);
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Radial, {LIQUID, LIQUID}, {0.55, 0}, {0, 255}, glow);
    g.drawCircle(x + 62, y - 117, 45);
    g.endFill();
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(HIGHLIGHT, 0.8);
    g.drawRect(x + 56, y - 142, 12, 14);
    g.endFill();
    g.beginFill(LIQUID);
    g.moveTo(x + 56, y - 130);
    g.lineTo(x + 46, y - 102);
    g.curveTo(x + 62, y - 94, x + 78, y - 102);
    g.lineTo(x + 68, y - 130);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.6);
    // The bubbles drift right and grow as they rise, from radius 2.5 to 4.5.
    for (int i = 0; i < 3; ++i)
        g.drawCircle(x + 58 + i * 6, y - 150 - i * 9, 2.5 + i);
    g.endFill();
}

} // namespace art::screens
