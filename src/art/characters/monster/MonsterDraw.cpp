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

// The feet (they swing with `kick`), grown by `grow` for their dark copies.
void feet(Pen& pen, double kick, double grow) {
    for (int side = -1; side <= 1; side += 2) {
        pen.save();
        pen.rotateAbout(side * 14, 30, side * kick * 22 * DEG);
        pen.drawEllipse(side * 17 - 12 - grow, 41 - 7.5 - grow, 24 + 2 * grow, 15 + 2 * grow);
        pen.restore();
    }
}

// The arms from the shoulders, turned outwards by their raise in degrees from hanging; `wave`
// sways arms and hands. Hanging arms lie behind the body, so only their hands are drawn; raised
// ones are drawn whole, in front. Both arms share each fill: the dark copies under the arms, the
// arms, the dark copies under the hands, the hands.
// Behind the body, the feet share the fills of the hanging hands (they never overlap).
void drawArms(Pen& pen, const Colours& c, double shoulder, const Pose& p, bool raised, double threshold) {
    struct Arm {
        double x;
        int side;
        double raise, wave;
    };
    const Arm arms[2] = {{-shoulder, 1, p.armL, -p.wave}, {shoulder, -1, p.armR, p.wave}};
    auto shows = [&](const Arm& a) { return (a.raise >= threshold) == raised; };
    if (raised && !shows(arms[0]) && !shows(arms[1])) return;
    auto place = [&](const Arm& a, bool hand) {
        pen.translate(a.x, 2);
        pen.rotate(a.side * (a.raise + 14 * a.wave) * DEG);
        if (hand) {
            pen.translate(0, 23);
            pen.rotate(a.side * a.wave * 25 * DEG);
        }
    };
    pen.lineStyle();
    for (int part = raised ? 0 : 2; part < 4; ++part) {
        const bool hand = part >= 2, dark = part % 2 == 0;
        const double grow = dark ? 1 : -1;
        pen.beginFill(dark ? palette::OUTLINE : (hand ? c.limb : c.body));
        for (const Arm& a : arms) {
            if (!shows(a)) continue;
            pen.save();
            place(a, hand);
            if (hand)
                pen.drawEllipse(-6.5 - grow, 2 - 6 - grow, 13 + 2 * grow, 12 + 2 * grow);
            else
                pen.drawRoundRect(-5 - grow, -4 - grow, 10 + 2 * grow, 27 + 2 * grow, 5 + grow);
            pen.restore();
        }
        if (hand && !raised) feet(pen, p.kick, grow);
        pen.endFill();
    }
}

// A pair of horns, mirrored about the middle: both dark copies in one fill, both horns in another.
void drawHorns(Pen& pen, Colour fill, double x0, double y) {
    pen.lineStyle();
    for (int dark = 1; dark >= 0; --dark) {
        pen.beginFill(dark ? palette::OUTLINE : fill);
        for (int side = -1; side <= 1; side += 2) {
            const double x = side * x0;
            pen.save();
            pen.scaleAbout(x, y - 5, dark ? 8.0 / 7 : 6.0 / 7, dark ? 10.5 / 9.5 : 8.5 / 9.5);
            pen.moveTo(x - 7 * side, y + 4);
            pen.cubicCurveTo(x - 6 * side, y - 6, x + 2 * side, y - 14, x + 7 * side, y - 15);
            pen.cubicCurveTo(x + 5 * side, y - 8, x + 7 * side, y - 1, x + 7 * side, y + 4);
            pen.lineTo(x - 7 * side, y + 4);
            pen.restore();
        }
        pen.endFill();
    }
}

// Stalks: a dark stroke under a coloured one; balls at the tips (if ballR > 0).
void drawStalks(Pen& pen, const Colours& c, const std::vector<std::vector<Pt>>& paths, double ballR) {
    pen.lineStyle(5.5, palette::OUTLINE);
    for (const auto& path : paths)
        paint::smoothOpen(pen, path);
    pen.lineStyle(2.5, c.body);
    for (const auto& path : paths)
        paint::smoothOpen(pen, path);
    pen.lineStyle();
    if (ballR <= 0) return;
    paint::outline(pen);
    pen.beginFill(c.accent);
    for (const auto& path : paths)
        pen.drawCircle(path.back().x, path.back().y, ballR);
    pen.endFill();
    pen.beginFill(paint::lighter(c.accent, 0.7));
    pen.lineStyle();
    for (const auto& path : paths)
        pen.drawEllipse(path.back().x - ballR * 0.7, path.back().y - ballR * 0.65, ballR * 0.7, ballR * 0.5);
    pen.endFill();
}

void drawCrown(Pen& pen, const Look& look, const Colours& c, double sway) {
    const double top = look.top;
    switch (look.crown) {
    case Crown::None:
        break;
    case Crown::Horns:
        drawHorns(pen, c.accent, 17, top + 9);
        break;
    case Crown::Antennae: {
        const double s = sway * 2.5;
        drawStalks(pen, c,
                   {{{-8.0, top + 6}, {-12.0 + s, top - 8}, {-19.0 + s, top - 17}},
                    {{8.0, top + 6}, {12.0 + s, top - 8}, {19.0 + s, top - 17}}},
                   5.5);
        break;
    }
    case Crown::CatEars:
        paint::outline(pen);
        pen.beginFill(c.body);
        for (int side = -1; side <= 1; side += 2) {
            const double x = side * 22, y = top + 14;
            pen.moveTo(x - 12 * side, y + 2);
            pen.cubicCurveTo(x - 9 * side, y - 10, x + 2 * side, y - 20, x + 9 * side, y - 21);
            pen.cubicCurveTo(x + 12 * side, y - 12, x + 12 * side, y - 4, x + 10 * side, y + 4);
            pen.lineTo(x - 12 * side, y + 2);
        }
        pen.endFill();
        pen.lineStyle();
        pen.beginFill(paint::lighter(palette::MONSTER_PINK, 0.35));
        for (int side = -1; side <= 1; side += 2) {
            const double x = side * 22, y = top + 14;
            pen.moveTo(x - 5 * side, y - 2);
            pen.cubicCurveTo(x - 3 * side, y - 9, x + 2 * side, y - 14, x + 6.5 * side, y - 15);
            pen.cubicCurveTo(x + 8 * side, y - 9, x + 7 * side, y - 4, x + 6 * side, y);
        }
        pen.endFill();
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
        drawStalks(pen, c, {{{0, top + 6}, {1 + s * 0.5, top - 6}, {4 + s, top - 14}}}, 0);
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
            pen.beginFill(c.accent);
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
        pen.beginFill(paint::mix(c.body, c.shade, 0.55));
        for (const auto& s : spots)
            pen.drawCircle(s[0], s[1], s[2]);
        pen.endFill();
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
        pen.beginFill(paint::mix(c.body, c.shade, 0.6));
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 3; ++k)
                pen.drawCircle(side * (dx + (k - 1) * 4.0), dy + (k == 1 ? -1.5 : 0.5), 1.3);
        pen.endFill();
        break;
    }
    }
}

// Eyes, brows and mouth, in one batch of fills and strokes.
void drawFaceOf(Pen& pen, const Look& look, const Pose& p, const Colours& c) {
    const double r = look.eyeRadius * p.eyeSize;
    face::Eye eyes[2];
    face::Brow brows[2];
    for (int i = 0; i < look.eyes; ++i) {
        const int side = look.eyes == 1 ? 0 : (i == 0 ? -1 : 1);
        face::Eye& e = eyes[i];
        e.cx = side * look.eyeGap;
        e.cy = look.eyeY;
        e.rx = r * 0.9;
        e.ry = r * 1.05;
        e.open = p.eyeOpen;
        e.lookX = p.lookX;
        e.lookY = p.lookY;
        e.pupil = look.eyes == 1 ? p.pupil * 0.8 : p.pupil;
        e.style = p.eyes;
        e.lid = paint::darker(c.body, 0.1);
        e.lidTilt = -side * p.brows * 0.12;
        // Brows float above the eyes; the one eye of a cyclops has both above it.
        const double by = e.cy - e.ry - 5 - p.browLift;
        if (look.eyes == 1) {
            brows[0] = {-r * 0.45, by, r * 0.38, p.brows * 0.45, 1};
            brows[1] = {r * 0.45, by, r * 0.38, p.brows * 0.45, -1};
        } else {
            brows[i] = {e.cx, by, r * 0.55, p.brows * 0.45, double(-side)};
        }
    }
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

    face::Face f;
    f.eyes = eyes;
    f.eyeCount = look.eyes;
    f.mouth = &m;
    f.brows = brows;
    f.browCount = 2;
    face::drawFace(pen, f);

    if (look.lashes && p.eyes == face::EyeStyle::Open && p.eyeOpen > 0.2) {
        pen.lineStyle(2, palette::OUTLINE, 1, display::CapsStyle::Round);
        for (int i = 0; i < look.eyes; ++i) {
            const face::Eye& e = eyes[i];
            const int out = e.cx < 0 ? -1 : 1;
            const double lidY = e.cy - e.ry + 2 * e.ry * (1 - p.eyeOpen);
            for (int k = 0; k < 2; ++k) {
                const double x = e.cx + out * e.rx * (0.55 + 0.3 * k), y = lidY + e.ry * 0.12 * k + 1;
                pen.moveTo(x, y);
                pen.lineTo(x + out * 4, y - 4 + k);
            }
        }
        pen.lineStyle();
    }
}

void drawCheeks(Pen& pen, const Look& look, double chew) {
    if (chew <= 0.02) return;
    // Puffed cheeks: the outer edge of a swelling beside each corner of the mouth.
    pen.lineStyle(2, palette::OUTLINE, std::min(1.0, chew * 2), display::CapsStyle::Round);
    for (int side = -1; side <= 1; side += 2) {
        const double rx = 4 + 6 * chew, ry = 3 + 5 * chew;
        const double x = side * (look.halfWidth * 0.64 + 1), y = MOUTH_Y + 2;
        pen.moveTo(x + side * rx * 0.2, y - ry);
        pen.cubicCurveTo(x + side * rx * 1.2, y - ry * 0.9, x + side * rx * 1.25, y + ry * 0.9,
                         x + side * rx * 0.1, y + ry);
    }
    pen.lineStyle();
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
            paint::sleepZ(pen, look.halfWidth * 0.5 + 24 * q, look.top + 4 - 40 * q, 6 + 8 * q, alpha);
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
    // A white line on a dark edge reads on any background.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            pen.lineStyle(5, palette::OUTLINE, 0.45 * speed, display::CapsStyle::Round);
        else
            pen.lineStyle(2.6, palette::HIGHLIGHT, 0.9 * speed, display::CapsStyle::Round);
        for (int i = 0; i < 3; ++i) {
            const double y = look.top + 18 + i * 22.0;
            const double x = -look.halfWidth - 8 - (i % 2) * 5;
            pen.moveTo(x, y);
            pen.lineTo(x - 14 - 6 * speed, y + 2);
        }
    }
    pen.lineStyle();
}

} // namespace

namespace {

constexpr double RAISED = 45; // arms raised further come in front of the body
double shoulderOf(const Look& look) {
    return look.halfWidth - 8;
}

// The whole figure's placement for the pose: the hop, the lean and the squash about the feet.
void place(Pen& pen, const Pose& p) {
    pen.translate(0, -p.lift);
    pen.rotateAbout(0, FEET_Y, p.lean * DEG);
    pen.scaleAbout(0, FEET_Y, p.squashX, p.squashY);
}

void drawBody(Pen& pen, const Look& look, const Colours& c, double breathe) {
    const std::vector<Pt> outline = bodyOutline(look, breathe);
    pen.lineStyle();
    pen.beginFill(palette::OUTLINE);
    paint::smoothClosed(pen, paint::offsetOutline(outline, 1));
    pen.endFill();
    pen.beginFill(c.body);
    paint::smoothClosed(pen, paint::offsetOutline(outline, -1));
    pen.endFill();
    // The lighter belly, behind the mouth. (The body has no other shading: it is the largest shape
    // drawn on every frame; its dark outline and the belly give it its depth.)
    const double bellyW = look.halfWidth * 0.62 * (1 + 0.03 * breathe);
    pen.beginFill(paint::mix(c.body, c.belly, 0.75));
    pen.drawEllipse(-bellyW, 0, 2 * bellyW, 32);
    pen.endFill();
    drawMarks(pen, look, c);
}

} // namespace

void drawMonsterBack(Pen& pen, const Look& look, const Pose& p) {
    const Colours c = coloursOf(look, p.pale);
    pen.save();
    pen.translate(0, -p.lift);
    drawSpeedLines(pen, look, p.speed);
    pen.restore();
    pen.save();
    place(pen, p);
    // Arms hang behind the body; raised ones come in front of it so that a wave shows.
    drawArms(pen, c, shoulderOf(look), p, false, RAISED); // with the feet
    drawCrown(pen, look, c, p.wave + p.kick);
    pen.restore();
}

void drawMonsterBody(Pen& pen, const Look& look, double pale) {
    drawBody(pen, look, coloursOf(look, pale), 0);
}

void drawMonsterFront(Pen& pen, const Look& look, const Pose& p) {
    const Colours c = coloursOf(look, p.pale);
    pen.save();
    place(pen, p);
    drawCheeks(pen, look, p.chew);
    face::drawBlush(pen, look.halfWidth * 0.62, MOUTH_Y - 6, 7, p.blush * (1 - p.pale), c.body, true);
    drawFaceOf(pen, look, p, c);
    drawArms(pen, c, shoulderOf(look), p, true, RAISED);
    drawExtras(pen, look, p);
    pen.restore();
}

void drawMonster(Pen& pen, const Look& look, const Pose& p) {
    drawMonsterBack(pen, look, p);
    pen.save();
    place(pen, p);
    drawBody(pen, look, coloursOf(look, p.pale), p.breathe);
    pen.restore();
    drawMonsterFront(pen, look, p);
}

std::vector<Pt> bodyShape(const Look& look) {
    // The Catmull-Rom curve paint::smoothClosed draws through the points, sampled.
    const std::vector<Pt> p = paint::offsetOutline(bodyOutline(look, 0), -1);
    const std::size_t n = p.size();
    std::vector<Pt> out;
    for (std::size_t i = 0; i < n; ++i) {
        const Pt &p0 = p[(i + n - 1) % n], &p1 = p[i], &p2 = p[(i + 1) % n], &p3 = p[(i + 2) % n];
        const Pt c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
        const Pt c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
        for (int k = 0; k < 6; ++k) {
            const double t = k / 6.0, u = 1 - t;
            out.push_back({u * u * u * p1.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p2.x,
                           u * u * u * p1.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p2.y});
        }
    }
    return out;
}

art::Pose bodyPlacement(const Pose& p) {
    // place() as a display pose: scale, then turn, then move, so that the feet stay put.
    const double a = p.lean * DEG;
    art::Pose out;
    out.scaleX = p.squashX;
    out.scaleY = p.squashY;
    out.rotation = p.lean;
    out.x = FEET_Y * p.squashY * std::sin(a);
    out.y = FEET_Y - p.lift - FEET_Y * p.squashY * std::cos(a);
    return out;
}

} // namespace art::monster
