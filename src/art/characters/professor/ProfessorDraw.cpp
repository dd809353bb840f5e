/*
 * Draws a professor's body parts as vector shapes from a look (colours, hair, glasses) and a pose
 * (offsets, angles, openness). The caller first applies placeBody to the pen and then calls one
 * part, so the drawing code here works in fixed figure coordinates; just the legs and jets add a
 * swing of their own. Parts overlap on purpose and count on being painted in the order jets, legs,
 * coat, head, face, helmet. The helmet, sleeve and fist take no pose, because they are placed as
 * separate clips or in an arm's own coordinates.
 */
#include "art/characters/professor/ProfessorDraw.h"

#include "art/Palette.h"
#include "art/characters/Face.h"
#include "art/characters/Motion.h"

#include <cmath>
#include <vector>

namespace art::professor {

using paint::Colour;
using paint::Pen;
using paint::Pt;

namespace {

constexpr double DEG = motion::PI / 180;
const double LEG_X[2] = {-17.5, -0.5};

Colour shirt() {
    return paint::mix(palette::LAB_COAT, palette::PLASTIC_BLUE, 0.22);
}

// The swing of leg i in the air about its hip.
void legPlacement(Pen& pen, const BodyPose& p, int i) {
    // Standing legs get no swing, so both feet stay level on the ground line whatever kick holds.
    if (!p.flying) return;
    // The legs swing in opposite directions: a kick of 1 turns leg 0 by +12 degrees and leg 1 by
    // -12.
    const double swing = (i == 0 ? 1 : -1) * p.kick * 12;
    pen.rotateAbout(LEG_X[i], HIP_Y, swing * DEG);
}

void drawHairTufts(Pen& pen, const Look& look) {
    // One bold tuft bursting out behind the ear (the helmet hides the bald top).
    std::vector<Pt> pts = {{HEAD_X - 7, HEAD_Y - 9},  {HEAD_X - 15, HEAD_Y - 10}, {HEAD_X - 19, HEAD_Y - 4},
                           {HEAD_X - 17, HEAD_Y + 1}, {HEAD_X - 20, HEAD_Y + 6},  {HEAD_X - 14, HEAD_Y + 9},
                           {HEAD_X - 8, HEAD_Y + 4}};
    paint::outline(pen, 0.9);
    pen.beginFill(look.hair);
    paint::smoothClosed(pen, pts);
    pen.endFill();
}

void drawHairCloud(Pen& pen, const Look& look) {
    // A wild white mane bursting out behind the head and from under the helmet's back.
    std::vector<Pt> pts;
    // Twelve points run from 0.68 pi to 1.28 pi, about 122 to 230 degrees, which with y pointing
    // down goes from below the back of the head up behind it. Radii alternate between 21 and 15,
    // and the smooth curve through them makes the spikes.
    const int n = 11;
    for (int i = 0; i <= n; ++i) {
        const double a = motion::PI * (0.68 + 0.6 * i / n);
        const double r = (i % 2 == 0) ? 21 : 15;
        pts.push_back({HEAD_X - 3 + r * std::cos(a), HEAD_Y - 1 + r * std::sin(a)});
    }
    // These two points lie inside the head's radius of 14, about 11.7 and 8.9 from its centre, so
    // the mane closes over the head and leaves no gap at its edge.
    pts.push_back({HEAD_X - 6, HEAD_Y - 10});
    pts.push_back({HEAD_X - 8, HEAD_Y + 4});
    paint::outline(pen, 0.9);
    pen.beginFill(look.hair);
    paint::smoothClosed(pen, pts);
    pen.endFill();
}

void drawHairBun(Pen& pen, const Look& look) {
    paint::outline(pen, 0.8);
    pen.beginFill(look.hair);
    // The bun goes first, so that the cap of hair painted next covers its inner edge and the two
    // look joined.
    pen.drawCircle(HEAD_X - 11, HEAD_Y - 14, 6);
    pen.endFill();
    paint::outline(pen, 0.8);
    pen.beginFill(look.hair);
    pen.moveTo(HEAD_X - 14.5, HEAD_Y + 4);
    pen.cubicCurveTo(HEAD_X - 18, HEAD_Y - 12, HEAD_X - 4, HEAD_Y - 19, HEAD_X + 9, HEAD_Y - 9);
    pen.cubicCurveTo(HEAD_X + 3, HEAD_Y - 11, HEAD_X - 4, HEAD_Y - 8, HEAD_X - 6, HEAD_Y - 3);
    pen.cubicCurveTo(HEAD_X - 9, HEAD_Y - 4, HEAD_X - 10, HEAD_Y, HEAD_X - 14.5, HEAD_Y + 4);
    pen.endFill();
}

void drawHairCurls(Pen& pen, const Look& look) {
    // One scalloped cap: a bump per curl along the top of the head and down its back.
    const int n = 7;
    const double r = 14.5;
    auto at = [&](double a, double rr) {
        return Pt{HEAD_X - 1 + rr * std::cos(a), HEAD_Y + rr * std::sin(a)};
    };
    // The cap spans 153 to 369 degrees: from the lower back of the head, over the top, to just
    // below the level of its centre at the front. Seven curls share these 216 degrees, about 31
    // each.
    const double a0 = motion::PI * 0.85, a1 = motion::PI * 2.05;
    paint::outline(pen, 0.8);
    pen.beginFill(look.hair);
    const Pt start = at(a0, r - 6);
    pen.moveTo(start.x, start.y);
    Pt prev = at(a0, r);
    pen.lineTo(prev.x, prev.y);
    for (int i = 1; i <= n; ++i) {
        // The control point sits half a step before the curl's end, pushed 7 outwards, so the bump
        // is symmetric. For i = 1 the curl ends near 184 degrees and its control point is near
        // 168.
        const double a = a0 + (a1 - a0) * i / n, mid = a - (a1 - a0) / (2 * n);
        const Pt c = at(mid, r + 7), e = at(a, r);
        pen.curveTo(c.x, c.y, e.x, e.y);
    }
    const Pt in = at(a1, r - 6);
    pen.lineTo(in.x, in.y);
    // The way back along a smaller radius, 14.5 - 5 = 9.5, turns the outline into a band. Going
    // from the front to the back keeps the path from crossing itself.
    for (int i = n - 1; i >= 0; --i) {
        const Pt e = at(a0 + (a1 - a0) * i / n, r - 5);
        pen.lineTo(e.x, e.y);
    }
    pen.endFill();
}

// Where the eyes sit: under the helmet's brim, on the front of the head.
constexpr double EYE_X[2] = {HEAD_X + 4.5, HEAD_X + 12.5};
// The glasses and the eyes both take their positions from these constants, so moving an eye moves
// its lens too.
constexpr double EYE_Y = HEAD_Y - 1;

// Frames are at least 1.7 px wide, so that they still read at the figure's real size.
void drawGlasses(Pen& pen, const Look& look) {
    switch (look.glasses) {
    case Glasses::None:
        break;
    case Glasses::Round:
        pen.lineStyle(1.8, palette::OUTLINE);
        pen.drawCircle(EYE_X[0], EYE_Y, 5);
        // The front lens is raised by 0.5 because drawFace raises the front eye by the same
        // amount.
        pen.drawCircle(EYE_X[1], EYE_Y - 0.5, 4.6);
        pen.moveTo(EYE_X[0] + 5, EYE_Y - 0.5);
        pen.lineTo(EYE_X[1] - 4.6, EYE_Y - 0.5);
        pen.moveTo(EYE_X[0] - 5, EYE_Y);
        // The side arm ends at HEAD_X - 9, on the ear that drawHead puts around HEAD_X - 10.
        pen.lineTo(HEAD_X - 9, EYE_Y + 1.5);
        pen.lineStyle();
        break;
    case Glasses::CatEye:
        pen.lineStyle(1.9, palette::BUTTON_RED);
        for (int i = 0; i < 2; ++i) {
            const double cx = EYE_X[i], cy = EYE_Y - 0.4 * i;
            pen.moveTo(cx - 5, cy - 1.5);
            pen.curveTo(cx - 4.5, cy + 5, cx + 1, cy + 4);
            pen.curveTo(cx + 5, cy + 2.5, cx + 4.5, cy - 2.5);
            pen.lineTo(cx + 6, cy - 5);
            pen.curveTo(cx, cy - 4, cx - 5, cy - 1.5);
        }
        pen.moveTo(EYE_X[0] - 5, EYE_Y - 1.5);
        pen.lineTo(HEAD_X - 9, EYE_Y);
        pen.lineStyle();
        break;
    case Glasses::Monocle: {
        // A gold ring over the front eye on a chain down to the coat.
        pen.lineStyle(3.4, palette::OUTLINE);
        pen.drawCircle(EYE_X[1], EYE_Y, 5.2);
        pen.lineStyle(1.8, palette::STAR);
        pen.drawCircle(EYE_X[1], EYE_Y, 5.2);
        pen.lineStyle(1.2, palette::STAR, 0.9);
        pen.moveTo(EYE_X[1] - 2, EYE_Y + 5);
        pen.curveTo(EYE_X[1] - 5, EYE_Y + 14, EYE_X[1] - 11, EYE_Y + 17);
        pen.lineStyle();
        break;
    }
    }
}

} // namespace

// A point is turned about the hips first and then shifted by the bob. helmetPose in
// ProfessorSymbols.cpp works out the same transform for the helmet's clip, so a change here has to
// be made there too, or the helmet drifts off the head.
void placeBody(Pen& pen, const BodyPose& p) {
    pen.translate(p.bobX, p.bobY);
    pen.rotateAbout(HIP_X, HIP_Y, p.lean * DEG);
}

void drawJets(Pen& pen, const BodyPose& p) {
    if (!p.flying) return;
    for (int i = 0; i < 2; ++i) {
        pen.save();
        legPlacement(pen, p, i);
        // The length factor goes from 1 to 1.25 with the flicker on leg 0, but to 1.2 on leg 1, so
        // the two flames differ a little. Position and size both follow it: the outer drop goes
        // from y = 46 and size 3.6 to y = 46.5 and size 4.5.
        const double x = LEG_X[i] - 0.5, len = 1 + 0.25 * p.flicker * (i == 0 ? 1 : 0.8);
        pen.lineStyle(1.2, palette::OUTLINE, 0.8);
        pen.beginFill(palette::FIRE_ORANGE, 0.95);
        paint::dropShape(pen, x, 44 + 2 * len, 3.6 * len, motion::PI);
        pen.endFill();
        pen.lineStyle();
        pen.beginFill(palette::FIRE_YELLOW);
        paint::dropShape(pen, x, 43.5 + 1.5 * len, 2 * len, motion::PI);
        pen.endFill();
        pen.restore();
    }
}

void drawLegs(Pen& pen, const BodyPose& p) {
    // Each part of both legs in one fill (the legs never overlap).
    auto both = [&](auto part) {
        for (int i = 0; i < 2; ++i) {
            // The pen's state is restored after each leg; otherwise the second leg would be drawn
            // with the first leg's swing added to its own.
            pen.save();
            legPlacement(pen, p, i);
            part(LEG_X[i]);
            pen.restore();
        }
    };
    paint::outline(pen, 0.8);
    pen.beginFill(palette::METAL_DARK);
    // The trousers start at y = 27, well above the coat's hem near 32, so the coat painted over
    // them hides their tops even when the hem flaps or the legs swing.
    both([&](double x) { pen.drawRoundRect(x - 3.5, 27, 7, 11, 2.5); });
    pen.endFill();
    if (p.flying) {
        // Rocket boots.
        pen.beginFill(palette::METAL_LIGHT);
        // The boot starts at y = 35 and overlaps the trouser leg, which ends at 38. It keeps the
        // outline set for the trousers, as no new line style is set in between.
        both([&](double x) { pen.drawRoundRect(x - 5, 35, 11, 7, 3); });
        pen.endFill();
        paint::outline(pen, 0.6);
        pen.beginFill(palette::BUTTON_RED);
        both([&](double x) {
            pen.moveTo(x - 5, 37);
            pen.lineTo(x - 8, 41.5);
            pen.lineTo(x - 4.5, 41);
            pen.lineTo(x - 5, 37);
        });
        pen.endFill();
        pen.lineStyle();
        pen.beginFill(palette::METAL_DARK);
        both([&](double x) { pen.drawRect(x - 3, 41.5, 6, 1.8); });
        pen.endFill();
    } else {
        pen.beginFill(paint::lighter(palette::CHAR_BLACK, 0.25));
        both([&](double x) {
            // The flat sole lies at y = 40, the figure's ground line. The shoe reaches 4.5 behind
            // the leg's centre and over 7 in front, so the toes point the way the figure faces.
            pen.moveTo(x - 4.5, 40);
            pen.cubicCurveTo(x - 5, 35.5, x + 1, 34.5, x + 4, 36);
            pen.cubicCurveTo(x + 7.5, 37, x + 8, 40, x + 7, 40);
            pen.lineTo(x - 4.5, 40);
        });
        pen.endFill();
    }
    pen.lineStyle();
}

void drawCoat(Pen& pen, const Look& look, const BodyPose& p) {
    // Neighbouring points of the hem take the flap with opposite signs, so the hem ripples instead
    // of moving up and down as a whole. With p.flap = 1 the back corner drops from 32 to 33.8,
    // while the front corner rises from 31.5 to 29.7.
    const double flap = p.flap * 1.8;
    auto coat = [&] {
        pen.moveTo(-21, -1.5);
        pen.cubicCurveTo(-28, 0, -31.5, 8, -30.5, 17);
        pen.cubicCurveTo(-30, 24, -30, 28, -29.5, 32 + flap);
        pen.cubicCurveTo(-18, 33.5 - flap, -2, 33 + flap, 13, 31.5 - flap);
        pen.cubicCurveTo(11.5, 22, 10, 10, 8.5, 2.5);
        pen.cubicCurveTo(7, -0.5, 4, -1.5, 1.5, -1.5);
        pen.lineTo(-21, -1.5);
    };
    // The four numbers are the centre and half size of the box around the coat, x from -30.5 to
    // 12.5 and y from -2.5 to 32.5. They have to follow if the path is reshaped.
    paint::outlinedShape(pen, palette::LAB_COAT, -9, 15, 21.5, 17.5, coat);
    pen.beginFill(paint::lighter(palette::LAB_COAT, 0.6));
    pen.drawEllipse(-27, 2, 14, 16);
    pen.endFill();
    pen.beginFill(paint::darker(palette::LAB_COAT, 0.1));
    pen.drawEllipse(0, 10, 10, 20);
    pen.endFill();

    // Shirt and tie in the opening.
    pen.lineStyle(1, palette::OUTLINE);
    pen.beginFill(shirt());
    pen.moveTo(-7.5, -1.5);
    pen.lineTo(3, -1.5);
    pen.lineTo(-1.5, 13);
    pen.lineTo(-7.5, -1.5);
    pen.endFill();
    // The tie's tip at y = 12.5 stops just short of the shirt's point at 13, so the tie stays
    // within the opening.
    pen.beginFill(look.tie);
    pen.moveTo(-4.6, -1.2);
    pen.lineTo(0.8, -1.2);
    pen.lineTo(-0.4, 1.8);
    pen.lineTo(1.2, 9.5);
    pen.lineTo(-1.7, 12.5);
    pen.lineTo(-4.4, 9.5);
    pen.lineTo(-3.2, 1.8);
    pen.lineTo(-4.6, -1.2);
    pen.endFill();

    // Lapels and the front edge in one bold seam; a pocket with one pen.
    const Colour seam = paint::darker(palette::LAB_COAT, 0.4);
    pen.lineStyle(1.6, seam);
    pen.moveTo(-10, -1);
    pen.lineTo(-2, 14);
    pen.moveTo(5.5, -1);
    pen.lineTo(-1, 14);
    pen.moveTo(-1.5, 14);
    pen.curveTo(0.5, 24, 2, 32);
    pen.lineStyle();
    pen.lineStyle(1.6, seam);
    pen.beginFill(paint::darker(palette::LAB_COAT, 0.08));
    pen.drawRoundRect(-25, 12.5, 10, 7.5, 2);
    pen.endFill();
    // Painted after the pocket, whose top edge is at 12.5: the pen's line starts at 9.5, so about
    // 3 of it stick out above.
    pen.lineStyle(2.4, palette::PLASTIC_BLUE, 1, display::CapsStyle::Round);
    pen.moveTo(-21.5, 9.5);
    pen.lineTo(-21.5, 13.5);
    pen.lineStyle();
}

void drawHead(Pen& pen, const Look& look) {
    const Colour shade = paint::darker(look.skin, 0.22);
    paint::outline(pen, 0.8);
    pen.beginFill(shade);
    // The neck spans y = -6 to 0 while the head's lower edge is at -17 + 14 = -3. The head is
    // painted next and covers the overlap, so no seam shows.
    pen.drawRect(-11, -6, 8, 6);
    pen.endFill();
    paint::outlinedOvals(pen, {{HEAD_X, HEAD_Y, HEAD_R, HEAD_R}}, look.skin);
    pen.beginFill(paint::lighter(look.skin, 0.25));
    pen.drawEllipse(HEAD_X - 10, HEAD_Y - 11, 11, 10);
    pen.endFill();
    // The ear, on the back of the head.
    paint::outline(pen, 0.8);
    pen.beginFill(look.skin);
    paint::ellipse(pen, HEAD_X - 10, HEAD_Y + 1, 3.6, 4.6);
    pen.endFill();
    pen.lineStyle(1, shade);
    pen.moveTo(HEAD_X - 10.5, HEAD_Y - 1.5);
    pen.curveTo(HEAD_X - 8.5, HEAD_Y + 1, HEAD_X - 10.5, HEAD_Y + 3.5);
    pen.lineStyle();
}

void drawFace(Pen& pen, const Look& look, const BodyPose& p) {
    // The hair belongs to the face, not the head, so it is painted over the skin and the ear. The
    // helmet comes later as its own clip and covers whatever reaches the crown.
    switch (look.hairStyle) {
    case Hair::BaldTufts:
        drawHairTufts(pen, look);
        break;
    case Hair::WildWhite:
        drawHairCloud(pen, look);
        break;
    case Hair::Bun:
        drawHairBun(pen, look);
        break;
    case Hair::GingerCurls:
        drawHairCurls(pen, look);
        break;
    }

    // The beard comes before the mouth, which would otherwise be hidden under it; the moustache
    // below comes after the mouth, so that it hangs over the upper lip.
    if (look.beard) {
        paint::outline(pen, 0.8);
        pen.beginFill(look.hair);
        pen.moveTo(HEAD_X - 9, HEAD_Y + 3);
        pen.cubicCurveTo(HEAD_X - 8, HEAD_Y + 14, HEAD_X + 6, HEAD_Y + 17, HEAD_X + 13.5, HEAD_Y + 6);
        pen.cubicCurveTo(HEAD_X + 11, HEAD_Y + 8, HEAD_X + 8, HEAD_Y + 9.5, HEAD_X + 4, HEAD_Y + 9);
        pen.cubicCurveTo(HEAD_X, HEAD_Y + 9, HEAD_X - 4, HEAD_Y + 6, HEAD_X - 9, HEAD_Y + 3);
        pen.endFill();
    }

    // Big eyes and a big nose; the brows lie under the helmet's brim, so they are left out.
    face::Eye eyes[2];
    for (int i = 0; i < 2; ++i) {
        face::Eye& e = eyes[i];
        e.cx = EYE_X[i];
        e.cy = EYE_Y - i * 0.5;
        e.rx = 3.3 * p.eyeWide;
        // Widening is limited by the glasses: at 1.15, the value used for hovering, ry is 4.6,
        // which already equals the radius of the front round lens.
        e.ry = 4 * p.eyeWide;
        e.open = p.eyeOpen;
        e.lookX = p.lookX;
        e.lookY = p.lookY;
        e.pupil = 0.68;
        e.lid = look.skin;
    }
    // The nose overlaps the front eye and is painted first, so the eye stays whole.
    paint::outlinedOvals(pen, {{HEAD_X + 15.5, HEAD_Y + 4, 3.8, 3.6}}, paint::darker(look.skin, 0.1), 1, 0.9);
    pen.beginFill(paint::lighter(look.skin, 0.55));
    pen.drawCircle(HEAD_X + 14.5, HEAD_Y + 2.8, 1.2);
    pen.endFill();
    face::Mouth m;
    m.cx = HEAD_X + 9;
    m.cy = HEAD_Y + 9.5;
    // An open mouth also grows wider: opened by 3.5, as when pouring, its half width is 4 + 0.7 =
    // 4.7.
    m.halfWidth = 4 + p.mouthOpen * 0.2;
    m.open = p.mouthOpen;
    m.smile = p.smile;
    m.teeth = 0;
    m.tongue = 0.6;
    face::Face f;
    // The face holds pointers to the local eyes and mouth, so it must be drawn before this
    // function returns.
    f.eyes = eyes;
    f.eyeCount = 2;
    f.mouth = &m;
    f.line = 0.7;
    face::drawFace(pen, f);
    if (look.moustache) {
        // A bold white moustache under the nose.
        paint::outline(pen, 0.9);
        pen.beginFill(look.hair);
        pen.moveTo(HEAD_X + 12.5, HEAD_Y + 5.5);
        pen.cubicCurveTo(HEAD_X + 8, HEAD_Y + 4, HEAD_X + 3.5, HEAD_Y + 7, HEAD_X + 4, HEAD_Y + 10.5);
        pen.cubicCurveTo(HEAD_X + 8, HEAD_Y + 8.5, HEAD_X + 10.5, HEAD_Y + 9.5, HEAD_X + 13, HEAD_Y + 8.5);
        pen.cubicCurveTo(HEAD_X + 16, HEAD_Y + 9.5, HEAD_X + 18.5, HEAD_Y + 9, HEAD_X + 20, HEAD_Y + 10.5);
        pen.cubicCurveTo(HEAD_X + 20, HEAD_Y + 6.5, HEAD_X + 16.5, HEAD_Y + 4.5, HEAD_X + 12.5, HEAD_Y + 5.5);
        pen.endFill();
    }
    drawGlasses(pen, look);
}

void drawHelmet(Pen& pen) {
    // A hard hat sitting on the crown: the dome above the brows, the brim longer at the front.
    const double cx = HEAD_X, brim = HEAD_Y - 7, top = HEAD_Y - HELMET_R, rx = HELMET_R - 2;
    const Colour yellow = palette::PLASTIC_YELLOW;
    auto dome = [&] {
        pen.moveTo(cx - rx, brim);
        pen.cubicCurveTo(cx - rx, top - 2, cx + rx, top - 2, cx + rx, brim);
        pen.lineTo(cx - rx, brim);
    };
    paint::outlinedShape(pen, yellow, cx, (top + brim) / 2, rx, (brim - top) / 2, dome);
    paint::outline(pen);
    pen.beginFill(paint::darker(yellow, 0.12));
    pen.moveTo(cx - rx - 1.5, brim - 1.5);
    pen.lineTo(cx + rx + 3.5, brim - 1.5);
    pen.cubicCurveTo(cx + rx + 6, brim - 1, cx + rx + 5.5, brim + 2.5, cx + rx + 2, brim + 2);
    pen.lineTo(cx - rx - 1.5, brim + 1.5);
    pen.lineTo(cx - rx - 1.5, brim - 1.5);
    pen.endFill();
    // The ridge over the top and a lamp at the front.
    pen.lineStyle(2.2, paint::darker(yellow, 0.22), 1, display::CapsStyle::Round);
    pen.moveTo(cx - 2, brim - 2);
    pen.cubicCurveTo(cx - 3, brim - 6, cx - 2, top + 3, cx + 1, top + 0.5);
    pen.lineStyle();
    paint::outline(pen, 0.7);
    pen.beginFill(palette::FIRE_YELLOW);
    pen.drawCircle(cx + 11.5, brim - 5.5, 3);
    pen.endFill();
    pen.beginFill(paint::lighter(yellow, 0.6));
    paint::ellipse(pen, cx - 8, top + 4.5, 4.5, 2.2, -0.5);
    pen.endFill();
}

void drawSleeve(Pen& pen, double length) {
    // The sleeve starts 4 behind the shoulder with a round end, so the joint keeps its shape if
    // the arm is turned about (0, 0). It ends at length + 1: for a length of 11 that is x = 12,
    // where the front hand is placed.
    paint::outlinedRoundRect(pen, -4, -4.2, length + 5, 8.4, 4.2, palette::LAB_COAT);
    pen.lineStyle(1.2, paint::darker(palette::LAB_COAT, 0.35));
    pen.moveTo(length - 2, -3.8);
    pen.lineTo(length - 2, 3.8);
    pen.lineStyle();
}

void drawFist(Pen& pen, const Look& look) {
    // The origin is the centre of the fist, and the device's grip passes through the same point,
    // so a fist painted over the device seems to hold it.
    paint::outlinedOvals(pen, {{0, 0, 4.3, 4.3}}, look.skin, 1, 0.9);
    pen.lineStyle(1, paint::darker(look.skin, 0.3));
    pen.moveTo(1, -2.5);
    pen.curveTo(2.8, 0, 1, 2.5);
    pen.lineStyle();
}

} // namespace art::professor
