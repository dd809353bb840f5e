/*
 * Turns a few parameters into fills, strokes and paths on a Pen, and does the colour arithmetic
 * for them. Some functions are complete and set their own style, such as outlinedOvals, gloss and
 * sleepZ. Others only begin a gradient fill, and the rest only add a path. These two kinds work
 * together: begin a fill, add paths, then call endFill, because the gradient functions leave their
 * fill open. Angles are in radians and y points down.
 */
#include "art/characters/Paint.h"

#include "platform/display/CurvePaths.h"

#include "art/Palette.h"
#include "art/characters/Motion.h"

#include <algorithm>
#include <cmath>

namespace art::paint {

namespace {

double channel(Colour c, int shift) {
    return double((c >> shift) & 0xFF);
}

// Each channel is clamped to 0..255 and rounded before the shift, so none can spill into its
// neighbour.
Colour pack(double r, double g, double b) {
    auto to = [](double v) { return Colour(std::lround(std::clamp(v, 0.0, 255.0))); };
    return (to(r) << 16) | (to(g) << 8) | to(b);
}

// The circle of a cubic Bezier quarter arc.
using display::KAPPA;

Pt turned(double x, double y, double c, double s) {
    return {x * c - y * s, x * s + y * c};
}

} // namespace

// Works channel by channel, with t held to 0..1. Black and white at 0.5 give 127.5 each, rounded
// to 0x808080.
Colour mix(Colour a, Colour b, double t) {
    t = motion::clamp01(t);
    return pack(motion::lerp(channel(a, 16), channel(b, 16), t),
                motion::lerp(channel(a, 8), channel(b, 8), t), motion::lerp(channel(a, 0), channel(b, 0), t));
}

Colour lighter(Colour c, double t) {
    return mix(c, 0xFFFFFF, t);
}
// Goes towards the outline colour, so at t = 1 a shade equals the lines.
Colour darker(Colour c, double t) {
    return mix(c, palette::OUTLINE, t);
}

Colour greyed(Colour c, double t) {
    // The weights add up to 1, so a grey keeps its value; pure green gives 150.45 and so 0x969696.
    const double y = 0.3 * channel(c, 16) + 0.59 * channel(c, 8) + 0.11 * channel(c, 0);
    return mix(c, pack(y, y, y), t);
}

void outline(Pen& g, double scale) {
    g.lineStyle(2 * scale, palette::OUTLINE, 1);
}

void outlinedOvals(Pen& g, std::initializer_list<Oval> ovals, Colour colour, double alpha, double line) {
    g.lineStyle();
    g.beginFill(palette::OUTLINE, alpha);
    for (const Oval& o : ovals)
        g.drawEllipse(o.cx - o.rx - line, o.cy - o.ry - line, 2 * (o.rx + line), 2 * (o.ry + line));
    g.endFill();
    g.beginFill(colour, alpha);
    for (const Oval& o : ovals)
        g.drawEllipse(o.cx - o.rx + line, o.cy - o.ry + line, 2 * std::max(0.0, o.rx - line),
                      2 * std::max(0.0, o.ry - line));
    g.endFill();
}

void outlinedRoundRect(Pen& g, double x, double y, double w, double h, double radius, Colour colour,
                       double line) {
    g.lineStyle();
    g.beginFill(palette::OUTLINE);
    g.drawRoundRect(x - line, y - line, w + 2 * line, h + 2 * line, radius + line);
    g.endFill();
    g.beginFill(colour);
    // The radius shrinks with the box, which keeps the rim even round the corners. The limits at 0
    // stop a tiny box from getting a negative size.
    g.drawRoundRect(x + line, y + line, std::max(0.0, w - 2 * line), std::max(0.0, h - 2 * line),
                    std::max(0.0, radius - line));
    g.endFill();
}

// Moves each point by d along its own normal, outwards for d > 0 and inwards for d < 0. The
// winding does not matter, but the mean of the points must lie on the inner side of the outline at
// every point, or the normal there is turned the wrong way.
std::vector<Pt> offsetOutline(const std::vector<Pt>& p, double d) {
    const std::size_t n = p.size();
    double cx = 0, cy = 0;
    for (const Pt& q : p) {
        cx += q.x / double(n);
        cy += q.y / double(n);
    }
    std::vector<Pt> out(p);
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = p[(i + n - 1) % n];
        const Pt& b = p[(i + 1) % n];
        // The step between the two neighbours, turned a quarter, is the normal. In the square
        // (0,0), (10,0), (10,10), (0,10) with d = 1 the first corner moves to about (-0.71,
        // -0.71).
        double nx = b.y - a.y, ny = a.x - b.x;
        const double len = std::hypot(nx, ny);
        // Neighbours at the same place give no direction, so the point stays where it is.
        if (len <= 0) continue;
        nx /= len;
        ny /= len;
        // Outwards: away from the middle.
        if (nx * (p[i].x - cx) + ny * (p[i].y - cy) < 0) {
            nx = -nx;
            ny = -ny;
        }
        out[i] = {p[i].x + nx * d, p[i].y + ny * d};
    }
    return out;
}

void shadedFill(Pen& g, Colour light, Colour base, Colour shade, double x, double y, double w, double h,
                double alpha) {
    display::Matrix m;
    // The box is a little larger than the shape so that the shade shows at its edge; the focus sits
    // towards the upper left, where the light comes from.
    m.createGradientBox(w * 1.15, h * 1.15, -2.4, x - w * 0.075, y - h * 0.075);
    g.beginGradientFill(display::GradientType::Radial, {light, base, shade}, {alpha, alpha, alpha},
                        {0, 150, 255}, m, 0.45);
}

void shadedFill(Pen& g, Colour base, double x, double y, double w, double h, double alpha) {
    shadedFill(g, lighter(base, 0.45), base, darker(base, 0.3), x, y, w, h, alpha);
}

void verticalFill(Pen& g, Colour top, Colour bottom, double x, double y, double w, double h, double alpha) {
    display::Matrix m;
    // The quarter turn makes the gradient run down the box instead of across it.
    m.createGradientBox(w, h, motion::PI / 2, x, y);
    g.beginGradientFill(display::GradientType::Linear, {top, bottom}, {alpha, alpha}, {0, 255}, m);
}

void glowFill(Pen& g, Colour c, double cx, double cy, double r, double alpha) {
    display::Matrix m;
    m.createGradientBox(2 * r, 2 * r, 0, cx - r, cy - r);
    // The colour is the same at all three stops and only the opacity falls: to half at 110/255 of
    // the radius (22 for r = 51) and to 0 at r.
    g.beginGradientFill(display::GradientType::Radial, {c, c, c}, {alpha, alpha * 0.5, 0}, {0, 110, 255}, m);
}

void gloss(Pen& g, double cx, double cy, double rx, double ry, double alpha, double turn) {
    g.lineStyle();
    g.beginFill(palette::HIGHLIGHT, alpha);
    ellipse(g, cx, cy, rx, ry, turn);
    g.endFill();
}

// A closed Catmull-Rom spline written as cubics. The tangent at a point is half the step between
// its neighbours, and a control point lies a third of that away, hence the 6. The curve passes
// through every point without a kink, also at the seam, where the indices wrap. Fewer than 3
// points draw nothing.
void smoothClosed(Pen& g, const std::vector<Pt>& p) {
    const std::size_t n = p.size();
    if (n < 3) return;
    g.moveTo(p[0].x, p[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        g.cubicCurveTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

void smoothOpen(Pen& g, const std::vector<Pt>& p) {
    const std::size_t n = p.size();
    if (n < 2) return;
    g.moveTo(p[0].x, p[0].y);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // An end point stands in for its own missing neighbour, so two points give a straight
        // line.
        const Pt& p0 = p[i == 0 ? 0 : i - 1];
        const Pt& p1 = p[i];
        const Pt& p2 = p[i + 1];
        const Pt& p3 = p[i + 2 < n ? i + 2 : n - 1];
        g.cubicCurveTo(p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                       p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
    }
}

void ellipse(Pen& g, double cx, double cy, double rx, double ry, double turn) {
    if (turn == 0) {
        g.drawEllipse(cx - rx, cy - ry, 2 * rx, 2 * ry);
        return;
    }
    const double c = std::cos(turn), s = std::sin(turn);
    auto at = [&](double x, double y) {
        const Pt q = turned(x, y, c, s);
        return Pt{cx + q.x, cy + q.y};
    };
    const double kx = rx * KAPPA, ky = ry * KAPPA;
    const Pt start = at(rx, 0);
    g.moveTo(start.x, start.y);
    // One quarter per row: two control points and an end, relative to the centre and before the
    // turn. They run from the right end through bottom, left and top back to the right.
    const double segs[4][6] = {{rx, ky, kx, ry, 0, ry},
                               {-kx, ry, -rx, ky, -rx, 0},
                               {-rx, -ky, -kx, -ry, 0, -ry},
                               {kx, -ry, rx, -ky, rx, 0}};
    for (const auto& sg : segs) {
        const Pt a = at(sg[0], sg[1]), b = at(sg[2], sg[3]), e = at(sg[4], sg[5]);
        g.cubicCurveTo(a.x, a.y, b.x, b.y, e.x, e.y);
    }
}

void circleBelow(Pen& g, double cx, double cy, double r, double level) {
    level = motion::clamp01(level);
    if (level <= 0) return;
    if (level >= 1) {
        g.drawCircle(cx, cy, r);
        return;
    }
    // level is a share of the height, not of the area. 0.25 gives v = 0.5: the surface lies half a
    // radius below the centre and the arc runs from 30 to 150 degrees through the bottom. 0.75
    // gives -30 to 210 degrees.
    const double v = 1 - 2 * level; // sine of the surface's angle on the circle
    const double t0 = std::asin(v), t1 = motion::PI - t0;
    const int n = 14;
    g.moveTo(cx + r * std::cos(t0), cy + r * std::sin(t0));
    for (int i = 1; i <= n; ++i) {
        const double t = t0 + (t1 - t0) * i / n;
        g.lineTo(cx + r * std::cos(t), cy + r * std::sin(t));
    }
    g.lineTo(cx + r * std::cos(t0), cy + r * std::sin(t0));
}

void dropShape(Pen& g, double cx, double cy, double r, double turn) {
    const double c = std::cos(turn), s = std::sin(turn);
    auto at = [&](double x, double y) {
        const Pt q = turned(x, y, c, s);
        return Pt{cx + q.x, cy + q.y};
    };
    const double k = r * KAPPA;
    // The drop turns about the centre of its round part: the tip is 2.1 r away, the bottom r. The
    // control points straight above left and right make the sides join the lower half circle
    // smoothly.
    const Pt tip = at(0, -2.1 * r), right = at(r, 0), bottom = at(0, r), left = at(-r, 0);
    const Pt a1 = at(0.25 * r, -1.5 * r), a2 = at(r, -0.9 * r);
    const Pt b1 = at(r, k), b2 = at(k, r);
    const Pt c1 = at(-k, r), c2 = at(-r, k);
    const Pt d1 = at(-r, -0.9 * r), d2 = at(-0.25 * r, -1.5 * r);
    g.moveTo(tip.x, tip.y);
    g.cubicCurveTo(a1.x, a1.y, a2.x, a2.y, right.x, right.y);
    g.cubicCurveTo(b1.x, b1.y, b2.x, b2.y, bottom.x, bottom.y);
    g.cubicCurveTo(c1.x, c1.y, c2.x, c2.y, left.x, left.y);
    g.cubicCurveTo(d1.x, d1.y, d2.x, d2.y, tip.x, tip.y);
}

void star(Pen& g, double cx, double cy, double outer, double inner, double turn) {
    // Steps of 36 degrees from the top, tips on even steps. Step 10 returns to the first tip and
    // closes the path.
    for (int i = 0; i <= 10; ++i) {
        const double a = turn - motion::PI / 2 + motion::PI * i / 5;
        const double r = i % 2 == 0 ? outer : inner;
        const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            g.moveTo(x, y);
        else
            g.lineTo(x, y);
    }
}

void heart(Pen& g, double cx, double cy, double size) {
    // For size 20, s is 10: the notch lies 5 above the centre and the point 11 below.
    const double s = size / 2;
    g.moveTo(cx, cy - 0.5 * s);
    g.cubicCurveTo(cx + 0.2 * s, cy - 1.2 * s, cx + 1.1 * s, cy - 1.0 * s, cx + 1.0 * s, cy - 0.2 * s);
    g.cubicCurveTo(cx + 0.9 * s, cy + 0.4 * s, cx + 0.3 * s, cy + 0.7 * s, cx, cy + 1.1 * s);
    g.cubicCurveTo(cx - 0.3 * s, cy + 0.7 * s, cx - 0.9 * s, cy + 0.4 * s, cx - 1.0 * s, cy - 0.2 * s);
    g.cubicCurveTo(cx - 1.1 * s, cy - 1.0 * s, cx - 0.2 * s, cy - 1.2 * s, cx, cy - 0.5 * s);
}

void sparkle(Pen& g, double cx, double cy, double size, double turn) {
    const double c = std::cos(turn), s = std::sin(turn);
    auto at = [&](double x, double y) {
        const Pt q = turned(x, y, c, s);
        return Pt{cx + q.x, cy + q.y};
    };
    const Pt tips[4] = {at(0, -size), at(size, 0), at(0, size), at(-size, 0)};
    // Waists this close to the centre bend the sides inwards: for size 10 the middle of a side is
    // 3.4 from each axis, where a straight edge would be 5.
    const double k = size * 0.18;
    const Pt waists[4] = {at(k, -k), at(k, k), at(-k, k), at(-k, -k)};
    g.moveTo(tips[0].x, tips[0].y);
    for (int i = 0; i < 4; ++i) {
        const Pt& w = waists[i];
        const Pt& t = tips[(i + 1) % 4];
        g.curveTo(w.x, w.y, t.x, t.y);
    }
}

void sleepZ(Pen& g, double cx, double cy, double size, double alpha) {
    if (alpha <= 0.01) return;
    const double h = size / 2;
    auto path = [&] {
        g.moveTo(cx - h, cy - h);
        g.lineTo(cx + h, cy - h);
        g.lineTo(cx - h, cy + h);
        g.lineTo(cx + h, cy + h);
    };
    // The same path is stroked twice, first 3 wider in dark, which leaves a rim of 1.5 on each
    // side: for size 10, 5.8 under 2.8.
    g.lineStyle(size * 0.28 + 3, palette::OUTLINE, alpha, display::CapsStyle::Round,
                display::JointStyle::Miter);
    path();
    g.lineStyle(size * 0.28, palette::HIGHLIGHT, alpha, display::CapsStyle::Round,
                display::JointStyle::Miter);
    path();
    g.lineStyle();
}

} // namespace art::paint
