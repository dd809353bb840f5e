#include "art/characters/monster/MonsterDraw.h"

#include "art/Palette.h"
#include "art/characters/Motion.h"

#include <cmath>
#include <vector>

namespace art::monster {

using paint::Colour;
using paint::Pen;
using paint::Pt;

namespace {

constexpr double DEG = motion::PI / 180;
constexpr double WIDEST_Y = 4;
constexpr double BOTTOM_Y = 34;

struct Colours {
    Colour body, light, shade, belly, limb, accent;
};

Colours coloursOf(const Look& look, double pale) {
    const Colour body = paint::greyed(paint::lighter(look.body, pale * 0.15), pale * 0.75);
    Colours c;
    c.body = body;
    c.light = paint::lighter(body, 0.45);
    c.shade = paint::darker(body, 0.28);
    c.belly = paint::lighter(body, 0.42);
    c.limb = paint::darker(body, 0.12);
    c.accent = paint::greyed(look.accent, pale * 0.75);
    return c;
}

std::vector<Pt> bodyOutline(const Look& look, double breathe) {
    std::vector<Pt> pts;
    const int n = 20;
    const double top = WIDEST_Y - look.top, bottom = BOTTOM_Y - WIDEST_Y;
    pts.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double t = 2 * motion::PI * i / n;
        const double s = std::sin(t), c = std::cos(t);
        double x = look.halfWidth * c;
        double y = WIDEST_Y + (s < 0 ? top : bottom) * s;
        if (s < 0) x *= 1 - look.taper * 0.35 * s * s;
        // The belly swells a little with each breath.
        if (s > 0) x *= 1 + 0.025 * breathe * s;
        // A flatter bottom to stand on.
        if (s > 0.7) y = BOTTOM_Y - (BOTTOM_Y - y) * 0.6;
        pts.push_back({x, y});
    }
    return pts;
}

void drawLimbBlob(Pen& pen, Colour fill, double cx, double cy, double rx, double ry) {
    paint::outline(pen);
    paint::shadedFill(pen, paint::lighter(fill, 0.3), fill, paint::darker(fill, 0.25), cx - rx, cy - ry,
                      2 * rx, 2 * ry);
    pen.drawEllipse(cx - rx, cy - ry, 2 * rx, 2 * ry);
    pen.endFill();
}

void drawFeet(Pen& pen, const Colours& c, double kick) {
    for (int side = -1; side <= 1; side += 2) {
        pen.save();
        pen.rotateAbout(side * 14, 30, side * kick * 22 * DEG);
        drawLimbBlob(pen, c.limb, side * 17, 41, 12, 7.5);
        pen.restore();
    }
}

// An arm hanging from the shoulder, turned outwards by `raise` degrees; `wave` sways the arm and
// the hand.
void drawArm(Pen& pen, const Colours& c, double shoulderX, int side, double raise, double wave) {
    pen.save();
    pen.translate(shoulderX, 2);
    pen.rotate(side * (raise + 14 * wave) * DEG);
    paint::outline(pen);
    paint::shadedFill(pen, c.body, -5, -4, 10, 27);
    pen.drawRoundRect(-5, -4, 10, 27, 5);
    pen.endFill();
    pen.translate(0, 23);
    pen.rotate(side * wave * 25 * DEG);
    drawLimbBlob(pen, c.limb, 0, 2, 6.5, 6);
    pen.restore();
}

void drawHorn(Pen& pen, Colour fill, double x, double y, int side) {
    paint::outline(pen);
    paint::shadedFill(pen, fill, x - 8, y - 16, 16, 18);
    pen.moveTo(x - 7 * side, y + 4);
    pen.cubicCurveTo(x - 6 * side, y - 6, x + 2 * side, y - 14, x + 7 * side, y - 15);
    pen.cubicCurveTo(x + 5 * side, y - 8, x + 7 * side, y - 1, x + 7 * side, y + 4);
    pen.lineTo(x - 7 * side, y + 4);
    pen.endFill();
}

void drawStalk(Pen& pen, const Colours& c, const std::vector<Pt>& path, double ballR) {
    pen.lineStyle(5.5, palette::OUTLINE);
    paint::smoothOpen(pen, path);
    pen.lineStyle(2.5, c.body);
    paint::smoothOpen(pen, path);
    pen.lineStyle();
    if (ballR > 0) {
        const Pt e = path.back();
        paint::outline(pen);
        paint::shadedFill(pen, c.accent, e.x - ballR, e.y - ballR, 2 * ballR, 2 * ballR);
        pen.drawCircle(e.x, e.y, ballR);
        pen.endFill();
        paint::gloss(pen, e.x - ballR * 0.35, e.y - ballR * 0.4, ballR * 0.35, ballR * 0.25, 0.7);
    }
}

void drawCrown(Pen& pen, const Look& look, const Colours& c, double sway) {
    const double top = look.top;
    switch (look.crown) {
    case Crown::None:
        break;
    case Crown::Horns:
        for (int side = -1; side <= 1; side += 2)
            drawHorn(pen, c.accent, side * 17, top + 9, side);
        break;
    case Crown::Antennae:
        for (int side = -1; side <= 1; side += 2) {
            const double s = sway * 2.5;
            drawStalk(pen, c,
                      {{side * 8.0, top + 6}, {side * 12.0 + s, top - 8}, {side * 19.0 + s, top - 17}}, 5.5);
        }
        break;
    case Crown::CatEars:
        for (int side = -1; side <= 1; side += 2) {
            const double x = side * 22, y = top + 14;
            paint::outline(pen);
            paint::shadedFill(pen, c.body, x - 12, y - 22, 24, 24);
            pen.moveTo(x - 12 * side, y + 2);
            pen.cubicCurveTo(x - 9 * side, y - 10, x + 2 * side, y - 20, x + 9 * side, y - 21);
            pen.cubicCurveTo(x + 12 * side, y - 12, x + 12 * side, y - 4, x + 10 * side, y + 4);
            pen.lineTo(x - 12 * side, y + 2);
            pen.endFill();
            pen.lineStyle();
            pen.beginFill(paint::lighter(palette::MONSTER_PINK, 0.35));
            pen.moveTo(x - 5 * side, y - 2);
            pen.cubicCurveTo(x - 3 * side, y - 9, x + 2 * side, y - 14, x + 6.5 * side, y - 15);
            pen.cubicCurveTo(x + 8 * side, y - 9, x + 7 * side, y - 4, x + 6 * side, y);
            pen.endFill();
        }
        break;
    case Crown::Tuft:
        for (int i = -1; i <= 1; ++i) {
            const double x = i * 7.0, s = sway * 2;
            paint::outline(pen);
            pen.beginFill(c.shade);
            pen.moveTo(x - 5, top + 6);
            pen.cubicCurveTo(x - 5 + s, top - 6, x + i * 6 + s, top - 12, x + i * 9 + s,
                             top - 16 + std::abs(i) * 3);
            pen.cubicCurveTo(x + i * 2 + s, top - 6, x + 5, top - 2, x + 5, top + 6);
            pen.endFill();
        }
        break;
    case Crown::Curl: {
        const double s = sway * 3;
        drawStalk(pen, c, {{0, top + 6}, {1 + s * 0.5, top - 6}, {4 + s, top - 14}}, 0);
        const double cx = 8 + s, cy = top - 19;
        pen.lineStyle(5.5, palette::OUTLINE);
        pen.moveTo(cx - 4, cy + 5);
        pen.cubicCurveTo(cx - 8, cy - 2, cx - 2, cy - 8, cx + 3, cy - 5);
        pen.cubicCurveTo(cx + 7, cy - 2, cx + 4, cy + 3, cx + 1, cy + 1);
        pen.lineStyle(2.5, c.accent);
        pen.moveTo(cx - 4, cy + 5);
        pen.cubicCurveTo(cx - 8, cy - 2, cx - 2, cy - 8, cx + 3, cy - 5);
        pen.cubicCurveTo(cx + 7, cy - 2, cx + 4, cy + 3, cx + 1, cy + 1);
        pen.lineStyle();
        break;
    }
    case Crown::Spikes:
        for (int i = -1; i <= 1; ++i) {
            const double x = i * 16.0, y = top + 4 + std::abs(i) * 5;
            pen.save();
            pen.rotateAbout(x, y + 6, i * 22 * DEG);
            paint::outline(pen);
            paint::shadedFill(pen, c.accent, x - 7, y - 10, 14, 16);
            pen.moveTo(x - 8, y + 6);
            pen.cubicCurveTo(x - 6, y - 2, x - 2, y - 9, x, y - 10);
            pen.cubicCurveTo(x + 2, y - 9, x + 6, y - 2, x + 8, y + 6);
            pen.lineTo(x - 8, y + 6);
            pen.endFill();
            pen.restore();
        }
        break;
    }
}

void drawMarks(Pen& pen, const Look& look, const Colours& c) {
    switch (look.marks) {
    case Marks::None:
        break;
    case Marks::Spots: {
        pen.lineStyle();
        const double spots[4][3] = {{-31, -8, 4.5}, {28, -33, 4}, {-15, -44, 3.5}, {33, 16, 3.5}};
        for (const auto& s : spots) {
            pen.beginFill(c.shade, 0.55);
            pen.drawCircle(s[0], s[1], s[2]);
            pen.endFill();
        }
        break;
    }
    case Marks::Stripes:
        pen.lineStyle(3.5, c.shade, 0.6, display::CapsStyle::Round);
        for (int i = -1; i <= 1; ++i) {
            const double x = i * 9.0;
            pen.moveTo(x - 2, look.top + 5 + std::abs(i) * 3);
            pen.curveTo(x + 2, look.top + 10, x, look.top + 15 + std::abs(i) * 2);
        }
        for (int side = -1; side <= 1; side += 2) {
            const double x = side * (look.halfWidth - 2);
            for (int k = 0; k < 2; ++k) {
                const double y = -10 + k * 10;
                pen.moveTo(x, y);
                pen.curveTo(x - side * 4, y + 1, x - side * 7, y + 4);
            }
        }
        pen.lineStyle();
        break;
    case Marks::Freckles: {
        pen.lineStyle();
        const double dy = look.eyeY + look.eyeRadius + 6;
        const double dx = look.eyes == 2 ? look.eyeGap + 2 : 14;
        for (int side = -1; side <= 1; side += 2) {
            for (int k = 0; k < 3; ++k) {
                pen.beginFill(c.shade, 0.6);
                pen.drawCircle(side * (dx + (k - 1) * 4.0), dy + (k == 1 ? -1.5 : 0.5), 1.3);
                pen.endFill();
            }
        }
        break;
    }
    }
}

void drawEyes(Pen& pen, const Look& look, const Pose& p, const Colours& c) {
    const double r = look.eyeRadius * p.eyeSize;
    for (int i = 0; i < look.eyes; ++i) {
        const int side = look.eyes == 1 ? 0 : (i == 0 ? -1 : 1);
        face::Eye e;
        e.cx = side * look.eyeGap;
        e.cy = look.eyeY;
        e.rx = r * 0.9;
        e.ry = r * 1.05;
        e.open = p.eyeOpen;
        e.lookX = p.lookX;
        e.lookY = p.lookY;
        e.pupil = look.eyes == 1 ? p.pupil * 0.8 : p.pupil;
        e.style = p.eyes;
        e.lid = c.body;
        e.lidTilt = -side * p.brows * 0.12;
        face::drawEye(pen, e);
        if (look.lashes && p.eyes == face::EyeStyle::Open && p.eyeOpen > 0.2) {
            const int out = side == 0 ? 1 : side;
            pen.lineStyle(2, palette::OUTLINE, 1, display::CapsStyle::Round);
            const double lidY = e.cy - e.ry + 2 * e.ry * (1 - p.eyeOpen);
            for (int k = 0; k < 2; ++k) {
                const double x = e.cx + out * e.rx * (0.55 + 0.3 * k), y = lidY + e.ry * 0.12 * k + 1;
                pen.moveTo(x, y);
                pen.lineTo(x + out * 4, y - 4 + k);
            }
            pen.lineStyle();
        }
        // Brows float above the eye; cyclops brows sit in the middle.
        const double by = e.cy - e.ry - 5 - p.browLift;
        if (look.eyes == 1) {
            face::drawBrow(pen, -r * 0.45, by, r * 0.38, p.brows * 0.45, 1, 3.2);
            face::drawBrow(pen, r * 0.45, by, r * 0.38, p.brows * 0.45, -1, 3.2);
        } else {
            face::drawBrow(pen, e.cx, by, r * 0.55, p.brows * 0.45, -side, 3.2);
        }
    }
}

void drawCheeks(Pen& pen, const Look& look, const Colours& c, double chew) {
    if (chew <= 0.02) return;
    // Puffed cheeks: a swelling beside each corner of the mouth, outlined only on its outer side
    // so that it reads as part of the face.
    for (int side = -1; side <= 1; side += 2) {
        const double rx = 4 + 6 * chew, ry = 3 + 5 * chew;
        const double x = side * (look.halfWidth * 0.64 + 1), y = MOUTH_Y + 2;
        pen.lineStyle();
        paint::shadedFill(pen, c.light, c.body, c.body, x - rx, y - ry, 2 * rx, 2 * ry);
        pen.drawEllipse(x - rx, y - ry, 2 * rx, 2 * ry);
        pen.endFill();
        pen.lineStyle(2, palette::OUTLINE, std::min(1.0, chew * 2), display::CapsStyle::Round);
        pen.moveTo(x + side * rx * 0.2, y - ry);
        pen.cubicCurveTo(x + side * rx * 1.2, y - ry * 0.9, x + side * rx * 1.25, y + ry * 0.9,
                         x + side * rx * 0.1, y + ry);
        pen.lineStyle();
    }
}

void drawExtras(Pen& pen, const Look& look, const Pose& p) {
    if (p.sweat > 0.02) {
        const double x = look.halfWidth * 0.75 + 4, y = look.top + 18;
        paint::outline(pen, 0.7);
        pen.beginFill(palette::LIQUID, p.sweat);
        paint::dropShape(pen, x, y, 4, 0.35);
        pen.endFill();
        paint::gloss(pen, x - 1.2, y - 1, 1.2, 1.6, 0.8 * p.sweat);
    }
    if (p.bubble > 0.02) {
        const double r = 3 + 7 * p.bubble;
        const double x = look.halfWidth * 0.22 + r * 0.8, y = MOUTH_Y + 3;
        pen.lineStyle(1.5, paint::darker(palette::LIQUID, 0.2), 0.9);
        pen.beginFill(paint::lighter(palette::LIQUID, 0.5), 0.55);
        pen.drawCircle(x, y, r);
        pen.endFill();
        paint::gloss(pen, x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.22, 0.9);
    }
    if (p.sleepZ >= 0) {
        for (int i = 0; i < 3; ++i) {
            double q = p.sleepZ + i / 3.0;
            q -= std::floor(q);
            const double alpha = p.zAlpha * std::min(1.0, q / 0.2) * std::min(1.0, (1 - q) / 0.35);
            paint::sleepZ(pen, look.halfWidth * 0.55 + 16 * q, look.top + 2 - 30 * q, 6 + 7 * q, alpha);
        }
    }
    if (p.stars >= 0) {
        for (int i = 0; i < 3; ++i) {
            const double a = 2 * motion::PI * (p.stars + i / 3.0);
            const double x = 25 * std::cos(a), y = look.top - 3 + 6 * std::sin(a);
            paint::outline(pen, 0.7);
            pen.beginFill(palette::STAR);
            paint::star(pen, x, y, 6, 2.6, a * 0.5);
            pen.endFill();
        }
    }
    if (p.hearts >= 0) {
        for (int i = 0; i < 2; ++i) {
            double q = p.hearts + i * 0.5;
            q -= std::floor(q);
            const double alpha = p.heartsAlpha * std::min(1.0, q / 0.2) * std::min(1.0, (1 - q) / 0.3);
            if (alpha < 0.01) continue;
            const int side = i == 0 ? -1 : 1;
            const double x = side * (look.halfWidth * 0.7 + 6 * q), y = look.top + 10 - 26 * q;
            paint::outline(pen, 0.7);
            pen.lineStyle(1.4, palette::OUTLINE, alpha);
            pen.beginFill(palette::PLASTIC_RED, alpha);
            paint::heart(pen, x, y, 9 + 3 * q);
            pen.endFill();
        }
    }
}

void drawSpeedLines(Pen& pen, const Look& look, double speed) {
    if (speed <= 0.02) return;
    pen.lineStyle(3, palette::HIGHLIGHT, 0.65 * speed, display::CapsStyle::Round);
    for (int i = 0; i < 3; ++i) {
        const double y = look.top + 18 + i * 22.0;
        const double x = -look.halfWidth - 8 - (i % 2) * 5;
        pen.moveTo(x, y);
        pen.lineTo(x - 14 - 6 * speed, y + 2);
    }
    pen.lineStyle();
}

} // namespace

void drawMonster(Pen& pen, const Look& look, const Pose& p) {
    const Colours c = coloursOf(look, p.pale);
    pen.save();
    pen.translate(0, -p.lift);
    drawSpeedLines(pen, look, p.speed);
    pen.rotateAbout(0, FEET_Y, p.lean * DEG);
    pen.scaleAbout(0, FEET_Y, p.squashX, p.squashY);

    drawFeet(pen, c, p.kick);
    // Arms hang behind the body; raised ones come in front of it so that a wave shows.
    const double shoulder = look.halfWidth - 8;
    constexpr double RAISED = 70;
    if (p.armL < RAISED) drawArm(pen, c, -shoulder, 1, p.armL, -p.wave);
    if (p.armR < RAISED) drawArm(pen, c, shoulder, -1, p.armR, p.wave);
    drawCrown(pen, look, c, p.wave + p.kick);

    const std::vector<Pt> outline = bodyOutline(look, p.breathe);
    paint::outline(pen);
    paint::shadedFill(pen, c.light, c.body, c.shade, -look.halfWidth, look.top, 2 * look.halfWidth,
                      BOTTOM_Y - look.top);
    paint::smoothClosed(pen, outline);
    pen.endFill();

    // The lighter belly, behind the mouth.
    pen.lineStyle();
    const double bellyW = look.halfWidth * 0.62 * (1 + 0.03 * p.breathe);
    paint::shadedFill(pen, paint::lighter(c.belly, 0.2), c.belly, c.body, -bellyW, 0, 2 * bellyW, 32, 0.9);
    pen.drawEllipse(-bellyW, 0, 2 * bellyW, 32);
    pen.endFill();

    drawMarks(pen, look, c);
    paint::gloss(pen, -look.halfWidth * 0.45, look.top + 20, look.halfWidth * 0.22, 9, 0.4);
    drawCheeks(pen, look, c, p.chew);
    face::drawBlush(pen, -look.halfWidth * 0.62, MOUTH_Y - 6, 7, p.blush * (1 - p.pale));
    face::drawBlush(pen, look.halfWidth * 0.62, MOUTH_Y - 6, 7, p.blush * (1 - p.pale));
    drawEyes(pen, look, p, c);

    face::Mouth m;
    m.cx = 0;
    m.cy = MOUTH_Y;
    m.halfWidth = look.halfWidth * 0.64 * p.mouthWidth;
    m.open = p.mouthOpen;
    m.smile = p.smile;
    m.round = p.round;
    m.tongue = p.tongue;
    m.teeth = look.teeth;
    m.inside = paint::greyed(palette::MOUTH, p.pale * 0.5);
    face::drawMouth(pen, m);

    if (p.armL >= RAISED) drawArm(pen, c, -shoulder, 1, p.armL, -p.wave);
    if (p.armR >= RAISED) drawArm(pen, c, shoulder, -1, p.armR, p.wave);
    drawExtras(pen, look, p);
    pen.restore();
}

} // namespace art::monster
