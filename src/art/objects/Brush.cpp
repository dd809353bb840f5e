#include "art/objects/Brush.h"

#include "art/Palette.h"
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace art::brush {

namespace {

std::vector<double> evenRatios(std::size_t n) {
    std::vector<double> r(n);
    for (std::size_t i = 0; i < n; ++i)
        r[i] = n == 1 ? 0 : 255.0 * double(i) / double(n - 1);
    return r;
}

void completeStops(std::size_t n, std::vector<double>& alphas, std::vector<double>& ratios) {
    if (alphas.empty()) alphas.assign(n, 1.0);
    if (ratios.empty()) ratios = evenRatios(n);
}

} // namespace

std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [&](int shift) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return std::uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

void outline(Graphics& g, double alpha, double thickness) {
    g.lineStyle(thickness, palette::OUTLINE, alpha);
}

void line(Graphics& g, double thickness, std::uint32_t color, double alpha) {
    g.lineStyle(thickness, color, alpha);
}

void noLine(Graphics& g) {
    g.lineStyle();
}

void fillLinear(Graphics& g, double x, double y, double w, double h, double angle,
                const std::vector<std::uint32_t>& colors, std::vector<double> alphas,
                std::vector<double> ratios) {
    completeStops(colors.size(), alphas, ratios);
    display::Matrix m;
    m.createGradientBox(w, h, angle, x, y);
    g.beginGradientFill(display::GradientType::Linear, colors, alphas, ratios, m);
}

void fillVertical(Graphics& g, double x, double y, double w, double h,
                  const std::vector<std::uint32_t>& colors, std::vector<double> alphas,
                  std::vector<double> ratios) {
    fillLinear(g, x, y, w, h, PI / 2, colors, std::move(alphas), std::move(ratios));
}

void fillRadial(Graphics& g, double cx, double cy, double r, const std::vector<std::uint32_t>& colors,
                std::vector<double> alphas, std::vector<double> ratios, double focal) {
    fillRadialBox(g, cx - r, cy - r, 2 * r, 2 * r, colors, std::move(alphas), std::move(ratios), focal);
}

void fillRadialBox(Graphics& g, double x, double y, double w, double h,
                   const std::vector<std::uint32_t>& colors, std::vector<double> alphas,
                   std::vector<double> ratios, double focal) {
    completeStops(colors.size(), alphas, ratios);
    display::Matrix m;
    m.createGradientBox(w, h, 0, x, y);
    g.beginGradientFill(display::GradientType::Radial, colors, alphas, ratios, m, focal);
}

void polygon(Graphics& g, const Poly& pts) {
    if (pts.empty()) return;
    g.moveTo(pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i)
        g.lineTo(pts[i].x, pts[i].y);
    g.lineTo(pts[0].x, pts[0].y);
}

Poly inset(const Poly& pts, double d) {
    const std::size_t n = pts.size();
    if (n < 3) return pts;
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = pts[i];
        const Pt& b = pts[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const double side = area > 0 ? 1 : -1; // which normal points inwards
    // Each side shifted along its inward normal; neighbours meet at the new corners.
    struct Edge {
        Pt p, dir;
    };
    std::vector<Edge> edges(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = pts[i];
        const Pt& b = pts[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        const Pt dir{(b.x - a.x) / len, (b.y - a.y) / len};
        const Pt normal{-dir.y * side, dir.x * side};
        edges[i] = {{a.x + normal.x * d, a.y + normal.y * d}, dir};
    }
    Poly out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Edge& e0 = edges[(i + n - 1) % n];
        const Edge& e1 = edges[i];
        const double cross = e0.dir.x * e1.dir.y - e0.dir.y * e1.dir.x;
        if (std::abs(cross) < 1e-9) {
            out[i] = e1.p;
            continue;
        }
        const double t = ((e1.p.x - e0.p.x) * e1.dir.y - (e1.p.y - e0.p.y) * e1.dir.x) / cross;
        out[i] = {e0.p.x + e0.dir.x * t, e0.p.y + e0.dir.y * t};
    }
    return out;
}

Poly clipBand(const Poly& shape, double y0, double y1) {
    auto clip = [](const Poly& in, double y, bool keepBelow) {
        Poly out;
        const std::size_t n = in.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Pt& a = in[i];
            const Pt& b = in[(i + 1) % n];
            const bool ina = keepBelow ? a.y >= y : a.y <= y;
            const bool inb = keepBelow ? b.y >= y : b.y <= y;
            if (ina) out.push_back(a);
            if (ina != inb) {
                const double t = (y - a.y) / (b.y - a.y);
                out.push_back({a.x + (b.x - a.x) * t, y});
            }
        }
        return out;
    };
    return clip(clip(shape, y0, true), y1, false);
}

Poly clipConvex(const Poly& shape, const Poly& convex) {
    const std::size_t n = convex.size();
    if (n < 3) return {};
    // Which side of each clip edge is inside: the side the clip polygon's middle lies on.
    Pt mid;
    for (const Pt& p : convex)
        mid = {mid.x + p.x / double(n), mid.y + p.y / double(n)};
    Poly out = shape;
    for (std::size_t e = 0; e < n && !out.empty(); ++e) {
        const Pt& a = convex[e];
        const Pt& b = convex[(e + 1) % n];
        auto side = [&](const Pt& p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        const double inside = side(mid) >= 0 ? 1 : -1;
        Poly in;
        in.swap(out);
        for (std::size_t i = 0; i < in.size(); ++i) {
            const Pt& p = in[i];
            const Pt& q = in[(i + 1) % in.size()];
            const double sp = side(p) * inside, sq = side(q) * inside;
            if (sp >= 0) out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) {
                const double t = sp / (sp - sq);
                out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t});
            }
        }
    }
    return out;
}

Poly roundedBox(double cx, double cy, double w, double h, double r, int perCorner) {
    r = std::clamp(r, 0.0, std::min(w, h) / 2);
    const double x0 = cx - w / 2 + r, x1 = cx + w / 2 - r, y0 = cy - h / 2 + r, y1 = cy + h / 2 - r;
    const Pt centres[4] = {{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    Poly out;
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= perCorner; ++i) {
            const double a = -PI / 2 + PI / 2 * (c + double(i) / perCorner);
            out.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    return out;
}

Poly box(double cx, double cy, double w, double h) {
    return {{cx - w / 2, cy - h / 2},
            {cx + w / 2, cy - h / 2},
            {cx + w / 2, cy + h / 2},
            {cx - w / 2, cy + h / 2}};
}

void polyline(Graphics& g, const Poly& pts) {
    if (pts.empty()) return;
    g.moveTo(pts[0].x, pts[0].y);
    for (std::size_t i = 1; i < pts.size(); ++i)
        g.lineTo(pts[i].x, pts[i].y);
}

void roundedPolygon(Graphics& g, const Poly& pts, double radius) {
    const std::size_t n = pts.size();
    if (n < 3) return polygon(g, pts);
    // Each corner becomes a quadratic curve from a point on the incoming side to a point on the
    // outgoing side, the corner itself as control point.
    auto towards = [](Pt from, Pt to, double d) {
        const double len = std::hypot(to.x - from.x, to.y - from.y);
        if (len <= 0) return from;
        const double k = std::min(d, len / 2) / len;
        return Pt{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& prev = pts[(i + n - 1) % n];
        const Pt& c = pts[i];
        const Pt& next = pts[(i + 1) % n];
        const Pt a = towards(c, prev, radius), b = towards(c, next, radius);
        if (i == 0)
            g.moveTo(a.x, a.y);
        else
            g.lineTo(a.x, a.y);
        g.curveTo(c.x, c.y, b.x, b.y);
    }
    const Pt start = towards(pts[0], pts[n - 1], radius);
    g.lineTo(start.x, start.y);
}

void smoothClosed(Graphics& g, const Poly& pts) {
    const std::size_t n = pts.size();
    if (n < 3) return polygon(g, pts);
    auto mid = [&](std::size_t i) {
        const Pt& a = pts[i % n];
        const Pt& b = pts[(i + 1) % n];
        return Pt{(a.x + b.x) / 2, (a.y + b.y) / 2};
    };
    const Pt m0 = mid(0);
    g.moveTo(m0.x, m0.y);
    for (std::size_t i = 1; i <= n; ++i) {
        const Pt& c = pts[i % n];
        const Pt m = mid(i);
        g.curveTo(c.x, c.y, m.x, m.y);
    }
}

void smoothOpen(Graphics& g, const Poly& pts) {
    const std::size_t n = pts.size();
    if (n < 3) return polyline(g, pts);
    g.moveTo(pts[0].x, pts[0].y);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Pt m{(pts[i].x + pts[i + 1].x) / 2, (pts[i].y + pts[i + 1].y) / 2};
        if (i + 2 == n)
            g.curveTo(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y);
        else
            g.curveTo(pts[i].x, pts[i].y, m.x, m.y);
    }
}

void arc(Graphics& g, double cx, double cy, double r, double a0, double a1, bool connect) {
    const double sweep = a1 - a0;
    const int parts = std::max(1, int(std::ceil(std::abs(sweep) / (PI / 2))));
    const double step = sweep / parts;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double a = a0;
    const double sx = cx + r * std::cos(a), sy = cy + r * std::sin(a);
    if (connect)
        g.lineTo(sx, sy);
    else
        g.moveTo(sx, sy);
    for (int i = 0; i < parts; ++i) {
        const double b = a + step;
        const double x0 = cx + r * std::cos(a), y0 = cy + r * std::sin(a);
        const double x1 = cx + r * std::cos(b), y1 = cy + r * std::sin(b);
        g.cubicCurveTo(x0 - k * r * std::sin(a), y0 + k * r * std::cos(a), x1 + k * r * std::sin(b),
                       y1 - k * r * std::cos(b), x1, y1);
        a = b;
    }
}

void ring(Graphics& g, double cx, double cy, double r0, double r1) {
    g.drawCircle(cx, cy, r1);
    g.drawCircle(cx, cy, r0);
}

void edgeRing(Graphics& g, double x, double y, double w, double h, double radius, double thickness) {
    noLine(g);
    g.beginFill(palette::OUTLINE);
    g.drawRoundRect(x, y, w, h, 2 * radius);
    g.drawRoundRect(x + thickness, y + thickness, w - 2 * thickness, h - 2 * thickness,
                    2 * std::max(0.0, radius - thickness));
    g.endFill();
}

void rivet(Graphics& g, double x, double y, double r) {
    outline(g, 0.9, 1.2);
    fillRadial(g, x - r * 0.35, y - r * 0.35, r * 1.6, {palette::RIVET, palette::METAL, palette::METAL_DARK},
               {}, {0, 150, 255});
    g.drawCircle(x, y, r);
    g.endFill();
    noLine(g);
    g.beginFill(palette::HIGHLIGHT, 0.8);
    g.drawCircle(x - r * 0.35, y - r * 0.35, r * 0.35);
    g.endFill();
}

void gloss(Graphics& g, double x, double y, double w, double h, double alpha) {
    noLine(g);
    fillVertical(g, x, y, w, h, {palette::HIGHLIGHT, palette::HIGHLIGHT}, {alpha, 0.0});
    g.drawEllipse(x, y, w, h);
    g.endFill();
}

void flatCircle(Graphics& g, double x, double y, double r, std::uint32_t color, double alpha, bool outlined) {
    if (outlined)
        outline(g, alpha);
    else
        noLine(g);
    g.beginFill(color, alpha);
    g.drawCircle(x, y, r);
    g.endFill();
}

void flame(Graphics& g, double x, double baseY, double width, double height, double lean, double alpha) {
    if (height <= 0.5 || width <= 0.5) return;
    auto tongue = [&](double w, double h, double l, std::uint32_t color, double a) {
        const double hw = w / 2;
        g.beginFill(color, a * alpha);
        g.moveTo(x - hw, baseY - hw * 0.6);
        g.cubicCurveTo(x - hw, baseY - h * 0.45, x + l * 0.4 - hw * 0.3, baseY - h * 0.7, x + l, baseY - h);
        g.cubicCurveTo(x + l * 0.4 + hw * 0.3, baseY - h * 0.7, x + hw, baseY - h * 0.45, x + hw,
                       baseY - hw * 0.6);
        g.cubicCurveTo(x + hw, baseY + hw * 0.35, x - hw, baseY + hw * 0.35, x - hw, baseY - hw * 0.6);
        g.endFill();
    };
    outline(g, 0.5 * alpha, 1.2);
    tongue(width, height, lean, palette::FIRE_RED, 0.95);
    noLine(g);
    tongue(width * 0.72, height * 0.78, lean * 0.8, palette::FIRE_ORANGE, 1);
    tongue(width * 0.42, height * 0.5, lean * 0.5, palette::FIRE_YELLOW, 1);
}

void bolt(Graphics& g, double x0, double y0, double x1, double y1, int segments, double amp, int seed,
          double glow) {
    Poly pts;
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    const double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
    for (int i = 0; i <= segments; ++i) {
        const double t = double(i) / segments;
        // The ends stay on their points; the kinks swell towards the middle.
        const double off = (i == 0 || i == segments) ? 0 : (hash(seed, i) * 2 - 1) * amp * std::sin(PI * t);
        pts.push_back({x0 + dx * t + nx * off, y0 + dy * t + ny * off});
    }
    g.lineStyle(glow, palette::ELECTRIC, 0.35);
    polyline(g, pts);
    g.lineStyle(glow * 0.45, palette::PORTAL_CYAN, 0.7);
    polyline(g, pts);
    g.lineStyle(std::max(1.0, glow * 0.18), palette::HIGHLIGHT, 1);
    polyline(g, pts);
}

double ease(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double loopSin(int f, int n, double shift) {
    return std::sin(2 * PI * phase(f, n) + shift);
}

double hash(int a, int b) {
    std::uint32_t h = std::uint32_t(a) * 0x9E3779B1u ^ (std::uint32_t(b) + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / double(0x1000000);
}

} // namespace art::brush
