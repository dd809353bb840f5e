/*
 * Draws a whole face as a stack of layers with one fill per colour. drawFace first finds out which
 * parts show, then opens each fill and lets the helpers add their paths to it: grown dark shapes,
 * smaller coloured ones over them, pupils and glints, and the lids last. Closed eyes, a shut mouth
 * and the brows share one final stroke. The path helpers set no colour or line themselves, so the
 * style in force when they are called decides how they look.
 */
#include "art/characters/Face.h"

#include "art/Palette.h"
#include "art/characters/Motion.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

namespace art::face {

using paint::Pt;

namespace {

constexpr paint::Colour BLUSH = 0xFF6A9A;

Pt cubicAt(const Pt& a, const Pt& b, const Pt& c, const Pt& d, double t) {
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

Pt pupilCentre(const Eye& e, double r, double line) {
    return {e.cx + std::clamp(e.lookX, -1.0, 1.0) * std::max(0.0, e.rx - r - 1.2 * line),
            e.cy + std::clamp(e.lookY, -1.0, 1.0) * std::max(0.0, e.ry - r - 1.2 * line)};
}

double pupilRadius(const Eye& e) {
    return std::min(e.rx, e.ry) * e.pupil;
}

// Below 0.1 an Open eye loses its white and pupil, and closedEye draws it as a blink. Every pass
// must split the eyes by this same test, or one would be drawn twice or not at all.
bool showsOpen(const Eye& e) {
    return e.style == EyeStyle::Open && e.open >= 0.1;
}
bool showsLid(const Eye& e) {
    return showsOpen(e) && e.open < 0.99;
}

// The upper lid: the part of the eye above a line that sinks as the eye closes. With `edgeOnly`,
// only the lid's lower edge (the rest of its outline is the eye's).
void lid(Pen& g, const Eye& e, bool edgeOnly) {
    // The height of the lid's edge as a sine on the ellipse, y downwards: open 1 gives -1 (the
    // top), 0.5 gives 0 (the middle), 0.1 gives 0.8 (near the bottom). t0 and t1 are the angles
    // where that line meets the left and right side; going from t0 to t1 passes over the top.
    const double v = std::clamp(1 - 2 * e.open, -1.0, 1.0);
    const double t0 = motion::PI - std::asin(v), t1 = 2 * motion::PI + std::asin(v);
    const double c = std::cos(e.lidTilt), s = std::sin(e.lidTilt);
    auto at = [&](double t) {
        const double x = e.rx * std::cos(t), y = e.ry * std::sin(t);
        return Pt{e.cx + x * c - y * s, e.cy + x * s + y * c};
    };
    const Pt l = at(t0), rgt = at(t1);
    if (edgeOnly) {
        // Starts where the arc of the other branch ends, so both cases share the curve back to the
        // left corner.
        g.moveTo(rgt.x, rgt.y);
    } else {
        const int n = 16;
        g.moveTo(l.x, l.y);
        for (int i = 1; i <= n; ++i) {
            const Pt p = at(t0 + (t1 - t0) * i / n);
            g.lineTo(p.x, p.y);
        }
    }
    // The lid's edge bows a little downwards.
    g.curveTo(0.5 * (l.x + rgt.x), 0.5 * (l.y + rgt.y) + e.ry * 0.18 * std::sin(motion::PI * e.open), l.x,
              l.y);
}

// The lines of eyes that are not open: a blink, a happy arc, a sleeping arc, a cross.
void closedEye(Pen& g, const Eye& e) {
    switch (e.style) {
    case EyeStyle::Open:
        g.moveTo(e.cx - e.rx * 0.9, e.cy + e.ry * 0.1);
        g.curveTo(e.cx, e.cy + e.ry * 0.55, e.cx + e.rx * 0.9, e.cy + e.ry * 0.1);
        break;
    case EyeStyle::Happy:
        g.moveTo(e.cx - e.rx * 0.85, e.cy + e.ry * 0.25);
        g.curveTo(e.cx, e.cy - e.ry * 0.85, e.cx + e.rx * 0.85, e.cy + e.ry * 0.25);
        break;
    case EyeStyle::Asleep:
        g.moveTo(e.cx - e.rx * 0.85, e.cy);
        g.curveTo(e.cx, e.cy + e.ry * 0.7, e.cx + e.rx * 0.85, e.cy);
        // The lashes start on the arc: its lowest point lies at half the control point's 0.7,
        // hence 0.35 in the middle, and the arc is a little higher at the sides.
        for (int i = -1; i <= 1; ++i) {
            const double x = e.cx + i * e.rx * 0.45;
            const double y = e.cy + e.ry * (i == 0 ? 0.35 : 0.26);
            g.moveTo(x, y);
            g.lineTo(x + i * e.rx * 0.12, y + e.ry * 0.28);
        }
        break;
    case EyeStyle::Dead: {
        const double k = std::min(e.rx, e.ry) * 0.7;
        g.moveTo(e.cx - k, e.cy - k);
        g.lineTo(e.cx + k, e.cy + k);
        g.moveTo(e.cx + k, e.cy - k);
        g.lineTo(e.cx - k, e.cy + k);
        break;
    }
    }
}

// The geometry of an open mouth: two cubic curves between the corners.
struct MouthShape {
    // Held by reference: the Mouth must outlive this shape.
    const Mouth& m;
    double w, yCorner, top, bottom, k, up, down;
    explicit MouthShape(const Mouth& mouth) : m(mouth) {
        w = m.halfWidth;
        yCorner = m.cy - m.smile;
        top = m.cy - m.open * 0.2;
        bottom = m.cy + m.open * 0.8;
        k = motion::lerp(0.55, 1.0, m.round);
        // A cubic with both control points h away from the line of the corners reaches only 3/4 of
        // h, hence 4/3. With cy 0, open 10 and smile 4 the corners are at -4, top at -2 and bottom
        // at 8, so up is -2.67 and down 16; the negative up makes the upper lip sag below the
        // corners.
        up = (yCorner - top) * 4.0 / 3.0;
        down = (bottom - yCorner) * 4.0 / 3.0;
    }
    bool open() const { return m.open >= 1.5; }
    Pt a() const { return {m.cx - w, yCorner}; }
    Pt b() const { return {m.cx + w, yCorner}; }
    Pt u1() const { return {m.cx - w * k, yCorner - up}; }
    Pt u2() const { return {m.cx + w * k, yCorner - up}; }
    Pt l1() const { return {m.cx + w * k, yCorner + down}; }
    Pt l2() const { return {m.cx - w * k, yCorner + down}; }
    // The opening grown (d > 0) or shrunk by d.
    void opening(Pen& g, double d) const {
        // The corners move by d and the control points by 4/3 d, so the top and bottom of the
        // opening move by d as well.
        const double ww = w + d, uu = up + d * 4.0 / 3.0, dd = down + d * 4.0 / 3.0;
        g.moveTo(m.cx - ww, yCorner);
        g.cubicCurveTo(m.cx - ww * k, yCorner - uu, m.cx + ww * k, yCorner - uu, m.cx + ww, yCorner);
        g.cubicCurveTo(m.cx + ww * k, yCorner + dd, m.cx - ww * k, yCorner + dd, m.cx - ww, yCorner);
    }
    // The tongue rests on the lower lip: its underside follows the lip, its top is a hump.
    void tongue(Pen& g) const {
        const double t0 = 0.2, t1 = 0.8;
        // With open 10 and smile 0 the lip lies 8 below the corners, so a full tongue has a rise
        // of min(5, 6) = 5. The lip is followed from right to left, and the hump leads back to the
        // start.
        const double rise = std::min(m.open * 0.5, (bottom - yCorner) * 0.75) * m.tongue;
        Pt p = cubicAt(b(), l1(), l2(), a(), t0);
        const Pt start = p;
        g.moveTo(p.x, p.y);
        for (int i = 1; i <= 6; ++i) {
            p = cubicAt(b(), l1(), l2(), a(), t0 + (t1 - t0) * i / 6);
            g.lineTo(p.x, p.y);
        }
        g.cubicCurveTo(p.x + w * 0.05, p.y - rise, start.x - w * 0.05, start.y - rise, start.x, start.y);
    }
    void teeth(Pen& g) const {
        const double size = std::clamp(m.open * 0.35, 2.5, 6.0);
        auto tooth = [&](double t, double width, bool square) {
            // t runs along the upper lip from the left corner to the right, so the teeth follow
            // its curve. Their roots begin slightly above it to leave no gap.
            const Pt p = cubicAt(a(), u1(), u2(), b(), t);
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
    }
    // Shut: one curve, with small dimples at the corners of a smile.
    void closed(Pen& g) const {
        g.moveTo(m.cx - w, yCorner);
        // The middle comes out 0.2 * smile below cy: smile 5 puts the corners 5 above cy and the
        // middle 1 below. A negative smile turns this over.
        g.cubicCurveTo(m.cx - w * 0.45, m.cy + m.smile * 0.6, m.cx + w * 0.45, m.cy + m.smile * 0.6, m.cx + w,
                       yCorner);
        if (m.smile > 2) {
            for (int side = -1; side <= 1; side += 2) {
                const double x = m.cx + side * w;
                g.moveTo(x - side * 2.5, yCorner - 2.5);
                g.curveTo(x + side * 1.5, yCorner - 0.5, x + side * 0.5, yCorner + 3);
            }
        }
    }
};

} // namespace

void drawFace(Pen& g, const Face& f) {
    // A negative count becomes 0 first, as the cast would make it a huge size.
    const std::span<const Eye> eyes(f.eyes, std::size_t(std::max(0, f.eyeCount)));
    auto any = [&](auto pred) { return std::any_of(eyes.begin(), eyes.end(), pred); };
    const double line = f.line;
    std::optional<MouthShape> mouth;
    if (f.mouth) mouth.emplace(*f.mouth);
    const bool mouthOpen = mouth && mouth->open();
    const bool openEyes = any(showsOpen);

    g.lineStyle();
    // The dark outlines: copies of the whites and of the opening, grown, under everything.
    if (openEyes || mouthOpen) {
        // Grown by line here and shrunk by line in the coloured passes, the shapes leave a dark
        // rim 2 * line wide, as wide as the stroke of paint::outline.
        g.beginFill(palette::OUTLINE);
        for (const Eye& e : eyes)
            if (showsOpen(e))
                g.drawEllipse(e.cx - e.rx - line, e.cy - e.ry - line, 2 * (e.rx + line), 2 * (e.ry + line));
        if (mouthOpen) mouth->opening(g, line);
        g.endFill();
    }
    if (mouthOpen) {
        g.beginFill(f.mouth->inside);
        mouth->opening(g, -line);
        g.endFill();
        if (f.mouth->tongue > 0.05 && f.mouth->open > 5) {
            g.beginFill(palette::TONGUE, std::min(1.0, f.mouth->tongue * 1.5));
            mouth->tongue(g);
            g.endFill();
        }
    }
    const bool teeth = mouthOpen && f.mouth->teeth != 0 && f.mouth->open > 3;
    if (openEyes || teeth) {
        g.beginFill(palette::EYE_WHITE);
        for (const Eye& e : eyes)
            if (showsOpen(e))
                g.drawEllipse(e.cx - e.rx + line, e.cy - e.ry + line, 2 * (e.rx - line), 2 * (e.ry - line));
        if (teeth) mouth->teeth(g);
        g.endFill();
    }
    if (openEyes) {
        // Pupils, then one glint each.
        for (int glint = 0; glint < 2; ++glint) {
            if (glint == 0)
                g.beginFill(palette::PUPIL);
            else
                g.beginFill(palette::HIGHLIGHT);
            for (const Eye& e : eyes) {
                if (!showsOpen(e)) continue;
                const double r = pupilRadius(e);
                const Pt p = pupilCentre(e, r, line);
                if (glint == 0)
                    g.drawCircle(p.x, p.y, r);
                else
                    g.drawCircle(p.x - 0.35 * r, p.y - 0.4 * r, 0.38 * r);
            }
            g.endFill();
        }
        if (any(showsLid)) {
            // All the lids share one fill, so the first eye's lid colour serves every eye. The
            // test above has found a lid, so there is a first eye.
            g.beginFill(eyes.front().lid);
            for (const Eye& e : eyes)
                if (showsLid(e)) lid(g, e, false);
            g.endFill();
            paint::outline(g, line);
            for (const Eye& e : eyes)
                if (showsLid(e)) lid(g, e, true);
            g.lineStyle();
        }
    }
    // Every remaining dark line in one stroke: closed eyes, a shut mouth and the brows.
    const bool closedEyes = any([](const Eye& e) { return !showsOpen(e); });
    const bool shutMouth = mouth && !mouthOpen;
    if (closedEyes || shutMouth || f.browCount > 0) {
        // browWidth also sets the thickness of closed eyes and a shut mouth, even on a face
        // without brows.
        g.lineStyle(f.browWidth, palette::OUTLINE, 1, display::CapsStyle::Round);
        for (const Eye& e : eyes)
            if (!showsOpen(e)) closedEye(g, e);
        if (shutMouth) mouth->closed(g);
        for (const Brow& b : std::span<const Brow>(f.brows, std::size_t(std::max(0, f.browCount)))) {
            // With halfWidth 10 and tilt 0.3, dy is about 3: the inner end rises by 3 and the
            // outer end drops by 3.
            const double dy = std::sin(b.tilt) * b.halfWidth;
            g.moveTo(b.cx - b.inner * b.halfWidth, b.cy + dy);
            g.curveTo(b.cx, b.cy - f.browWidth * 0.6, b.cx + b.inner * b.halfWidth, b.cy - dy);
        }
        g.lineStyle();
    }
}

// The mirror axis is x = 0, so the face has to be centred there. alpha only steers the mix: 1
// gives 45% blush on 55% skin.
void drawBlush(Pen& g, double cx, double cy, double r, double alpha, paint::Colour skin, bool mirrored) {
    if (alpha <= 0.01) return;
    g.lineStyle();
    // Mixed with the skin beneath rather than laid over it: an opaque fill draws much faster.
    g.beginFill(paint::mix(skin, BLUSH, 0.45 * alpha));
    g.drawEllipse(cx - r, cy - r * 0.7, 2 * r, 1.4 * r);
    if (mirrored) g.drawEllipse(-cx - r, cy - r * 0.7, 2 * r, 1.4 * r);
    g.endFill();
}

} // namespace art::face
