// Pressure buttons, the moving platform's pieces, the two pipes, the spikes and the liquid
// rectangle that the editor places.
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/objects/Brush.h"
#include "art/objects/ObjectGroups.h"

#include <cmath>

namespace art::objects {

using namespace brush;
namespace pal = palette;

namespace {

// ---- Pressure buttons -------------------------------------------------------------------------

constexpr int BUTTON_FRAMES = 6;
constexpr double CAP_TRAVEL = 7; // the cap sinks this far into its base

void pressButton(Graphics& g, int f, std::uint32_t color) {
    const double t = ease(double(f - 1) / (BUTTON_FRAMES - 1));
    const double dy = CAP_TRAVEL * t;
    // The cap (behind the base, so that it sinks into it).
    outline(g);
    g.beginFill(pal::METAL_DARK);
    g.drawRect(-8, -2 + dy, 16, 6);
    g.endFill();
    outline(g);
    fillVertical(g, -21.5, -10.5 + dy, 43, 11, {lighter(color, 0.45), color, darker(color, 0.3)}, {},
                 {0, 110, 255});
    g.drawRoundRect(-21.5, -10.5 + dy, 43, 11, 12, 10);
    g.endFill();
    gloss(g, -16, -9.5 + dy, 22, 4, 0.6);
    // The base.
    outline(g);
    fillVertical(g, -31, 1.7, 62, 14, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK});
    g.drawRoundRect(-31, 1.7, 62, 14, 10, 8);
    g.endFill();
    line(g, 1.2, pal::METAL_DARK, 0.8);
    g.moveTo(-26, 5.5);
    g.lineTo(26, 5.5);
    for (int s : {-1, 1})
        rivet(g, s * 25, 10.5, 2.2);
    // The lamp on the front lights up as the cap goes home.
    outline(g, 1, 1.2);
    g.beginFill(mix(darker(color, 0.6), lighter(color, 0.3), t));
    g.drawCircle(0, 10.5, 2.8);
    g.endFill();
    if (t > 0.5) {
        noLine(g);
        fillRadial(g, 0, 10.5, 9, {lighter(color, 0.5), color}, {0.7 * (t - 0.5) * 2, 0});
        g.drawCircle(0, 10.5, 9);
        g.endFill();
    }
}

// ---- Moving platform pieces -------------------------------------------------------------------
// The row puts a left end, centre pieces 40 px apart and a right end together; the ends carry
// their registration point at their outer end. The beam is 20 px thick.

constexpr double BEAM_H = 20;

void beamBody(Graphics& g, double x0, double x1, double roundLeft, double roundRight) {
    const double h = BEAM_H, y = -h / 2;
    outline(g);
    fillVertical(g, x0, y, x1 - x0, h, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK}, {}, {0, 120, 255});
    // A bar with round outer ends only.
    g.moveTo(x0 + roundLeft, y);
    g.lineTo(x1 - roundRight, y);
    if (roundRight > 0)
        g.cubicCurveTo(x1 + roundRight * 0.33, y, x1 + roundRight * 0.33, y + h, x1 - roundRight, y + h);
    else
        g.lineTo(x1, y + h);
    g.lineTo(x0 + roundLeft, y + h);
    if (roundLeft > 0)
        g.cubicCurveTo(x0 - roundLeft * 0.33, y + h, x0 - roundLeft * 0.33, y, x0 + roundLeft, y);
    else
        g.lineTo(x0, y);
    if (roundRight <= 0) {
        g.moveTo(x1, y);
        g.lineTo(x1, y + h);
    }
    g.endFill();
    gloss(g, x0 + 3, y + 1.5, (x1 - x0) * 0.8, 4, 0.5);
}

// Yellow and black warning stripes along the middle of the beam, between x0 and x1.
void hazardBand(Graphics& g, double x0, double x1) {
    const double y0 = -4, y1 = 4;
    line(g, 1, pal::OUTLINE, 0.9);
    g.beginFill(pal::PLASTIC_YELLOW);
    g.drawRect(x0, y0, x1 - x0, y1 - y0);
    g.endFill();
    noLine(g);
    g.beginFill(pal::INK);
    for (double x = x0 - 8; x < x1; x += 10) {
        const double a = std::max(x, x0), b = std::min(x + 5, x1);
        const double c = std::max(x + 8, x0), d = std::min(x + 13, x1);
        if (b <= a || d <= c) continue;
        polygon(g, {{a, y1}, {b, y1}, {d, y0}, {c, y0}});
    }
    g.endFill();
}

void platformCentre(Graphics& g) {
    beamBody(g, -20, 20, 0, 0);
    hazardBand(g, -20, 20);
    rivet(g, -14, -7, 1.8);
    rivet(g, 14, -7, 1.8);
}

void platformEnd(Graphics& g, bool left) {
    const double len = 38.5;
    const double x0 = left ? 0 : -len, x1 = left ? len : 0;
    beamBody(g, x0, x1, left ? 10 : 0, left ? 0 : 10);
    hazardBand(g, left ? 12 : -len, left ? len : -12);
    rivet(g, left ? 6 : -6, 0, 3.2);
}

// ---- Pipes ------------------------------------------------------------------------------------
// Drawn over the polygons their physics uses: the tube, then a collar at each opening with the
// dark mouth showing on its outer face.

void tube(Graphics& g, const Poly& body) {
    outline(g);
    fillLinear(g, -50, -50, 100, 100, PI / 4, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK}, {},
               {0, 110, 255});
    roundedPolygon(g, body, 9);
    g.endFill();
}

void collar(Graphics& g, const Poly& quad, Pt mouth, Pt along, double mouthLen) {
    outline(g);
    fillLinear(g, quad[0].x, quad[0].y, 30, 30, PI / 3, {lighter(pal::METAL_DARK, 0.35), pal::METAL_DARK});
    roundedPolygon(g, quad, 3);
    g.endFill();
    // Bolt heads along the collar.
    const Pt c{(quad[0].x + quad[1].x + quad[2].x + quad[3].x) / 4,
               (quad[0].y + quad[1].y + quad[2].y + quad[3].y) / 4};
    for (double s : {-0.33, 0.33})
        rivet(g, c.x + along.x * s * mouthLen, c.y + along.y * s * mouthLen, 2.2);
    // The dark mouth, an ellipse along the outer face.
    const double ang = std::atan2(along.y, along.x);
    const double ca = std::cos(ang), sa = std::sin(ang);
    const double rx = mouthLen / 2 - 3, ry = 2.6;
    Poly oval;
    for (int i = 0; i < 20; ++i) {
        const double a = 2 * PI * i / 20;
        const double x = rx * std::cos(a), y = ry * std::sin(a);
        oval.push_back({mouth.x + x * ca - y * sa, mouth.y + x * sa + y * ca});
    }
    outline(g, 1, 1.4);
    g.beginFill(pal::INK);
    smoothClosed(g, oval);
    g.endFill();
}

Pt unit(Pt a, Pt b) {
    const double l = std::hypot(b.x - a.x, b.y - a.y);
    return {(b.x - a.x) / l, (b.y - a.y) / l};
}
Pt midpoint(Pt a, Pt b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void pipe1(Graphics& g) {
    tube(g, {{-10.5, -27},
             {26.3, -25},
             {24.7, -2.45},
             {15.55, 16.6},
             {-1.95, 24.85},
             {-26, 25.65},
             {-26, -9.7},
             {-14.45, -15.15}});
    const Pt a{-12.8, -41.7}, b{26.2, -40.85}, c{-39.9, -11.95}, d{-39.35, 27.5};
    collar(g, {a, b, {26.3, -24}, {-10.2, -25.65}}, midpoint(a, b), unit(a, b), 39);
    collar(g, {c, {-24.2, -9.7}, {-24.2, 25.65}, d}, midpoint(c, d), unit(c, d), 39.5);
}

void pipe2(Graphics& g) {
    const Pt e{13.2, -49.9}, f{47.5, -30.15};
    const Pt in{-0.5, 0.866}; // into the tube from the upper opening
    const Pt ei{e.x + in.x * 12, e.y + in.y * 12}, fi{f.x + in.x * 12, f.y + in.y * 12};
    tube(g, {{-35, -11.5},
             {-20.6, -11.15},
             {-7.75, -15.3},
             {ei.x + 1, ei.y + 2},
             {fi.x - 1, fi.y - 1},
             {37.6, -10.25},
             {25.4, 7.6},
             {11.3, 18.05},
             {-7.9, 23.6},
             {-27.35, 24.25},
             {-35, 23.8}});
    const Pt a{-47.15, -14.75}, l{-47.35, 24.65};
    collar(g, {a, {-33, -11.2}, {-33, 24}, l}, midpoint(a, l), unit(a, l), 39.4);
    collar(g, {e, f, fi, ei}, midpoint(e, f), unit(e, f), 39.6);
}

// ---- Spikes -----------------------------------------------------------------------------------

void spikes(Graphics& g) {
    for (int j = 0; j < 3; ++j) {
        const double dx = 21.3 * j;
        const Poly s{
            {-31.3 + dx, 20}, {-26.7 + dx, -4.3}, {-21.3 + dx, -19.1}, {-15.8 + dx, -4.3}, {-11.1 + dx, 20}};
        outline(g);
        fillLinear(g, -31.3 + dx, -19.1, 20.2, 39, 0,
                   {pal::RIVET, pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK}, {}, {0, 90, 150, 255});
        smoothOpen(g, {s[0], s[1], s[2]});
        g.lineTo(s[2].x, s[2].y);
        g.curveTo(s[3].x, s[3].y, s[4].x, s[4].y);
        g.lineTo(s[0].x, s[0].y);
        g.endFill();
        // A glint along the lit side.
        line(g, 1.2, pal::HIGHLIGHT, 0.7);
        g.moveTo(-25.5 + dx, 10);
        g.curveTo(-24.8 + dx, -3, -21.6 + dx, -14);
    }
    outline(g);
    fillVertical(g, -33, 12, 66, 9, {pal::METAL, pal::METAL_DARK});
    g.drawRoundRect(-33, 12, 66, 9, 6);
    g.endFill();
    for (double x : {-26.0, 0.0, 26.0})
        rivet(g, x, 16.5, 2);
}

// ---- The liquid rectangle (editor) ------------------------------------------------------------
// Exactly 120 x 120 around its centre, so the level makes its drops in the box it shows.

void waterBox(Graphics& g) {
    noLine(g);
    fillVertical(g, -60, -60, 120, 120,
                 {pal::LIQUID_VIOLET_LIGHT, pal::LIQUID_VIOLET, pal::LIQUID_VIOLET_DARK}, {0.6, 0.7, 0.8});
    g.drawRect(-60, -60, 120, 120);
    g.endFill();
    // Waves across the top and a few bubbles.
    line(g, 2, pal::HIGHLIGHT, 0.6);
    for (int k = 0; k < 3; ++k) {
        const double y = -46 + k * 10;
        g.moveTo(-52, y);
        for (int i = 0; i < 4; ++i) {
            const double x = -52 + 26 * i;
            g.curveTo(x + 6.5, y - 4, x + 13, y);
            g.curveTo(x + 19.5, y + 4, x + 26, y);
        }
    }
    for (int i = 0; i < 7; ++i) {
        const double x = -45 + 90 * hash(i, 1), y = -10 + 60 * hash(i, 2), r = 2.5 + 4 * hash(i, 3);
        line(g, 1.2, pal::HIGHLIGHT, 0.7);
        g.beginFill(pal::HIGHLIGHT, 0.2);
        g.drawCircle(x, y, r);
        g.endFill();
    }
    noLine(g);
    g.beginFill(pal::LIQUID_VIOLET_DARK);
    g.drawRect(-60, -60, 120, 120);
    g.drawRect(-58, -58, 116, 116);
    g.endFill();
}

} // namespace

std::vector<SymbolDefinition> deviceSymbols() {
    std::vector<SymbolDefinition> out;
    // Buttons play their press once and hold it (the game stops them on the last frame).
    out.push_back(kit::animation(
        "ButtonRedSprite", BUTTON_FRAMES, [](Graphics& g, int f) { pressButton(g, f, pal::BUTTON_RED); },
        true));
    out.push_back(kit::animation(
        "ButtonGreenSprite", BUTTON_FRAMES, [](Graphics& g, int f) { pressButton(g, f, pal::BUTTON_GREEN); },
        true));
    out.push_back(
        kit::sized(kit::still("MoveBlockLeftSprite", [](Graphics& g) { platformEnd(g, true); }), 38.5, 20));
    out.push_back(kit::sized(kit::still("MoveBlockCenterSprite", platformCentre), 40, 20));
    out.push_back(
        kit::sized(kit::still("MoveBlockRightSprite", [](Graphics& g) { platformEnd(g, false); }), 38.5, 20));
    out.push_back(kit::still("PipeSprite1", pipe1));
    out.push_back(kit::still("PipeSprite2", pipe2));
    out.push_back(kit::still("SpikesSprite", spikes));
    out.push_back(kit::sized(kit::still("WaterBlockSprite", waterBox), 120, 120));
    return out;
}

} // namespace art::objects
