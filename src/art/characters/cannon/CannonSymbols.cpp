/*
 * Draws the cannon and assembles its nested symbols. The sprite stacks the wall plate, the turning
 * part and the hub; the turning part shows one pose per frame, and each pose holds the same
 * barrel, which carries the gauge under its glass. The poses add only movement and drops around
 * that shared barrel, so a change to its drawing shows in all three. Symbols refer to each other
 * by the name constants, while the required child paths use instance names.
 */
#include "art/characters/cannon/CannonSymbols.h"

#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/characters/Gauge.h"
#include "art/characters/Motion.h"
#include "art/characters/Paint.h"
#include "art/characters/effects/Liquid.h"

#include <cmath>

namespace art::cannon {

using motion::bump;
using motion::ease;
using motion::lerp;
using paint::Pen;

namespace {

constexpr const char* SPRITE = "CannonSpritee";
constexpr const char* MAIN = "CannonSpritee.main";
constexpr const char* BARREL = "CannonSpritee.barrel";
constexpr const char* INDICATOR = "CannonSpritee.indicator";
constexpr const char* POSE_OFF = "CannonSpritee.off";
constexpr const char* POSE_IN = "CannonSpritee.in";
constexpr const char* POSE_SHOOT = "CannonSpritee.shoot";
constexpr int IN_FRAMES = 9;
// Both the length of the shooting clip and the period of its recoil and burst, so the last frame
// runs on into the first.
constexpr int SHOOT_FRAMES = 6;
// The gauge's position and size in the barrel's coordinates, shared by the placed indicator, its
// definition and the window, so that they move and resize together.
constexpr double GAUGE_X = 22, GAUGE_Y = 7, GAUGE_W = 20, GAUGE_H = 5;

const paint::Colour BODY = palette::PLASTIC_BLUE;

// The wall mount: a riveted plate that the barrel turns on.
void drawBase(Pen& pen) {
    paint::outline(pen);
    paint::shadedFill(pen, palette::METAL_LIGHT, palette::METAL, palette::METAL_DARK, -17, -24, 28, 48);
    pen.moveTo(-16, -21);
    pen.curveTo(-16, -23.5, -13.5, -22.5);
    pen.lineTo(8, -12);
    pen.curveTo(10, -11, 10, -9);
    pen.lineTo(10, 9);
    pen.curveTo(10, 11, 8, 12);
    pen.lineTo(-12.5, 22.5);
    pen.curveTo(-15, 23.5, -15, 21);
    pen.lineTo(-16, -21);
    pen.endFill();
    pen.lineStyle(0.8, palette::OUTLINE);
    // The first entry spells out std::pair because a bare braced list gives the loop no type to
    // deduce; the others convert to it.
    for (const auto& r : {std::pair{-11.5, -15.0}, {-11.0, 15.0}, {5.5, -8.0}, {5.5, 8.0}}) {
        pen.beginFill(palette::RIVET);
        pen.drawCircle(r.first, r.second, 1.8);
        pen.endFill();
    }
    pen.lineStyle();
}

// The hub over the pivot, drawn above the barrel.
void drawHub(Pen& pen) {
    paint::outline(pen);
    // The hub is drawn in the sprite's coordinates, hence PIVOT_X, the same x at which the turning
    // part is placed; the barrel itself is drawn about 0.
    paint::shadedFill(pen, palette::METAL_LIGHT, palette::METAL, palette::METAL_DARK, PIVOT_X - 6, -6, 12,
                      12);
    pen.drawCircle(PIVOT_X, 0, 5.5);
    pen.endFill();
    pen.lineStyle();
    pen.beginFill(palette::METAL_DARK);
    pen.drawCircle(PIVOT_X, 0, 1.8);
    pen.endFill();
}

// The barrel around its pivot at (0, 0): breech, tube, two bands and the flared mouth.
void drawBarrel(Pen& pen) {
    paint::outline(pen);
    // The shading box, x -12 to 42 and y -17 to 20, closely surrounds the path below; if the
    // barrel's shape changes, the box has to follow.
    paint::shadedFill(pen, paint::lighter(BODY, 0.45), BODY, paint::darker(BODY, 0.3), -12, -17, 54, 37);
    pen.moveTo(4, -16.8);
    pen.lineTo(40.4, -16);
    pen.lineTo(41.8, -12.2);
    pen.lineTo(41.8, 16.5);
    pen.lineTo(40.4, 18.85);
    pen.lineTo(4, 19.6);
    pen.cubicCurveTo(-6, 19, -12, 10, -11.4, 1.5);
    pen.cubicCurveTo(-11, -8, -5, -16.5, 4, -16.8);
    pen.endFill();
    for (double x : {9.0, 33.0}) {
        paint::outline(pen, 0.9);
        paint::shadedFill(pen, palette::METAL_LIGHT, palette::METAL, palette::METAL_DARK, x - 2.5, -18, 5,
                          38);
        // From y -17.6 to 20, the band reaches slightly past the tube on both sides, so it reads
        // as wrapped around it.
        pen.drawRoundRect(x - 2.2, -17.6, 4.4, 37.6, 2);
        pen.endFill();
    }
    // The mouth: a flared ring with the dark opening.
    paint::outline(pen);
    paint::shadedFill(pen, palette::METAL_LIGHT, palette::METAL, palette::METAL_DARK, 40, -15, 10, 32);
    // The ring starts at the tube's end corners, x = 40.4, and covers the tube's last bit. Its
    // front bulges to x = 49.25 at y = 1, which leaves room for the opening, whose right edge is
    // at 49.1.
    pen.moveTo(40.4, -16);
    pen.lineTo(48.5, -13.4);
    pen.curveTo(50, 1, 48.5, 15.6);
    pen.lineTo(40.4, 18.9);
    pen.lineTo(40.4, -16);
    pen.endFill();
    pen.lineStyle();
    pen.beginFill(palette::SHADOW);
    pen.drawEllipse(44.5, -11.5, 4.6, 25);
    pen.endFill();
    paint::gloss(pen, 20, -11, 14, 2.2, 0.55, 0);
}

// The glass window over the gauge.
void drawWindow(Pen& pen) {
    pen.lineStyle(1.6, palette::OUTLINE);
    pen.beginFill(palette::HIGHLIGHT, 0.12);
    // One unit of margin on each side gives a 22 by 7 window from (11, 3.5). The radius of 3.5 is
    // half its height, so the ends are full half circles.
    pen.drawRoundRect(GAUGE_X - GAUGE_W / 2 - 1, GAUGE_Y - GAUGE_H / 2 - 1, GAUGE_W + 2, GAUGE_H + 2,
                      GAUGE_H / 2 + 1);
    pen.endFill();
    paint::gloss(pen, GAUGE_X - 3, GAUGE_Y - 1.2, GAUGE_W * 0.35, 0.7, 0.7, 0);
}

SymbolDefinition barrel() {
    // Layers run from back to front: the gauge lies over the barrel and under the nearly clear
    // glass.
    SymbolDefinition d = kit::clip(BARREL, 1,
                                   {kit::vector([](display::Graphics& g, int) {
                                        Pen pen(g);
                                        drawBarrel(pen);
                                    }),
                                    kit::placed(INDICATOR, "indicator", GAUGE_X, GAUGE_Y),
                                    kit::vector([](display::Graphics& g, int) {
                                        Pen pen(g);
                                        drawWindow(pen);
                                    })});
    d.requiredChildren = {"indicator"};
    return d;
}

// Off: the barrel at rest.
SymbolDefinition poseOff() {
    // The instance is called barrel in all three poses, so the path from the sprite down to the
    // indicator holds whichever pose is showing.
    return kit::clip(POSE_OFF, 1, {kit::placed(BARREL, "barrel", 0, 0)});
}

// Taking a drop in: the drop slips into the mouth and the barrel swells as it swallows.
SymbolDefinition poseIn() {
    auto swell = [](int f) {
        art::Pose p;
        const double s = bump(f, 3, IN_FRAMES);
        // At s = 1 the barrel is 3% longer but 7% thicker, so it bulges more than it stretches.
        p.scaleX = 1 + 0.03 * s;
        p.scaleY = 1 + 0.07 * s;
        return p;
    };
    auto drop = [](display::Graphics& g, int f) {
        Pen pen(g);
        const double t = ease(f, 1, 5);
        // The drop goes from x = 54, in front of the mouth, to x = 43, inside it, while its size
        // shrinks from 6 to 2.5. The barrel's origin is the pose's origin, so both share
        // coordinates.
        effects::drawLiquidDrop(pen, lerp(54, 43, t), 0, lerp(6, 2.5, t), 1 - motion::progress(f, 4, 6));
    };
    return kit::clip(POSE_IN, IN_FRAMES, {kit::instance(BARREL, "barrel", 1, 0, swell), kit::vector(drop)});
}

// Shooting: the barrel kicks back with each shot and liquid bursts from the mouth.
SymbolDefinition poseShoot() {
    auto recoil = [](int f) {
        art::Pose p;
        // The shifted cosine stays between 0 and 1, so the barrel moves between 0 and -1.6: back
        // from rest, never forward of it.
        p.x = -1.6 * (0.5 + 0.5 * motion::loopCos(f, SHOOT_FRAMES));
        return p;
    };
    auto burst = [](display::Graphics& g, int f) {
        Pen pen(g);
        // Three blobs leave the mouth in turn, one every two frames.
        for (int i = 0; i < 3; ++i) {
            // q is the blob's progress along its flight, wrapped to start again at the mouth. At
            // frame 1 the three are at 0, 1/3 and 2/3; at frame 3 the last one wraps to 0, and at
            // frame 5 the middle one does.
            double q = (f - 1) / double(SHOOT_FRAMES) + i / 3.0;
            q -= std::floor(q);
            // The sine depends only on i, so each blob keeps its own straight path: the first
            // level, the second drifting to +y and the third to -y. At q = 0.5, x is 54.
            const double x = 47 + 14 * q, y = std::sin(i * 2.1) * 3 * q;
            effects::drawLiquidDrop(pen, x, y, lerp(4.5, 3, q), 1 - q * q);
        }
    };
    return kit::clip(POSE_SHOOT, SHOOT_FRAMES,
                     {kit::instance(BARREL, "barrel", 1, 0, recoil), kit::vector(burst)});
}

SymbolDefinition mainClip() {
    return kit::clip(MAIN, 3,
                     {kit::instance(POSE_OFF, "pose", 1, 1), kit::instance(POSE_IN, "pose", 2, 2),
                      kit::instance(POSE_SHOOT, "pose", 3, 3)},
                     true);
}

SymbolDefinition sprite() {
    // The hub comes last so that it covers the joint between plate and barrel. Placing the turning
    // part at PIVOT_X puts the barrel's own origin on the pivot, so turning it needs no offset.
    SymbolDefinition d =
        kit::clip(SPRITE, 1,
                  {kit::vector([](display::Graphics& g, int) {
                       Pen pen(g);
                       drawBase(pen);
                   }),
                   kit::placed(MAIN, "main", PIVOT_X, 0), kit::vector([](display::Graphics& g, int) {
                       Pen pen(g);
                       drawHub(pen);
                   })});
    d.requiredChildren = {"main.pose.barrel.indicator"};
    return d;
}

} // namespace

std::vector<SymbolDefinition> cannonSymbols() {
    // Every symbol placed by name above has its definition in this list, including the gauge,
    // which is built elsewhere but takes its name and size from here.
    return {sprite(),
            mainClip(),
            poseOff(),
            poseIn(),
            poseShoot(),
            barrel(),
            gauge::barGauge(INDICATOR, GAUGE_W, GAUGE_H)};
}

} // namespace art::cannon
