#include "art/characters/monster/MonsterDraw.h"

#include "art/Palette.h"
#include "art/characters/Motion.h"
#include "art/objects/Brush.h"

#include <cmath>
#include <vector>

namespace art::monster {

using paint::Colour;
using paint::Pen;
using paint::Pt;

namespace {

constexpr double DEG = motion::PI / 180;
constexpr double WIDEST_Y = 4; // below this the belly swells with each breath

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
    const std::vector<Pt>& half = look.halfOutline;
    std::vector<Pt> pts(half);
    for (std::size_t i = half.size() - 2; i >= 1; --i)
        pts.push_back({-half[i].x, half[i].y});
    // The belly swells a little with each breath.
    const double bottom = half.back().y;
    for (Pt& p : pts)
        if (p.y > WIDEST_Y) p.x *= 1 + 0.025 * breathe * (p.y - WIDEST_Y) / (bottom - WIDEST_Y);
    return pts;
}

// The feet (they swing with `kick`), grown by `grow` for their dark copies.
void feet(Pen& pen, double kick, double grow, double scale) {
    const double rx = 12 * scale, ry = 7.5;
    for (int side = -1; side <= 1; side += 2) {
        pen.save();
        pen.rotateAbout(side * 14, 30, side * kick * 22 * DEG);
        pen.drawEllipse(side * 17 - rx - grow, 41 - ry - grow, 2 * (rx + grow), 2 * (ry + grow));
        pen.restore();
    }
}

// The arms from the shoulders, turned outwards by their raise in degrees from hanging; `wave`
// sways arms and hands. Hanging arms lie behind the body, so only their hands are drawn; raised
// ones are drawn whole, in front. Both arms share each fill: the dark copies under the arms, the
// arms, the dark copies under the hands, the hands.
// Behind the body, the feet share the fills of the hanging hands (they never overlap).
void drawArms(Pen& pen, const Colours& c, double shoulder, const Pose& p, bool raised, double threshold,
              double footScale) {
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
        if (hand && !raised) feet(pen, p.kick, grow, footScale);
        pen.endFill();
    }
}

// The height of the head's outline at x, along its upper half.
double topAt(const Look& look, double x) {
    const std::vector<Pt>& h = look.halfOutline;
    x = std::abs(x);
    for (std::size_t i = 0; i + 1 < h.size(); ++i)
        if (x <= h[i + 1].x && h[i + 1].x > h[i].x)
            return h[i].y + (h[i + 1].y - h[i].y) * (x - h[i].x) / (h[i + 1].x - h[i].x);
    return h.front().y;
}

// How far the body reaches to the side at height y.
double edgeAt(const Look& look, double y) {
    const std::vector<Pt>& h = look.halfOutline;
    for (std::size_t i = 0; i + 1 < h.size(); ++i)
        if ((h[i].y - y) * (h[i + 1].y - y) <= 0 && h[i + 1].y != h[i].y)
            return h[i].x + (h[i + 1].x - h[i].x) * (y - h[i].y) / (h[i + 1].y - h[i].y);
    return look.maxX();
}

// Ornaments are drawn behind the body, their roots hidden by it. Everything above y = -58 stays
// beside the feeding bar's box (x -25..31), swaying included.

// Bull horns sweeping out sideways to their tips: both dark copies in one fill, both horns in another.
void drawHorns(Pen& pen, Colour fill, double sway) {
    pen.lineStyle();
    for (int dark = 1; dark >= 0; --dark) {
        const double g = dark ? 1.3 : 0;
        pen.beginFill(dark ? palette::OUTLINE : fill);
        for (int side = -1; side <= 1; side += 2) {
            const double s = side, tx = s * (47 + g * 0.6) + sway, ty = -51.5 - g * 0.6;
            pen.moveTo(s * (18 - g), -42 + g);
            pen.cubicCurveTo(s * (27 - g * 0.4), -47.5 - g, s * 38 + sway * 0.6, -52 - g, tx, ty);
            pen.cubicCurveTo(s * (44 + g) + sway * 0.6, -49 + g, s * (40 + g), -40 + g, s * (34 + g),
                             -33 + g);
            pen.lineTo(s * (18 - g), -42 + g);
        }
        pen.endFill();
    }
    // The ridges of the horns.
    pen.lineStyle(1.2, paint::darker(fill, 0.35), 0.8);
    for (int side = -1; side <= 1; side += 2) {
        for (int k = 0; k < 2; ++k) {
            const double x = side * (33 + 5 * k) + sway * 0.5;
            pen.moveTo(x - side * 2.5, -48 + k * 1.5);
            pen.lineTo(x + side * 1.5, -45 + k * 2);
        }
    }
    pen.lineStyle();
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
    const double top = look.top();
    switch (look.crown) {
    case Crown::None:
        break;
    case Crown::Horns:
        drawHorns(pen, c.accent, sway * 1.5);
        break;
    case Crown::Antennae: {
        // Eye stalks splayed wide, leaning out past the bar.
        const double s = sway * 1.5;
        drawStalks(pen, c,
                   {{{-8.0, top + 4}, {-32.0 + s, top + 3}, {-48.0 + s, top - 1}},
                    {{8.0, top + 4}, {32.0 + s, top + 3}, {48.0 + s, top - 1}}},
                   5);
        break;
    }
    case Crown::CatEars: {
        // Each ear rises from the head between x 14 and 37, its roots inside the body.
        const double in = topAt(look, 14) + 3, out = topAt(look, 37) + 4;
        paint::outline(pen);
        pen.beginFill(c.body);
        for (int side = -1; side <= 1; side += 2) {
            const double s = side;
            pen.moveTo(s * 14, in);
            pen.cubicCurveTo(s * 27, top - 1, s * 38, top - 5, s * 45 + sway, top - 9);
            pen.cubicCurveTo(s * 46, top - 4, s * 42, out - 8, s * 37, out);
            pen.lineTo(s * 14, in);
        }
        pen.endFill();
        pen.lineStyle();
        pen.beginFill(paint::lighter(palette::MONSTER_PINK, 0.35));
        for (int side = -1; side <= 1; side += 2) {
            const double s = side;
            pen.moveTo(s * 24, top + 1);
            pen.cubicCurveTo(s * 32, top + 1, s * 38, top - 3, s * 42.5 + sway, top - 4.5);
            pen.cubicCurveTo(s * 39.5, top - 3, s * 39, top + 2, s * 37, top + 6);
            pen.lineTo(s * 24, top + 1);
        }
        pen.endFill();
        break;
    }
    case Crown::Tuft:
        // Three short locks, the middle one tallest, all well under the bar.
        for (int i = -1; i <= 1; ++i) {
            const double x = i * 6.0, s = sway * 1.5, h = 5.5 - std::abs(i);
            paint::outline(pen);
            pen.beginFill(c.shade);
            pen.moveTo(x - 4.5, top + 5);
            pen.cubicCurveTo(x - 4 + s, top - 3, x + i * 4 + s, top - h + 2, x + i * 6 + s, top - h);
            pen.cubicCurveTo(x + i * 2 + s, top - 3, x + 4.5, top - 1, x + 4.5, top + 5);
            pen.endFill();
        }
        break;
    case Crown::Curl: {
        // One antenna off to the side, ending in a curl.
        const double s = sway * 1.5;
        drawStalks(pen, c, {{{18, top + 4}, {36 + s * 0.5, top + 3}, {45 + s, top - 4}}}, 0);
        const double cx = 50 + s, cy = top - 8;
        for (int pass = 0; pass < 2; ++pass) {
            pen.lineStyle(pass ? 2.5 : 5.5, pass ? c.accent : palette::OUTLINE);
            pen.moveTo(cx - 5, cy + 4);
            pen.cubicCurveTo(cx - 8, cy - 3, cx - 2, cy - 8, cx + 3, cy - 5);
            pen.cubicCurveTo(cx + 7, cy - 2, cx + 4, cy + 3, cx + 1, cy + 1);
        }
        pen.lineStyle();
        break;
    }
    case Crown::Spikes: {
        // Soft spikes round the crown, each standing out along the head's outline.
        for (int i = -2; i <= 2; ++i) {
            const double x = i * 0.3 * look.maxX(), y = topAt(look, x) + 4;
            pen.save();
            pen.rotateAbout(x, y, i * 0.36);
            paint::outline(pen);
            pen.beginFill(c.accent);
            const double h = 11 - std::abs(i) * 0.6;
            pen.moveTo(x - 6.5, y + 4);
            pen.cubicCurveTo(x - 5, y - 3, x - 2, y - h + 1, x, y - h);
            pen.cubicCurveTo(x + 2, y - h + 1, x + 5, y - 3, x + 6.5, y + 4);
            pen.lineTo(x - 6.5, y + 4);
            pen.endFill();
            pen.restore();
        }
        break;
    }
    }
}

// The body's fill as a polygon (the curve sampled), for clipping what lies on it.
brush::Poly fillPolygon(const Look& look) {
    brush::Poly out;
    for (const Pt& p : bodyShape(look))
        out.push_back({p.x, p.y});
    return out;
}

void fillClipped(Pen& pen, const brush::Poly& shape, const brush::Poly& body) {
    const brush::Poly cut = brush::clipConvex(shape, body);
    if (cut.size() < 3) return;
    pen.moveTo(cut[0].x, cut[0].y);
    for (std::size_t i = 1; i < cut.size(); ++i)
        pen.lineTo(cut[i].x, cut[i].y);
}

// Markings lie on the body and are cut to its fill, so they never cross the outline.
void drawMarks(Pen& pen, const Look& look, const Colours& c) {
    const brush::Poly body = fillPolygon(look);
    auto clearOfFace = [&](double x, double y, double r) {
        for (int i = 0; i < look.eyes; ++i) {
            const double ex = look.eyes == 1 ? 0 : (i ? 1 : -1) * look.eyeGap;
            if (std::hypot(x - ex, y - look.eyeY) < look.eyeRadius * 1.1 + r + 2) return false;
        }
        return !(std::abs(x) < look.halfWidth * 0.7 + r && y > MOUTH_Y - 8 - r && y < MOUTH_Y + 22 + r);
    };
    pen.lineStyle();
    switch (look.marks) {
    case Marks::None:
        break;
    case Marks::Spots: {
        const double w = look.maxX();
        const double spots[6][3] = {{-0.78, -4, 4.5}, {0.68, -30, 4}, {-0.38, -44, 3.2},
                                    {0.8, 14, 3.6},   {-0.7, 22, 3},  {0.32, 27, 2.6}};
        pen.beginFill(paint::mix(c.body, c.shade, 0.55));
        for (const auto& sp : spots) {
            const double x = sp[0] * w, y = sp[1], r = sp[2];
            if (!clearOfFace(x, y, r)) continue;
            brush::Poly disc;
            for (int k = 0; k < 16; ++k)
                disc.push_back({x + r * std::cos(k * motion::PI / 8), y + r * std::sin(k * motion::PI / 8)});
            fillClipped(pen, disc, body);
        }
        pen.endFill();
        break;
    }
    case Marks::Stripes: {
        // Tiger stripes coming in from both sides, and three short ones down the forehead.
        pen.beginFill(paint::mix(c.body, c.shade, 0.75));
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 3; ++k) {
                const double y = -18 + k * 13.0, s = side, w = edgeAt(look, y) + 4;
                fillClipped(pen, {{s * w, y - 3.2}, {s * (w - 17 + 2 * k), y + 0.5}, {s * w, y + 3.4}}, body);
            }
        const double top = look.top();
        for (int i = -1; i <= 1; ++i) {
            const double x = i * 8.0;
            fillClipped(pen,
                        {{x - 2.6, top - 2}, {x + 2.6, top - 2}, {x + i * 1.5, top + 11 - std::abs(i) * 3}},
                        body);
        }
        pen.endFill();
        break;
    }
    case Marks::Freckles: {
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
        // Raised in fright they still stay on the head.
        const double by = std::max(e.cy - e.ry - 5 - p.browLift, look.top() + 5);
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
        const double x = look.halfWidth * 0.75 + 4, y = look.top() + 18;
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
            // Beside the head, clear of its ornaments, drifting up and out.
            paint::sleepZ(pen, look.maxX() + 13 + 6 * q, -4 - 32 * q, 6 + 5 * q, alpha);
        }
    }
    if (p.stars >= 0) {
        for (int i = 0; i < 3; ++i) {
            const double a = 2 * motion::PI * (p.stars + i / 3.0);
            const double x = 25 * std::cos(a), y = look.top() - 3 + 6 * std::sin(a);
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
            const double x = side * (look.halfWidth * 0.7 + 6 * q), y = look.top() + 10 - 26 * q;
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
            const double y = look.top() + 18 + i * 22.0;
            const double x = -std::min(look.maxX(), 44.0) - 6 - (i % 2) * 5;
            pen.moveTo(x, y);
            pen.lineTo(x - 14 - 6 * speed, y + 2);
        }
    }
    pen.lineStyle();
}

} // namespace

namespace {

constexpr double RAISED = 45; // arms raised further come in front of the body
// Shoulders just inside the body's side, so that hanging hands show beside it, whatever its shape.
double shoulderOf(const Look& look) {
    return std::min(edgeAt(look, 2) - 6, 37.0);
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
    drawArms(pen, c, shoulderOf(look), p, false, RAISED, look.footScale); // with the feet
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
    drawArms(pen, c, shoulderOf(look), p, true, RAISED, look.footScale);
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
            out.push_back(
                {u * u * u * p1.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p2.x,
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
