// Wooden blocks: painted planks cut to each block's shape, in four states (normal; ignite: flames
// take hold and the paint darkens; burn: charred planks with glowing cracks under a looping fire;
// collapse: the planks crack apart, sink and crumble to ash). Each state is a timeline clip held as
// child 0 of its frame of the block symbol. Also the two plain wooden boxes.
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/objects/Brush.h"
#include "art/objects/ObjectGroups.h"

#include <algorithm>
#include <cmath>

namespace art::objects {

using namespace brush;
namespace pal = palette;

namespace {

constexpr int IGNITE_FRAMES = 12;
constexpr int BURN_FRAMES = 12;
constexpr int COLLAPSE_FRAMES = 16;
constexpr double BURNT = 0.6; // how black the planks are while they burn

Poly circlePoly(double r, int n = 48) {
    Poly p;
    for (int i = 0; i < n; ++i)
        p.push_back({r * std::cos(2 * PI * i / n), r * std::sin(2 * PI * i / n)});
    return p;
}

struct WoodShape {
    Poly outline;      // the block's physics shape
    double plank = 15; // plank height
    bool crate = false;
    bool round = false; // drawn with a true circle outline
    double radius = 0;
};

double topAt(const Poly& shape, double x) {
    double top = 1e9;
    const std::size_t n = shape.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = shape[i];
        const Pt& b = shape[(i + 1) % n];
        if ((a.x <= x && x <= b.x) || (b.x <= x && x <= a.x)) {
            const double t = b.x == a.x ? 0 : (x - a.x) / (b.x - a.x);
            top = std::min(top, a.y + (b.y - a.y) * t);
        }
    }
    return top;
}

struct Extent {
    double minX, maxX, minY, maxY;
};
Extent extentOf(const Poly& p) {
    Extent e{1e9, -1e9, 1e9, -1e9};
    for (const Pt& q : p) {
        e.minX = std::min(e.minX, q.x);
        e.maxX = std::max(e.maxX, q.x);
        e.minY = std::min(e.minY, q.y);
        e.maxY = std::max(e.maxY, q.y);
    }
    return e;
}

Poly moved(const Poly& p, double dx, double dy, double angle, Pt about) {
    Poly out;
    const double c = std::cos(angle), s = std::sin(angle);
    for (const Pt& q : p) {
        const double x = q.x - about.x, y = q.y - about.y;
        out.push_back({about.x + x * c - y * s + dx, about.y + x * s + y * c + dy});
    }
    return out;
}

Pt centreOf(const Poly& p) {
    Pt c;
    for (const Pt& q : p)
        c = {c.x + q.x, c.y + q.y};
    return {c.x / p.size(), c.y / p.size()};
}

// How one state draws: burn (0 paint .. 1 charcoal), glow of the embers, flames (0 none .. 1 full),
// the collapse (0 whole .. 1 gone) and the frame for flicker.
struct Look {
    double burn = 0, glow = 0, flames = 0, collapse = 0;
    int frame = 1, loop = BURN_FRAMES;
};

void drawPlank(Graphics& g, const Poly& p, int index, const Look& look, double alpha) {
    const Extent e = extentOf(p);
    // Alternate planks take slightly different paint so the boards read apart.
    const std::uint32_t paint = index % 2 ? pal::WOOD : mix(pal::WOOD, pal::WOOD_LIGHT, 0.25);
    const std::uint32_t top = mix(lighter(paint, 0.3), pal::CHAR_BLACK, look.burn);
    const std::uint32_t mid = mix(paint, pal::CHAR_BLACK, look.burn);
    const std::uint32_t low = mix(pal::WOOD_DARK, pal::CHAR_BLACK, look.burn);
    line(g, 1.2, mix(pal::WOOD_DARK, pal::OUTLINE, 0.5), 0.8 * alpha);
    fillVertical(g, e.minX, e.minY, e.maxX - e.minX, e.maxY - e.minY, {top, mid, low}, {alpha, alpha, alpha},
                 {0, 110, 255});
    polygon(g, p);
    g.endFill();
    // Grain: two long wavy strokes along the plank, fading as it chars.
    const double h = e.maxY - e.minY;
    if (look.burn < 0.95 && h > 5) {
        line(g, 1, darker(mid, 0.35), 0.45 * (1 - look.burn) * alpha);
        for (int k = 0; k < 2; ++k) {
            const double y = e.minY + h * (0.35 + 0.3 * k);
            const double x0 = e.minX + 6 + 9 * hash(index, k), x1 = e.maxX - 6 - 9 * hash(k, index);
            if (x1 - x0 < 8) continue;
            g.moveTo(x0, y);
            g.curveTo((x0 + x1) / 2, y + (k ? 1.5 : -1.5), x1, y);
        }
    }
    // Glowing cracks of a burning plank.
    if (look.glow > 0 && h > 5) {
        const double w = e.maxX - e.minX;
        const int cracks = std::max(1, int(w / 28));
        for (int k = 0; k < cracks; ++k) {
            const double cx = e.minX + w * (k + 0.3 + 0.4 * hash(index * 7 + k, 3)) / cracks;
            const double pulse = 0.55 + 0.45 * loopSin(look.frame, look.loop, hash(index, k) * 2 * PI);
            noLine(g);
            fillRadial(g, cx, e.minY + h / 2, h * 0.6, {pal::EMBER, pal::EMBER},
                       {0.6 * look.glow * pulse * alpha, 0});
            g.drawCircle(cx, e.minY + h / 2, h * 0.6);
            g.endFill();
            line(g, 1.4, pal::FIRE_YELLOW, look.glow * pulse * alpha);
            g.moveTo(cx - 4, e.minY + h * 0.3);
            g.lineTo(cx, e.minY + h * 0.55);
            g.lineTo(cx + 3, e.minY + h * 0.75);
        }
    }
}

void drawWood(Graphics& g, const WoodShape& s, const Look& look) {
    const Extent e = extentOf(s.outline);
    const double alpha = 1 - ease(look.collapse * 1.1 - 0.1);
    const double fall = look.collapse;
    // Planks, bottom to top, each falling and turning a little on its own as the block collapses.
    const int count = std::max(1, int(std::round((e.maxY - e.minY) / s.plank)));
    const double ph = (e.maxY - e.minY) / count;
    for (int i = 0; i < count; ++i) {
        Poly p = clipBand(s.outline, e.minY + i * ph, e.minY + (i + 1) * ph);
        if (p.size() < 3) continue;
        if (fall > 0) {
            const double side = hash(i, 11) * 2 - 1;
            const double drop = ease(fall) * (8 + 10 * (count - i) / double(count)) + 14 * fall * fall;
            p = moved(p, side * 6 * fall, drop, side * 0.35 * ease(fall), centreOf(p));
        }
        drawPlank(g, p, i, look, alpha);
    }
    if (s.crate) {
        // The crate's frame and brace, nailed over the boards.
        const double w = e.maxX - e.minX;
        const double dy = ease(fall) * 12;
        const std::uint32_t c = mix(pal::WOOD_DARK, pal::CHAR_BLACK, look.burn);
        line(g, 1.4, pal::OUTLINE, 0.9 * alpha);
        g.beginFill(c, alpha);
        g.drawRect(e.minX, e.minY + dy, w, 8);
        g.drawRect(e.minX, e.maxY - 8 + dy, w, 8);
        g.endFill();
        g.beginFill(mix(pal::WOOD, pal::CHAR_BLACK, look.burn), alpha);
        polygon(g, {{e.minX + 4, e.maxY - 8 + dy},
                    {e.minX + 12, e.maxY - 8 + dy},
                    {e.maxX - 4, e.minY + 8 + dy},
                    {e.maxX - 12, e.minY + 8 + dy}});
        g.endFill();
        for (double x : {e.minX + 5, e.maxX - 5})
            for (double y : {e.minY + 4, e.maxY - 4})
                flatCircle(g, x, y + dy, 1.6, pal::METAL_DARK, alpha, false);
    }
    // The block's outline over the planks while it is whole.
    const double whole = 1 - std::min(1.0, fall * 4);
    if (whole > 0) {
        outline(g, whole);
        if (s.round)
            g.drawCircle(0, 0, s.radius);
        else
            polygon(g, s.outline);
        g.lineStyle();
    }
    // A light sheen on unburnt paint.
    if (look.burn < 0.5)
        gloss(g, e.minX + 6, e.minY + 2, (e.maxX - e.minX) * 0.45, 6, 0.35 * (1 - look.burn * 2));
    // Ash settling under a collapsing block.
    if (fall > 0) {
        const double a = std::min(1.0, fall * 2) * (1 - ease((fall - 0.7) / 0.3));
        noLine(g);
        g.beginFill(pal::SMOKE, 0.7 * a);
        g.drawEllipse(e.minX + 4, e.maxY + 6 + 10 * fall, e.maxX - e.minX - 8, 6 + 4 * fall);
        g.endFill();
    }
    // Flames along the top edge.
    if (look.flames > 0) {
        const double w = e.maxX - e.minX;
        const int n = std::max(2, int(w / 22));
        for (int k = 0; k < n; ++k) {
            const double x = e.minX + w * (k + 0.5) / n;
            const double t = topAt(s.outline, x);
            if (t > 1e8) continue;
            const double base = t + 4 + ease(fall) * 14;
            const double flick = loopSin(look.frame, look.loop, k * 2.1 + hash(k, 5));
            const double height = look.flames * (18 + 8 * hash(k, 9)) * (0.85 + 0.15 * flick);
            const double width = look.flames * (12 + 4 * hash(k, 2));
            flame(g, x, base, width, height, 3 * loopSin(look.frame, look.loop, k * 1.3), 1);
        }
    }
}

Look stateLook(int state, int f) {
    Look l;
    l.frame = f;
    switch (state) {
    case 1: { // ignite: flames take hold as the paint darkens
        const double t = double(f - 1) / (IGNITE_FRAMES - 1);
        l.burn = BURNT * ease(t);
        l.glow = ease(t);
        l.flames = 0.2 + 0.8 * ease(t);
        l.loop = BURN_FRAMES;
        break;
    }
    case 2: // burn: a seamless loop
        l.burn = BURNT;
        l.glow = 1;
        l.flames = 1;
        break;
    case 3: { // collapse: from burning to ash
        const double t = double(f - 1) / (COLLAPSE_FRAMES - 1);
        l.burn = BURNT + (1 - BURNT) * ease(t);
        l.glow = 1 - ease(t);
        l.flames = 1 - ease(t * 1.2);
        l.collapse = t;
        break;
    }
    default:
        break;
    }
    return l;
}

// The block symbol: frames 1 to 4 hold the state clips normal, ignite, burn and collapse.
void addWood(std::vector<SymbolDefinition>& out, const std::string& name, const WoodShape& shape, double w,
             double h) {
    const int frames[] = {1, IGNITE_FRAMES, BURN_FRAMES, COLLAPSE_FRAMES};
    const char* states[] = {"normal", "ignite", "burn", "collapse"};
    std::vector<Layer> layers;
    for (int s = 0; s < 4; ++s) {
        const std::string child = name + "." + states[s];
        out.push_back(kit::animation(
            child, frames[s], [shape, s](Graphics& g, int f) { drawWood(g, shape, stateLook(s, f)); }));
        layers.push_back(kit::instance(child, "", s + 1, s + 1));
    }
    out.push_back(kit::sized(kit::clip(name, 4, std::move(layers), true), w, h));
}

// A plain nailed box; drawn so that its whole picture, outline included, is w x h.
void plainBox(Graphics& g, double w, double h, bool burnable) {
    const double x = -w / 2 + 1, y = -h / 2 + 1, iw = w - 2, ih = h - 2;
    const std::uint32_t base = burnable ? mix(pal::WOOD, pal::DYNAMITE_RED, 0.25) : pal::WOOD;
    noLine(g);
    fillVertical(g, x, y, iw, ih, {lighter(base, 0.25), base, pal::WOOD_DARK});
    g.drawRoundRect(x, y, iw, ih, 6);
    g.endFill();
    const double b = std::max(6.0, w * 0.14);
    line(g, 1.3, pal::WOOD_DARK, 0.9);
    g.beginFill(lighter(base, 0.15));
    g.drawRect(x + b, y + b, iw - 2 * b, ih - 2 * b);
    g.endFill();
    // Boards inside the frame.
    const int boards = 3;
    for (int i = 1; i < boards; ++i) {
        const double yy = y + b + (ih - 2 * b) * i / boards;
        g.moveTo(x + b, yy);
        g.lineTo(x + iw - b, yy);
    }
    g.beginFill(base);
    polygon(
        g,
        {{x + b, y + ih - b - 5}, {x + b + 5, y + ih - b}, {x + iw - b, y + b + 5}, {x + iw - b - 5, y + b}});
    g.endFill();
    for (double px : {x + b / 2, x + iw - b / 2})
        for (double py : {y + b / 2, y + ih - b / 2})
            flatCircle(g, px, py, 1.5, pal::METAL_DARK, 1, false);
    if (burnable) {
        // A small flame mark: this one burns away.
        flame(g, 0, y + ih / 2 + 6, 10, 14, 0, 0.9);
    }
    gloss(g, x + 4, y + 2, iw * 0.5, 5, 0.35);
    edgeRing(g, -w / 2, -h / 2, w, h, 4);
}

} // namespace

std::vector<SymbolDefinition> woodSymbols() {
    std::vector<SymbolDefinition> out;
    addWood(out, "WoodRectSprite", {box(0, 0, 120, 30), 15}, 120, 30);
    addWood(out, "WoodRectLargeSprite", {box(0, 0, 240, 30), 15}, 240, 30);
    addWood(out, "WoodCircleSprite", {circlePoly(40), 16, false, true, 40}, 80, 80);
    addWood(out, "WoodenBoxSprite", {box(0, 0, 65, 60), 15, true}, 65, 60);
    addWood(out, "WoodTriangleSprite", {{{0, -38}, {38, 38}, {-38, 38}}, 15}, 76, 76);
    // The flaming box takes its physics size from its picture divided by 1.1; the plain box from
    // its picture as it is.
    out.push_back(
        kit::sized(kit::still("BoxSprite1", [](Graphics& g) { plainBox(g, 66, 66, true); }), 66, 66));
    out.push_back(
        kit::sized(kit::still("BoxSprite2", [](Graphics& g) { plainBox(g, 50, 50, false); }), 50, 50));
    return out;
}

} // namespace art::objects
