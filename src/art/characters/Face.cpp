#include "art/characters/Face.h"

#include "art/Palette.h"
#include "art/characters/Motion.h"

#include <algorithm>
#include <cmath>

namespace art::face {

using paint::Pt;

namespace {

constexpr paint::Colour BLUSH = 0xFF6A9A;

Pt cubicAt(const Pt& a, const Pt& b, const Pt& c, const Pt& d, double t) {
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

void openEye(Pen& g, const Eye& e, double line) {
    paint::outline(g, line);
    paint::shadedFill(g, palette::EYE_WHITE, palette::EYE_WHITE, 0xDCE3F0, e.cx - e.rx, e.cy - e.ry, 2 * e.rx,
                      2 * e.ry);
    g.drawEllipse(e.cx - e.rx, e.cy - e.ry, 2 * e.rx, 2 * e.ry);
    g.endFill();

    const double r = std::min(e.rx, e.ry) * e.pupil;
    const double px = e.cx + std::clamp(e.lookX, -1.0, 1.0) * std::max(0.0, e.rx - r - 1.2 * line);
    const double py = e.cy + std::clamp(e.lookY, -1.0, 1.0) * std::max(0.0, e.ry - r - 1.2 * line);
    g.lineStyle();
    g.beginFill(palette::PUPIL);
    g.drawCircle(px, py, r);
    g.endFill();
    g.beginFill(palette::HIGHLIGHT, 0.95);
    g.drawCircle(px - r * 0.35, py - r * 0.4, r * 0.38);
    g.endFill();
    g.beginFill(palette::HIGHLIGHT, 0.8);
    g.drawCircle(px + r * 0.4, py + r * 0.35, r * 0.16);
    g.endFill();

    if (e.open < 0.99) {
        // The upper lid: the part of the eye above a line that sinks as the eye closes.
        const double v = std::clamp(1 - 2 * e.open, -1.0, 1.0);
        const double t0 = motion::PI - std::asin(v), t1 = 2 * motion::PI + std::asin(v);
        const double c = std::cos(e.lidTilt), s = std::sin(e.lidTilt);
        auto at = [&](double t) {
            const double x = e.rx * std::cos(t), y = e.ry * std::sin(t);
            return Pt{e.cx + x * c - y * s, e.cy + x * s + y * c};
        };
        paint::outline(g, line);
        g.beginFill(e.lid);
        const int n = 16;
        const Pt first = at(t0);
        g.moveTo(first.x, first.y);
        for (int i = 1; i <= n; ++i) {
            const Pt p = at(t0 + (t1 - t0) * i / n);
            g.lineTo(p.x, p.y);
        }
        // The lid's edge bows a little downwards.
        const Pt l = at(t0), rgt = at(t1);
        g.curveTo(0.5 * (l.x + rgt.x), 0.5 * (l.y + rgt.y) + e.ry * 0.18 * std::sin(motion::PI * e.open), l.x,
                  l.y);
        g.endFill();
    }
}

} // namespace

void drawEye(Pen& g, const Eye& e, double line) {
    switch (e.style) {
    case EyeStyle::Open:
        if (e.open < 0.1) {
            // Shut for a blink: the line of the closed lid.
            g.lineStyle(3 * line, palette::OUTLINE, 1, display::CapsStyle::Round);
            g.moveTo(e.cx - e.rx * 0.9, e.cy + e.ry * 0.1);
            g.curveTo(e.cx, e.cy + e.ry * 0.55, e.cx + e.rx * 0.9, e.cy + e.ry * 0.1);
            g.lineStyle();
            break;
        }
        openEye(g, e, line);
        break;
    case EyeStyle::Happy:
        g.lineStyle(3.2 * line, palette::OUTLINE, 1, display::CapsStyle::Round);
        g.moveTo(e.cx - e.rx * 0.85, e.cy + e.ry * 0.25);
        g.curveTo(e.cx, e.cy - e.ry * 0.85, e.cx + e.rx * 0.85, e.cy + e.ry * 0.25);
        g.lineStyle();
        break;
    case EyeStyle::Asleep:
        g.lineStyle(3 * line, palette::OUTLINE, 1, display::CapsStyle::Round);
        g.moveTo(e.cx - e.rx * 0.85, e.cy);
        g.curveTo(e.cx, e.cy + e.ry * 0.7, e.cx + e.rx * 0.85, e.cy);
        g.lineStyle(2 * line, palette::OUTLINE, 1, display::CapsStyle::Round);
        for (int i = -1; i <= 1; ++i) {
            const double x = e.cx + i * e.rx * 0.45;
            const double y = e.cy + e.ry * (i == 0 ? 0.35 : 0.26);
            g.moveTo(x, y);
            g.lineTo(x + i * e.rx * 0.12, y + e.ry * 0.28);
        }
        g.lineStyle();
        break;
    case EyeStyle::Dead: {
        const double k = std::min(e.rx, e.ry) * 0.7;
        g.lineStyle(3.4 * line, palette::OUTLINE, 1, display::CapsStyle::Round);
        g.moveTo(e.cx - k, e.cy - k);
        g.lineTo(e.cx + k, e.cy + k);
        g.moveTo(e.cx + k, e.cy - k);
        g.lineTo(e.cx - k, e.cy + k);
        g.lineStyle();
        break;
    }
    }
}

void drawBrow(Pen& g, double cx, double cy, double hw, double tilt, double inner, double thickness) {
    const double dy = std::sin(tilt) * hw;
    g.lineStyle(thickness, palette::OUTLINE, 1, display::CapsStyle::Round);
    g.moveTo(cx - inner * hw, cy + dy);
    g.curveTo(cx, cy - thickness * 0.6, cx + inner * hw, cy - dy);
    g.lineStyle();
}

void drawMouth(Pen& g, const Mouth& m, double line) {
    const double w = m.halfWidth;
    const double yCorner = m.cy - m.smile;
    if (m.open < 1.5) {
        // Closed: one curved stroke, with small dimples at the corners of a smile.
        g.lineStyle(2.6 * line, palette::OUTLINE, 1, display::CapsStyle::Round);
        g.moveTo(m.cx - w, yCorner);
        g.cubicCurveTo(m.cx - w * 0.45, m.cy + m.smile * 0.6, m.cx + w * 0.45, m.cy + m.smile * 0.6, m.cx + w,
                       yCorner);
        if (m.smile > 2) {
            g.lineStyle(2 * line, palette::OUTLINE, 1, display::CapsStyle::Round);
            for (int side = -1; side <= 1; side += 2) {
                const double x = m.cx + side * w;
                g.moveTo(x - side * 2.5, yCorner - 2.5);
                g.curveTo(x + side * 1.5, yCorner - 0.5, x + side * 0.5, yCorner + 3);
            }
        }
        g.lineStyle();
        return;
    }
    const double h = m.open;
    const double top = m.cy - h * 0.2, bottom = m.cy + h * 0.8;
    const double k = motion::lerp(0.55, 1.0, m.round);
    const double up = (yCorner - top) * 4.0 / 3.0, down = (bottom - yCorner) * 4.0 / 3.0;
    const Pt a{m.cx - w, yCorner}, b{m.cx + w, yCorner};
    const Pt u1{m.cx - w * k, yCorner - up}, u2{m.cx + w * k, yCorner - up};
    const Pt l1{m.cx + w * k, yCorner + down}, l2{m.cx - w * k, yCorner + down};

    paint::outline(g, line);
    paint::verticalFill(g, paint::darker(m.inside, 0.45), m.inside, m.cx - w, top, 2 * w, bottom - top);
    g.moveTo(a.x, a.y);
    g.cubicCurveTo(u1.x, u1.y, u2.x, u2.y, b.x, b.y);
    g.cubicCurveTo(l1.x, l1.y, l2.x, l2.y, a.x, a.y);
    g.endFill();

    if (m.tongue > 0.05 && h > 5) {
        // The tongue rests on the lower lip: its underside follows the lip, its top is a hump.
        g.lineStyle();
        g.beginFill(palette::TONGUE, std::min(1.0, m.tongue * 1.5));
        const double t0 = 0.2, t1 = 0.8;
        const double rise = std::min(h * 0.5, (bottom - yCorner) * 0.75) * m.tongue;
        Pt p = cubicAt(b, l1, l2, a, t0);
        const Pt start = p;
        g.moveTo(p.x, p.y);
        for (int i = 1; i <= 6; ++i) {
            p = cubicAt(b, l1, l2, a, t0 + (t1 - t0) * i / 6);
            g.lineTo(p.x, p.y);
        }
        g.cubicCurveTo(p.x + w * 0.05, p.y - rise, start.x - w * 0.05, start.y - rise, start.x, start.y);
        g.endFill();
        g.lineStyle(1.4 * line, paint::darker(palette::TONGUE, 0.35), std::min(1.0, m.tongue * 1.5));
        const Pt mid = cubicAt(b, l1, l2, a, 0.5);
        g.moveTo(mid.x, mid.y - rise * 0.75);
        g.lineTo(mid.x, mid.y - rise * 0.3);
        g.lineStyle();
    }

    if (m.teeth != 0 && h > 3) {
        const double size = std::clamp(h * 0.35, 2.5, 6.0);
        paint::outline(g, line * 0.6);
        g.beginFill(palette::EYE_WHITE);
        auto tooth = [&](double t, double width, bool square) {
            const Pt p = cubicAt(a, u1, u2, b, t);
            if (square) {
                g.drawRoundRect(p.x - width / 2, p.y - 1, width, size + 1.5, 1.5);
            } else {
                g.moveTo(p.x - width / 2, p.y - 0.5);
                g.lineTo(p.x + width / 2, p.y - 0.5);
                g.lineTo(p.x, p.y + size);
                g.lineTo(p.x - width / 2, p.y - 0.5);
            }
        };
        if (m.teeth == 2) {
            tooth(0.22, size * 1.1, false);
            tooth(0.78, size * 1.1, false);
        } else if (m.teeth == 1) {
            tooth(0.5, size * 1.3, true);
        } else if (m.teeth == -2) {
            tooth(0.44, size * 1.1, true);
            tooth(0.56, size * 1.1, true);
        }
        g.endFill();
    }
}

void drawBlush(Pen& g, double cx, double cy, double r, double alpha) {
    if (alpha <= 0.01) return;
    paint::glowFill(g, BLUSH, cx, cy, r, alpha);
    g.lineStyle();
    g.drawCircle(cx, cy, r);
    g.endFill();
}

} // namespace art::face
