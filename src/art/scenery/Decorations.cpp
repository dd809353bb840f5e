// The fourteen decorations: small props that live on the backgrounds, each a seamless loop held
// as child 0 of its symbol (the game darkens them a little when it captures them).
//   1 hanging lamp      2 potted plant      3 pendulum clock    4 bubbling flask
//   5 turning gears     6 dripping pipe     7 glowing mushrooms 8 twinkling crystals
//   9 cobweb and spider 10 porthole         11 control panel    12 swaying fern
//   13 chain and hook   14 specimen jar
// Pieces that swing or turn are still symbols placed by a pose that follows the frame.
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

// Frames in one pass of a decoration. Integer divisions below split it into 4 visits of 6 frames
// for the crystal sparkle and 3 wobbles of 8 frames for the gauge needle, so a new length should
// divide by both 4 and 3.
constexpr int LOOP = 24;

// Angle for frame f, moving up to `degrees` to either side of rest. `shift` offsets the sine, so
// two swinging parts need not move in step.
double swing(int f, double degrees, double shift = 0) {
    return degrees * loopSin(f, LOOP, shift);
}

// Adapts a drawing that takes no frame to the per-frame signature by dropping the frame number.
// The closure owns the moved-in function, so it can outlive this call. Unlike kit::still it
// returns a drawing function, not a symbol.
kit::DrawFn still(kit::StillFn draw) {
    return [d = std::move(draw)](Graphics& g, int) { d(g); };
}

// ---- 1: the hanging lamp ------------------------------------------------------------------------
void lamp(Graphics& g) {
    // The cord starts at (0, 0) because that is the point the lamp swings about; moving the
    // drawing would move the pivot off the top of the cord.
    line(g, 2, pal::OUTLINE, 1);
    g.moveTo(0, 0);
    g.lineTo(0, 50);
    outline(g);
    fillVertical(g, -22, 50, 44, 22, {pal::BUTTON_GREEN, darker(pal::BUTTON_GREEN, 0.4)});
    g.moveTo(-6, 50);
    g.lineTo(6, 50);
    g.lineTo(22, 70);
    g.lineTo(-22, 70);
    g.lineTo(-6, 50);
    g.endFill();
    outline(g, 1, 1.6);
    fillRadial(g, 0, 72, 9, {pal::HIGHLIGHT, pal::FIRE_YELLOW});
    g.drawCircle(0, 72, 6.5);
    g.endFill();
    noLine(g);
    // The light fades from 0.35 alpha at the shade's rim, y = 70, to nothing at y = 130, exactly
    // where the cone ends, so no lower edge shows. Being part of the still lamp, it swings along
    // with it.
    fillVertical(g, -22, 70, 44, 60, {pal::FIRE_YELLOW, pal::FIRE_YELLOW}, {0.35, 0});
    polygon(g, {{-20, 71}, {20, 71}, {42, 130}, {-42, 130}});
    g.endFill();
    gloss(g, -14, 54, 12, 8, 0.5);
}

// ---- 2: the potted plant ------------------------------------------------------------------------
void plant(Graphics& g, int f) {
    for (int k = 0; k < 5; ++k) {
        // Leaves fan out around straight up (-PI / 2) in steps of 0.45 radians: k = 0 leans 0.9 to
        // the left, k = 2 stands upright, k = 4 leans 0.9 to the right.
        const double a = -PI / 2 + (k - 2) * 0.45;
        const double sway = 3.5 * loopSin(f, LOOP, k * 0.9);
        const double len = 34 + 8 * (k % 2);
        // Sway is added to the tip's x and nowhere else. Both edges and the midrib start at the
        // fixed point (0, -16), so the leaf bends from its root instead of sliding.
        const double tx = std::cos(a) * len + sway, ty = -18 + std::sin(a) * len;
        outline(g, 1, 1.6);
        g.beginFill(k % 2 ? pal::GRASS : lighter(pal::GRASS, 0.2));
        g.moveTo(0, -16);
        g.cubicCurveTo(tx * 0.3 - 8, ty * 0.6 - 6, tx - 6, ty + 2, tx, ty);
        g.cubicCurveTo(tx + 6, ty + 6, tx * 0.3 + 8, ty * 0.6 + 6, 0, -16);
        g.endFill();
        line(g, 1, darker(pal::GRASS, 0.4), 0.7);
        g.moveTo(0, -16);
        g.curveTo(tx * 0.5, ty * 0.6 - 4, tx, ty);
    }
    // The pot comes after the leaves so that its body and rim cover the point where they meet.
    outline(g);
    fillLinear(g, -16, -18, 32, 30, 0,
               {pal::MONSTER_ORANGE, lighter(pal::MONSTER_ORANGE, 0.3), darker(pal::MONSTER_ORANGE, 0.3)});
    polygon(g, {{-17, -18}, {17, -18}, {12, 12}, {-12, 12}});
    g.endFill();
    outline(g, 1, 1.6);
    g.beginFill(darker(pal::MONSTER_ORANGE, 0.2));
    g.drawRoundRect(-19, -22, 38, 7, 4);
    g.endFill();
}

// ---- 3: the pendulum clock ----------------------------------------------------------------------
void clockCase(Graphics& g) {
    outline(g);
    fillVertical(g, -22, -30, 44, 110, {pal::WOOD_LIGHT, pal::WOOD, pal::WOOD_DARK});
    g.drawRoundRect(-22, -30, 44, 110, 20);
    g.endFill();
    outline(g, 1, 1.4);
    g.beginFill(darker(pal::WOOD_DARK, 0.2));
    g.drawRoundRect(-13, 16, 26, 56, 10);
    g.endFill();
    outline(g);
    g.beginFill(pal::UI_PANEL);
    g.drawCircle(0, -8, 17);
    g.endFill();
    // The hands are painted on the still case, so they stay put while the pendulum moves.
    line(g, 2, pal::INK);
    g.moveTo(0, -8);
    g.lineTo(0, -20);
    g.moveTo(0, -8);
    g.lineTo(8, -4);
    flatCircle(g, 0, -8, 2, pal::INK, 1, false);
}
void pendulum(Graphics& g) {
    // Drawn from its own pivot at (0, 0), with the bob centred 40 below. The clock places that
    // origin at (0, 20), just inside the top of the dark window, which starts at y = 16.
    line(g, 2, pal::METAL_DARK);
    g.moveTo(0, 0);
    g.lineTo(0, 38);
    outline(g, 1, 1.4);
    fillRadial(g, -2, 38, 8, {pal::STAR, darker(pal::STAR, 0.35)});
    g.drawCircle(0, 40, 6.5);
    g.endFill();
}

// ---- 4: the bubbling flask ----------------------------------------------------------------------
void flask(Graphics& g, int f) {
    outline(g);
    g.beginFill(pal::LAB_COAT, 0.35);
    g.moveTo(-6, -44);
    g.lineTo(-6, -22);
    g.cubicCurveTo(-30, -10, -30, 22, 0, 22);
    g.cubicCurveTo(30, 22, 30, -10, 6, -22);
    g.lineTo(6, -44);
    g.lineTo(-6, -44);
    g.endFill();
    noLine(g);
    fillVertical(g, -25, -8, 50, 30, {lighter(pal::MONSTER_GREEN, 0.2), darker(pal::MONSTER_GREEN, 0.2)});
    g.moveTo(-24, -4);
    g.cubicCurveTo(-10, 0, 10, -8, 24, -4);
    g.cubicCurveTo(26, 16, 14, 20, 0, 20);
    g.cubicCurveTo(-14, 20, -26, 16, -24, -4);
    g.endFill();
    for (int k = 0; k < 5; ++k) {
        // Starting the bubbles 5 frames apart spreads the five of them over the 24-frame loop, so
        // they rise as a stream and not as a clump.
        const double t = phase(f + k * 5, LOOP);
        // A bubble climbs from y = 14 near the bottom to y = -48, just past the mouth at -44. Its
        // hash arguments leave out the frame, so its column holds still apart from the small sine
        // wobble.
        const double y = 14 - t * 62, x = -8 + 16 * hash(k, 3) + 2 * std::sin(t * 6 + k);
        // Opacity is zero at both ends of the rise, which hides the jump from the mouth back to
        // the bottom when the loop restarts.
        const double a = std::sin(PI * t);
        line(g, 1, pal::HIGHLIGHT, 0.8 * a);
        g.beginFill(lighter(pal::MONSTER_GREEN, 0.5), 0.5 * a);
        // Above y = -22 the flask narrows to a neck 6 wide on either side, so x is quartered
        // there: a bubble at x = 8 in the belly passes through the neck at x = 2.
        g.drawCircle(x * (y < -22 ? 0.25 : 1), y, 2 + 1.5 * hash(k, 4));
        g.endFill();
    }
    gloss(g, -18, -12, 8, 20, 0.45);
    outline(g, 1, 1.6);
    g.beginFill(pal::METAL_DARK);
    polygon(g, {{-24, 22}, {24, 22}, {28, 30}, {-28, 30}});
    g.endFill();
}

// ---- 5: two gears --------------------------------------------------------------------------------
void gearShape(Graphics& g, double r, int teeth, std::uint32_t color) {
    Poly pts;
    // Four points make one tooth: points 1 and 2 lie on the outer radius, 0 and 3 at 0.8 of it.
    // With the half-step offset, a gap is centred on angle 0 and the first tooth half a pitch
    // later, at 15 degrees for 12 teeth and 22.5 for 8. The meshing angles in decorationSymbols
    // depend on this.
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = 2 * PI * (i + 0.5) / (teeth * 4);
        const double rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.8;
        pts.push_back({rr * std::cos(a), rr * std::sin(a)});
    }
    outline(g);
    fillRadial(g, -r * 0.3, -r * 0.3, r * 1.5, {lighter(color, 0.3), color, darker(color, 0.3)});
    polygon(g, pts);
    // The hub circle joins the fill opened for the toothed outline, so it has to come before
    // endFill.
    g.drawCircle(0, 0, r * 0.28);
    g.endFill();
    for (int k = 0; k < 4; ++k) {
        const double a = k * PI / 2 + PI / 4;
        flatCircle(g, std::cos(a) * r * 0.55, std::sin(a) * r * 0.55, r * 0.1, darker(color, 0.4), 1, false);
    }
}

// ---- 6: the dripping pipe ------------------------------------------------------------------------
void dripPipe(Graphics& g, int f) {
    outline(g);
    fillVertical(g, -40, -12, 80, 16, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK});
    g.drawRect(-40, -12, 80, 16);
    g.endFill();
    outline(g);
    fillVertical(g, -6, 4, 12, 10, {pal::METAL_LIGHT, pal::METAL_DARK});
    g.drawRect(-6, 4, 12, 10);
    g.endFill();
    outline(g, 1, 1.6);
    g.beginFill(pal::BUTTON_RED);
    g.drawRoundRect(-12, -22, 24, 6, 4);
    g.endFill();
    line(g, 3, pal::OUTLINE);
    g.moveTo(0, -16);
    g.lineTo(0, -12);
    // A drop swells under the spout, then falls and fades.
    const double t = phase(f, LOOP);
    // The first 60% of the loop swells the drop and the rest lets it fall. At t = 0.3 grow is 0.5
    // and fall 0; at t = 0.8 grow is held at 1 and fall is 0.5. The min and max keep the two
    // stages from overlapping.
    const double grow = std::min(1.0, t / 0.6), fall = std::max(0.0, (t - 0.6) / 0.4);
    const double r = 1.5 + 2.5 * ease(grow);
    // Squaring fall makes the drop speed up as it goes: half way through the fall it is 10 units
    // down, at the end 40. Adding r lowers the centre as the drop swells, keeping its tip close to
    // the spout's lip at y = 14.
    const double y = 16 + r + 40 * fall * fall;
    // Line and fill fade together and reach zero at the bottom, so the new drop at the spout
    // appears without a visible jump.
    line(g, 1.2, pal::LIQUID_DEEP, 1 - fall);
    g.beginFill(pal::LIQUID, 1 - fall);
    g.moveTo(0, y - r * 1.8);
    g.cubicCurveTo(r * 1.2, y - r * 0.5, r, y + r, 0, y + r);
    g.cubicCurveTo(-r, y + r, -r * 1.2, y - r * 0.5, 0, y - r * 1.8);
    g.endFill();
    for (int s : {-1, 1})
        rivet(g, s * 30, -4, 2.2);
}

// ---- 7: glowing mushrooms ------------------------------------------------------------------------
void mushrooms(Graphics& g, int f) {
    // One row per mushroom: cap centre x, cap base y, cap radius.
    const double caps[][3] = {{-14, -26, 15}, {10, -18, 11}, {24, -10, 7}};
    for (int k = 0; k < 3; ++k) {
        const double x = caps[k][0], y = caps[k][1], r = caps[k][2];
        const double pulse = 0.5 + 0.5 * loopSin(f, LOOP, k * 2.1);
        noLine(g);
        fillRadial(g, x, y, r * 2.4, {pal::PORTAL_CYAN, pal::PORTAL_CYAN}, {0.25 + 0.2 * pulse, 0});
        g.drawCircle(x, y, r * 2.4);
        g.endFill();
        outline(g, 1, 1.6);
        g.beginFill(pal::LAB_COAT);
        // The stem runs from the cap's y down to the ground at y = 0, so its height is -y: the
        // first cap, at -26, gets a stem 26 high. A cap y above zero would give a negative height.
        g.drawRoundRect(x - r * 0.25, y, r * 0.5, -y, r * 0.3);
        g.endFill();
        outline(g, 1, 1.6);
        fillVertical(g, x - r, y - r * 0.7, 2 * r, r,
                     {lighter(pal::PORTAL_CYAN, 0.3 * pulse), darker(pal::PORTAL_CYAN, 0.3)});
        g.moveTo(x - r, y + 1);
        g.cubicCurveTo(x - r, y - r * 0.9, x + r, y - r * 0.9, x + r, y + 1);
        g.lineTo(x - r, y + 1);
        g.endFill();
        for (int s = 0; s < 3; ++s)
            flatCircle(g, x - r * 0.5 + s * r * 0.5, y - r * 0.35 + (s % 2) * r * 0.15, r * 0.12,
                       pal::HIGHLIGHT, 0.8, false);
    }
    // The mound goes on last, spanning y = -4 to 4, to bury the feet of the stems.
    noLine(g);
    g.beginFill(darker(pal::GRASS, 0.3));
    g.drawEllipse(-32, -4, 66, 8);
    g.endFill();
}

// ---- 8: twinkling crystals ------------------------------------------------------------------------
void crystalCluster(Graphics& g, int f) {
    // The code reads column 0 as the middle of the base, column 2 as the width and column 3 as the
    // lean in radians, positive to the right.
    const double shards[][4] = {{-16, 0, 12, -0.35}, {0, 0, 16, 0}, {15, 0, 11, 0.4}, {-6, 0, 9, -0.15}};
    for (int k = 0; k < 4; ++k) {
        const double x = shards[k][0], w = shards[k][2], a = shards[k][3];
        const double h = w * 3;
        // The tip lies three widths from the base along the lean. For the third shard, w = 11 and
        // lean 0.4 give a length of 33 and a tip near (27.9, -30.4), while its base stays flat on
        // y = 0.
        const double tx = x + std::sin(a) * h, ty = -std::cos(a) * h;
        outline(g, 1, 1.6);
        fillLinear(g, x - w, ty, 2 * w, h, 0,
                   {lighter(pal::PORTAL_CYAN, 0.4), pal::PORTAL_CYAN, darker(pal::PORTAL_CYAN, 0.3)});
        polygon(g, {{x - w / 2, 0},
                    {tx - w / 2, ty + w * 0.6},
                    {tx, ty},
                    {tx + w / 2, ty + w * 0.6},
                    {x + w / 2, 0}});
        g.endFill();
        line(g, 1, pal::HIGHLIGHT, 0.5);
        g.moveTo(x - w * 0.15, -2);
        g.lineTo(tx - w * 0.15, ty + w * 0.8);
    }
    // A sparkle travels from shard to shard.
    const int k = (f - 1) / (LOOP / 4) % 4;
    // A visit lasts 6 frames, so frames 1 to 6 belong to the first shard and 7 to 12 to the
    // second; t runs from 0 to 5/6 within a visit.
    const double t = double((f - 1) % (LOOP / 4)) / (LOOP / 4);
    // The sparkle has no size on the first frame of a visit and peaks at 7 on the fourth, so its
    // move to another shard happens while it cannot be seen.
    const double s = std::sin(PI * t) * 7;
    // The sparkle sits 2.3 widths along a shard that is 3 widths long, a little over three
    // quarters of the way to the tip, following the same lean.
    const double x = shards[k][0] + std::sin(shards[k][3]) * shards[k][2] * 2.3;
    const double y = -std::cos(shards[k][3]) * shards[k][2] * 2.3;
    noLine(g);
    g.beginFill(pal::HIGHLIGHT, 0.9);
    // Four long points at distance s alternate with four corners pulled in to a quarter of s,
    // which gives the pinched star shape.
    polygon(g, {{x, y - s},
                {x + s * 0.25, y - s * 0.25},
                {x + s, y},
                {x + s * 0.25, y + s * 0.25},
                {x, y + s},
                {x - s * 0.25, y + s * 0.25},
                {x - s, y},
                {x - s * 0.25, y - s * 0.25}});
    g.endFill();
}

// ---- 9: cobweb and spider ---------------------------------------------------------------------------
void cobweb(Graphics& g) {
    line(g, 1.2, pal::LAB_COAT, 0.7);
    // Six spokes, 18 degrees apart, fill the quarter circle from straight right to straight down,
    // so the origin is the corner the web hangs in.
    for (int k = 0; k <= 5; ++k) {
        const double a = k * PI / 10;
        g.moveTo(0, 0);
        g.lineTo(std::cos(a) * 60, std::sin(a) * 60);
    }
    for (int r = 1; r <= 4; ++r) {
        const double rr = r * 14;
        // Starting again on the first spoke keeps the rings separate; without it a stray thread
        // would join the end of one ring to the start of the next.
        g.moveTo(rr, 0);
        for (int k = 1; k <= 5; ++k) {
            const double a0 = (k - 1) * PI / 10, a1 = k * PI / 10, am = (a0 + a1) / 2;
            // The control point lies at 0.9 of the ring's radius, midway between two spokes. A
            // round arc would need it slightly outside the ring, so the thread sags toward the
            // corner.
            g.curveTo(std::cos(am) * rr * 0.9, std::sin(am) * rr * 0.9, std::cos(a1) * rr, std::sin(a1) * rr);
        }
    }
}
void spider(Graphics& g) {
    line(g, 1, pal::LAB_COAT, 0.7);
    // The origin is at the body, with the thread reaching 40 up. Tilting the symbol therefore
    // moves the far end of the thread more than the spider itself.
    g.moveTo(0, -40);
    g.lineTo(0, -5);
    line(g, 1.6, pal::OUTLINE);
    for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            g.moveTo(0, k * 2.0 - 1);
            g.curveTo(s * 8.0, k * 3.0 - 6, s * 10.0, k * 4.0 - 1);
        }
    // The body follows the legs and thread so that it covers the places where they meet.
    outline(g, 1, 1.4);
    g.beginFill(pal::RUBBER);
    g.drawCircle(0, 1, 5);
    g.endFill();
    flatCircle(g, -1.8, 0, 1.2, pal::EYE_WHITE, 1, false);
    flatCircle(g, 1.8, 0, 1.2, pal::EYE_WHITE, 1, false);
}

// ---- 10: the porthole -----------------------------------------------------------------------------
void porthole(Graphics& g, int f) {
    outline(g);
    fillRadial(g, -8, -8, 46, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK});
    g.drawCircle(0, 0, 34);
    g.endFill();
    outline(g, 1, 1.6);
    fillVertical(g, -25, -25, 50, 50, {pal::SKY_NIGHT, pal::SKY_DUSK});
    g.drawCircle(0, 0, 25);
    g.endFill();
    for (int k = 0; k < 7; ++k) {
        // Angle and distance come from the star's index alone, so stars keep their places from
        // frame to frame and just the opacity changes. The square root spreads them evenly over
        // the disc, where a plain hash would crowd the centre; 19 keeps them clear of the glass
        // edge at 25.
        const double a = 2 * PI * hash(k, 5), d = 19 * std::sqrt(hash(k, 6));
        // Opacity moves between 0.35 and 1, so a star dims without vanishing, and the shift by k
        // keeps neighbours from twinkling together.
        const double tw = 0.35 + 0.65 * (0.5 + 0.5 * loopSin(f, LOOP, k * 1.7));
        flatCircle(g, std::cos(a) * d, std::sin(a) * d, 0.8 + 0.8 * hash(k, 7), pal::HIGHLIGHT, tw, false);
    }
    // The rivets sit at radius 29.5, half way between the glass at 25 and the outer rim at 34.
    for (int k = 0; k < 8; ++k)
        rivet(g, std::cos(k * PI / 4) * 29.5, std::sin(k * PI / 4) * 29.5, 2);
    gloss(g, -18, -20, 20, 10, 0.4);
}

// ---- 11: the control panel ------------------------------------------------------------------------
void panel(Graphics& g, int f) {
    outline(g);
    fillVertical(g, -40, -28, 80, 56, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK});
    g.drawRoundRect(-40, -28, 80, 56, 10);
    g.endFill();
    const std::uint32_t lamps[] = {pal::BUTTON_RED, pal::BUTTON_GREEN, pal::STAR, pal::MAGNET_BLUE};
    for (int k = 0; k < 4; ++k) {
        // The pattern advances once every 3 frames, and a lamp is lit for 2 steps out of 5. The
        // offset k * 2 staggers them: on frame 1 the values are 0, 2, 4 and 1, so the first and
        // last lamps are lit.
        const bool on = ((f - 1) / 3 + k * 2) % 5 < 2;
        outline(g, 1, 1.4);
        g.beginFill(on ? lighter(lamps[k], 0.35) : darker(lamps[k], 0.5));
        g.drawCircle(-28 + k * 10, -16, 3.6);
        g.endFill();
    }
    // A gauge whose needle wobbles.
    outline(g, 1, 1.6);
    g.beginFill(pal::UI_PANEL);
    g.drawCircle(18, 4, 14);
    g.endFill();
    line(g, 2, pal::FIRE_RED);
    // Straight up, plus a slow swing once a loop and a small tremble three times a loop. Together
    // they stay within 0.75 radians of upright, about 43 degrees.
    const double a = -PI / 2 + 0.6 * loopSin(f, LOOP) + 0.15 * loopSin(f, LOOP / 3);
    g.moveTo(18, 4);
    g.lineTo(18 + std::cos(a) * 11, 4 + std::sin(a) * 11);
    outline(g, 1, 1.4);
    g.beginFill(pal::INK);
    g.drawRoundRect(-34, 0, 30, 18, 4);
    g.endFill();
    line(g, 1.4, pal::UI_GOOD, 0.9);
    // The trace starts on the screen's middle line; the points that follow stay within 5 of it,
    // inside the screen's 0 to 18. The wave's phase advances by one full turn per loop, so the end
    // runs into the start.
    g.moveTo(-32, 9);
    for (int k = 0; k < 6; ++k)
        g.lineTo(-31 + k * 5, 9 + 5 * std::sin(k * 1.3 + phase(f, LOOP) * 2 * PI));
}

// ---- 12: the fern ---------------------------------------------------------------------------------
void fern(Graphics& g, int f) {
    for (int k = 0; k < 5; ++k) {
        // Fronds lean from -0.76 to 0.76, and the length below drops from 44 in the middle to 32
        // at the outside, giving the plant a rounded crown.
        const double base = (k - 2) * 0.38;
        const double sway = 0.08 * loopSin(f, LOOP, k * 0.8);
        const double len = 44 - std::abs(k - 2) * 6;
        Poly spine;
        for (int i = 0; i <= 6; ++i) {
            const double t = i / 6.0;
            // The lean grows from 0.4 of its value at the root to 1.4 at the tip, so the frond
            // arches outward. The outermost one goes from about 17 to 61 degrees off vertical.
            // Distance is zero at the root, so sway cannot move it.
            const double a = -PI / 2 + (base + sway) * (0.4 + t);
            const double d = len * t;
            spine.push_back({std::cos(a) * d + base * 10 * t, std::sin(a) * d});
        }
        // Leaves skip the root and the tip. Their half length shrinks from 6 at i = 1 to 2 at i =
        // 5.
        for (int i = 1; i < 6; ++i) {
            const Pt p = spine[i];
            const double leaf = 7 * (1 - i / 7.0);
            line(g, 1, darker(pal::GRASS, 0.5), 0.6);
            g.beginFill(i % 2 ? pal::GRASS : lighter(pal::GRASS, 0.15));
            g.drawEllipse(p.x - leaf, p.y - leaf * 0.35, leaf * 2, leaf * 0.7);
            g.endFill();
        }
        // The stem is stroked after the leaves so that it runs unbroken over them.
        line(g, 1.6, darker(pal::GRASS, 0.45));
        smoothOpen(g, spine);
    }
}

// ---- 13: chain and hook ---------------------------------------------------------------------------
void chainHook(Graphics& g) {
    for (int k = 0; k < 6; ++k) {
        // Links are 13 tall but 11 apart, so neighbours overlap by 2 and the chain has no gaps. It
        // begins at y = -0.5, next to the origin it swings about.
        const double y = 6 + k * 11;
        outline(g, 1, 1.6);
        fillLinear(g, -4, y - 6, 8, 12, 0, {pal::METAL_LIGHT, pal::METAL_DARK});
        // Odd links are seen edge-on as narrow bars; even ones face the viewer and add an inner
        // outline to the same fill for the opening.
        if (k % 2) {
            g.drawRoundRect(-2, y - 6.5, 4, 13, 4);
        } else {
            g.drawRoundRect(-4.5, y - 6.5, 9, 13, 9);
            g.drawRoundRect(-1.8, y - 4, 3.6, 8, 3.6);
        }
        g.endFill();
    }
    outline(g);
    fillLinear(g, -12, 70, 24, 30, 0, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK});
    g.moveTo(-2.5, 70);
    g.lineTo(2.5, 70);
    g.lineTo(2.5, 84);
    g.cubicCurveTo(2.5, 100, -16, 100, -14, 86);
    g.lineTo(-9, 86);
    g.cubicCurveTo(-10, 93, -2.5, 93, -2.5, 84);
    g.lineTo(-2.5, 70);
    g.endFill();
}

// ---- 14: the specimen jar -------------------------------------------------------------------------
void jar(Graphics& g, int f) {
    outline(g);
    g.beginFill(pal::LIQUID, 0.25);
    g.drawRoundRect(-24, -60, 48, 64, 14);
    g.endFill();
    noLine(g);
    fillVertical(g, -22, -50, 44, 52, {pal::MONSTER_GREEN, darker(pal::MONSTER_GREEN, 0.35)}, {0.35, 0.55});
    g.drawRoundRect(-22, -50, 44, 52, 12);
    g.endFill();
    // A tiny critter bobbing inside; it blinks once a loop.
    const double bob = 3 * loopSin(f, LOOP);
    outline(g, 1, 1.6);
    g.beginFill(pal::MONSTER_PINK);
    g.drawEllipse(-10, -32 + bob, 20, 17);
    g.endFill();
    // These frame numbers are fixed and do not follow LOOP: a loop shorter than 12 frames would
    // lose the blink.
    const bool blink = f == 12 || f == 13;
    for (int s : {-1, 1}) {
        if (blink) {
            line(g, 1.4, pal::PUPIL);
            g.moveTo(s * 4 - 2.5, -25 + bob);
            g.lineTo(s * 4 + 2.5, -25 + bob);
        } else {
            flatCircle(g, s * 4, -25 + bob, 3, pal::EYE_WHITE, 1, true);
            flatCircle(g, s * 4 + 0.6, -24.6 + bob, 1.4, pal::PUPIL, 1, false);
        }
    }
    for (int k = 0; k < 3; ++k) {
        // Offsets of 8 frames put the three bubbles a third of a loop apart. They rise from y = -2
        // to -48, just under the liquid's top at -50, and fade out at both ends to hide the
        // restart.
        const double t = phase(f + k * 8, LOOP);
        line(g, 1, pal::HIGHLIGHT, 0.7 * std::sin(PI * t));
        g.beginFill(pal::HIGHLIGHT, 0.25 * std::sin(PI * t));
        g.drawCircle(-14 + k * 13, -2 - 46 * t, 2.2);
        g.endFill();
    }
    outline(g);
    fillVertical(g, -27, -68, 54, 10, {pal::METAL_LIGHT, pal::METAL_DARK});
    g.drawRoundRect(-27, -68, 54, 10, 6);
    g.endFill();
    gloss(g, -19, -54, 9, 40, 0.4);
}

// A decoration: its animation, and the symbol holding it at child index 0.
void add(std::vector<SymbolDefinition>& out, int n, std::vector<Layer> layers) {
    const std::string name = "DecoSprite" + std::to_string(n);
    // The holder finds its clip by name, so both calls must use the same string: n = 5 yields
    // "DecoSprite5.anim" and "DecoSprite5". The layers are moved into the clip and are not usable
    // here afterwards.
    out.push_back(kit::clip(name + ".anim", LOOP, std::move(layers)));
    out.push_back(kit::holder(name, name + ".anim"));
}

std::function<Pose(int)> swinging(double x, double y, double degrees, double shift = 0) {
    // Captured by value because the pose function is called after this one has returned, when
    // references to the parameters would dangle.
    return [=](int f) { return kit::at(x, y, swing(f, degrees, shift)); };
}
std::function<Pose(int)> turning(double x, double y, double turnsPerLoop, double start = 0) {
    // The sign of turnsPerLoop sets the direction. With -0.5 turns and a start of 22.5, the angle
    // half way through the loop is 22.5 - 90 = -67.5 degrees.
    return [=](int f) { return kit::at(x, y, start + 360 * turnsPerLoop * phase(f, LOOP)); };
}

} // namespace

// Parts that move as a whole are pushed first as stills under a dotted name, then placed by that
// name in the clip that add builds; the two spellings must match. The other decorations redraw
// their shapes for the frame they are given.
std::vector<SymbolDefinition> decorationSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(kit::still("DecoSprite1.lamp", lamp));
    add(out, 1, {kit::instance("DecoSprite1.lamp", "", 1, 0, swinging(0, 0, 5))});
    add(out, 2, {kit::vector(plant)});
    out.push_back(kit::still("DecoSprite3.case", clockCase));
    out.push_back(kit::still("DecoSprite3.pendulum", pendulum));
    add(out, 3,
        {kit::instance("DecoSprite3.case", ""),
         kit::instance("DecoSprite3.pendulum", "", 1, 0, swinging(0, 20, 12))});
    add(out, 4, {kit::vector(flask)});
    // Two meshed gears: 12 and 8 teeth, so the small one turns 1.5 times as fast, the other way.
    out.push_back(kit::still("DecoSprite5.big", [](Graphics& g) { gearShape(g, 30, 12, pal::METAL); }));
    out.push_back(
        kit::still("DecoSprite5.small", [](Graphics& g) { gearShape(g, 20, 8, pal::MONSTER_ORANGE); }));
    // In one loop 12 / 3 = 4 teeth of the big gear and 8 / 2 = 4 of the small one pass the contact
    // point, so they stay in mesh. The 22.5 start is half the small gear's 45 degree pitch: it
    // turns a gap toward the big gear's tooth, where two teeth would otherwise collide.
    add(out, 5,
        {kit::instance("DecoSprite5.big", "", 1, 0, turning(-14, 0, 1.0 / 3)),
         kit::instance("DecoSprite5.small", "", 1, 0, turning(30, -14, -0.5, 22.5))});
    add(out, 6, {kit::vector(dripPipe)});
    add(out, 7, {kit::vector(mushrooms)});
    add(out, 8, {kit::vector(crystalCluster)});
    out.push_back(kit::still("DecoSprite9.spider", spider));
    // The body bobs between y = 40 and 52, so the upper end of its 40-unit thread stays around y =
    // 0 to 12, over the web. The tilt uses a shifted sine, so it does not peak together with the
    // bob.
    add(out, 9, {kit::vector(still(cobweb)), kit::instance("DecoSprite9.spider", "", 1, 0, [](int f) {
                     return kit::at(22, 46 + 6 * loopSin(f, LOOP), 4 * loopSin(f, LOOP, 1));
                 })});
    add(out, 10, {kit::vector(porthole)});
    add(out, 11, {kit::vector(panel)});
    add(out, 12, {kit::vector(fern)});
    out.push_back(kit::still("DecoSprite13.chain", chainHook));
    add(out, 13, {kit::instance("DecoSprite13.chain", "", 1, 0, swinging(0, 0, 7))});
    add(out, 14, {kit::vector(jar)});
    return out;
}

} // namespace art::scenery
