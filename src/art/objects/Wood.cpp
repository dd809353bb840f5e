// Wooden blocks: painted planks cut to each block's shape, in four states (normal; ignite: flames
// take hold all round and the paint darkens; burn: charred planks with glowing seams and embers and
// small flames on every edge, looping; collapse: the planks crumble outwards into ash). Each state is a
// timeline clip held as child 0 of its frame of the block symbol. Also the two plain wooden boxes.
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/objects/Brush.h"
#include "art/objects/ObjectGroups.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art::objects {

using namespace brush;
namespace pal = palette;

namespace {

constexpr int IGNITE_FRAMES = 12;
constexpr int BURN_FRAMES = 12;
constexpr int COLLAPSE_FRAMES = 16;
constexpr double BURNT = 0.72; // how black the planks are while they burn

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

Pt centreOf(const Poly& p) {
    Pt c;
    for (const Pt& q : p)
        c = {c.x + q.x, c.y + q.y};
    return {c.x / p.size(), c.y / p.size()};
}

// How one state draws: burn (0 paint .. 1 charcoal), glow of the seams and embers, flames (0 none
// .. 1 full), the collapse (0 whole .. 1 gone) and the frame for flicker.
//
// A burning block turns with its body in play, so nothing of its fire may have an up or a down:
// charring, glowing seams and embers lie over the whole face, small flames lick out of every edge
// along its outward normal, and a collapsing block crumbles outwards from its middle instead of
// dropping ash below itself.
struct Look {
    double burn = 0, glow = 0, flames = 0, collapse = 0;
    int frame = 1, loop = BURN_FRAMES;
};

bool insideConvex(const Poly& p, Pt q, double margin) {
    const Pt c = centreOf(p);
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        if (len <= 0) continue;
        const double side = ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) / len;
        const double ref = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        if ((ref >= 0 ? side : -side) < margin) return false;
    }
    return true;
}

// A pulse of frame f in the burn loop, 0.4..1, shifted by `shift` of a loop.
double pulse(const Look& look, double shift) {
    return 0.7 + 0.3 * loopSin(look.frame, look.loop, shift * 2 * PI);
}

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
}

// Soot over the charring face: dark blotches on a coarse grid, each well inside the block.
void soot(Graphics& g, const Poly& shape, const Look& look) {
    if (look.burn < 0.2) return;
    const Extent e = extentOf(shape);
    noLine(g);
    g.beginFill(pal::CHAR_BLACK, 0.4 * std::min(1.0, (look.burn - 0.2) * 2.5));
    int i = 0;
    for (double y = e.minY + 9; y < e.maxY - 5; y += 18)
        for (double x = e.minX + 10 + 6 * hash(int(y), 3); x < e.maxX - 6; x += 22, ++i) {
            const double rx = 4 + 4 * hash(i, 31), ry = 2.5 + 2.5 * hash(i, 32);
            const Pt c{x + 4 * (hash(i, 33) - 0.5), y + 3 * (hash(i, 34) - 0.5)};
            if (!insideConvex(shape, c, rx + 1.5)) continue;
            g.drawEllipse(c.x - rx, c.y - ry, 2 * rx, 2 * ry);
        }
    g.endFill();
}

// The seams between the planks and short cracks across them, glowing: a wide ember stroke under a
// thin bright one.
void seams(Graphics& g, const Poly& shape, int planks, const Look& look) {
    if (look.glow <= 0.01) return;
    const Extent e = extentOf(shape);
    const double ph = (e.maxY - e.minY) / planks;
    std::vector<Poly> lines;
    for (int i = 1; i < planks; ++i) {
        const Poly band = clipBand(shape, e.minY + i * ph - 0.5, e.minY + i * ph + 0.5);
        if (band.size() < 3) continue;
        const Extent b = extentOf(band);
        // Broken into glowing dashes.
        for (double x = b.minX + 4; x < b.maxX - 8; x += 16 + 8 * hash(i, int(x))) {
            const double len = std::min(b.maxX - 4 - x, 8 + 10 * hash(int(x), i));
            const double y = e.minY + i * ph;
            lines.push_back({{x, y}, {x + len * 0.5, y + 1.2 * (hash(i, int(x) + 1) - 0.5)}, {x + len, y}});
        }
    }
    // Cracks across the planks, where the wood splits.
    int k = 0;
    for (double y = e.minY + ph / 2; y < e.maxY; y += ph)
        for (double x = e.minX + 14 + 20 * hash(int(y), 7); x < e.maxX - 10; x += 34 + 16 * hash(k, 9), ++k) {
            const Pt c{x, y};
            if (!insideConvex(shape, c, ph * 0.45 + 1)) continue;
            const double d = ph * 0.38;
            lines.push_back({{x - 2, y - d}, {x + 1.5, y - d * 0.2}, {x - 1, y + d * 0.3}, {x + 2, y + d}});
        }
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0)
            g.lineStyle(3.2, pal::EMBER, 0.55 * look.glow, display::CapsStyle::Round);
        else
            g.lineStyle(1.3, lighter(pal::FIRE_YELLOW, 0.3), look.glow * pulse(look, 0.3),
                        display::CapsStyle::Round);
        for (const Poly& l : lines)
            polyline(g, l);
    }
    noLine(g);
}

// Embers over the face on a jittered grid: a soft halo and a bright core each, in three groups that
// pulse out of step. They show in turn as `glow` rises, so ignition spreads over the block.
void embers(Graphics& g, const Poly& shape, const Look& look, double alpha) {
    if (look.glow <= 0.01) return;
    const Extent e = extentOf(shape);
    std::vector<Pt> at[3];
    int i = 0;
    for (double y = e.minY + 7; y < e.maxY - 3; y += 13)
        for (double x = e.minX + 7; x < e.maxX - 3; x += 13, ++i) {
            const Pt c{x + 5 * (hash(i, 41) - 0.5), y + 5 * (hash(i, 42) - 0.5)};
            if (hash(i, 44) > 0.55 || hash(i, 43) > look.glow || !insideConvex(shape, c, 3.5)) continue;
            at[i % 3].push_back(c);
        }
    noLine(g);
    for (int group = 0; group < 3; ++group) {
        const double beat = pulse(look, group / 3.0) * alpha;
        g.beginFill(pal::EMBER, 0.35 * beat);
        for (const Pt& c : at[group])
            g.drawCircle(c.x, c.y, 2.7);
        g.endFill();
        g.beginFill(lighter(pal::FIRE_YELLOW, 0.25), beat);
        for (const Pt& c : at[group])
            g.drawCircle(c.x, c.y, 1.1 + 0.5 * hash(int(c.x * 7), int(c.y * 3)));
        g.endFill();
    }
}

// A small flame standing on (x, y) and licking out along the unit normal (nx, ny), leaning along
// the edge by `lean`: a closed teardrop of width w and height h, scaled about its base by `s` for
// the inner tones.
void flameShape(Graphics& g, double x, double y, double nx, double ny, double w, double h, double lean,
                double s) {
    const double tx = -ny, ty = nx; // along the edge
    auto at = [&](double along, double out) {
        return Pt{x + tx * along * s + nx * out * s, y + ty * along * s + ny * out * s};
    };
    const Pt left = at(-w / 2, 0), right = at(w / 2, 0), tip = at(lean, h);
    const Pt c1 = at(-w / 2, h * 0.45), c2 = at(lean * 0.6 - w * 0.15, h * 0.8);
    const Pt c3 = at(lean * 0.6 + w * 0.15, h * 0.8), c4 = at(w / 2, h * 0.45);
    const Pt b1 = at(w * 0.35, -w * 0.45), b2 = at(-w * 0.35, -w * 0.45);
    g.moveTo(left.x, left.y);
    g.cubicCurveTo(c1.x, c1.y, c2.x, c2.y, tip.x, tip.y);
    g.cubicCurveTo(c3.x, c3.y, c4.x, c4.y, right.x, right.y);
    g.cubicCurveTo(b1.x, b1.y, b2.x, b2.y, left.x, left.y);
}

struct EdgeFlame {
    Pt base, normal;
    double w, h, lean;
};

// Flames along every edge of the block, spaced so that none overlaps its neighbour (each tone is
// one fill of all of them), one at each corner along the corner's bisector.
std::vector<EdgeFlame> edgeFlames(const WoodShape& s, const Look& look, double grow) {
    std::vector<EdgeFlame> out;
    auto add = [&](Pt base, Pt n, int k) {
        // Uneven: some gaps, small licks beside tall tongues, so the fire never reads as teeth.
        if (hash(k, 7) < 0.2) return;
        const double flick = loopSin(look.frame, look.loop, k * 2.1 + hash(k, 5) * 6);
        // Sizes in a golden-angle sequence, so tall tongues spread evenly round the block.
        const double size = std::pow(0.5 + 0.5 * std::sin(k * 2.39996 + 1.3), 1.5);
        const double h = grow * (5 + 15 * size) * (0.78 + 0.22 * flick);
        const double w = grow * (6 + 4 * size);
        if (h < 1) return;
        out.push_back({base, n, w, h, 2.2 * loopSin(look.frame, look.loop, k * 1.3)});
    };
    if (s.round) {
        const int n = std::max(8, int(2 * PI * s.radius / 14));
        for (int k = 0; k < n; ++k) {
            const double a = 2 * PI * (k + 0.5 * hash(k, 3)) / n;
            const Pt nrm{std::cos(a), std::sin(a)};
            add({nrm.x * (s.radius - 2), nrm.y * (s.radius - 2)}, nrm, k);
        }
        return out;
    }
    const Poly& p = s.outline;
    const Pt c = centreOf(p);
    const std::size_t n = p.size();
    int k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Pt& a = p[i];
        const Pt& b = p[(i + 1) % n];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        Pt nrm{(b.y - a.y) / len, -(b.x - a.x) / len};
        const Pt mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        if (nrm.x * (mid.x - c.x) + nrm.y * (mid.y - c.y) < 0) nrm = {-nrm.x, -nrm.y};
        // The corner at a, pointing out along the bisector of the corner.
        const Pt out{a.x - c.x, a.y - c.y};
        const double ol = std::hypot(out.x, out.y);
        add({a.x - out.x / ol * 3, a.y - out.y / ol * 3}, {out.x / ol, out.y / ol}, k++);
        const int count = int((len - 16) / 14);
        for (int j = 0; j < count; ++j) {
            const double t = (9 + (len - 18) * (j + 0.5) / count) / len;
            add({a.x + (b.x - a.x) * t - nrm.x * 1.5, a.y + (b.y - a.y) * t - nrm.y * 1.5}, nrm, k++);
        }
    }
    return out;
}

void flames(Graphics& g, const WoodShape& s, const Look& look, double grow) {
    if (grow <= 0.02) return;
    const std::vector<EdgeFlame> all = edgeFlames(s, look, grow);
    const std::uint32_t tones[3] = {pal::FIRE_RED, pal::FIRE_ORANGE, pal::FIRE_YELLOW};
    const double scales[3] = {1, 0.72, 0.42};
    noLine(g);
    for (int t = 0; t < 3; ++t) {
        g.beginFill(tones[t]);
        for (const EdgeFlame& f : all)
            flameShape(g, f.base.x, f.base.y, f.normal.x, f.normal.y, f.w, f.h, f.lean, scales[t]);
        g.endFill();
    }
}

// The block's edge as a closed path for a stroke.
void edge(Graphics& g, const WoodShape& s) {
    if (s.round) {
        g.drawCircle(0, 0, s.radius);
        return;
    }
    polygon(g, s.outline);
    g.lineTo(s.outline[0].x, s.outline[0].y);
}

// The warm light round a burning block: a wide soft stroke along its outline.
void halo(Graphics& g, const WoodShape& s, double glow) {
    if (glow <= 0.01) return;
    for (int k = 0; k < 2; ++k) {
        line(g, k ? 5 : 11, pal::EMBER, (k ? 0.3 : 0.15) * glow);
        edge(g, s);
    }
    noLine(g);
}

void drawCrate(Graphics& g, const Extent& e, const Look& look) {
    // The crate's frame and brace, nailed over the boards.
    const double w = e.maxX - e.minX;
    const std::uint32_t c = mix(pal::WOOD_DARK, pal::CHAR_BLACK, look.burn);
    line(g, 1.4, pal::OUTLINE, 0.9);
    g.beginFill(c);
    g.drawRect(e.minX, e.minY, w, 8);
    g.drawRect(e.minX, e.maxY - 8, w, 8);
    g.endFill();
    g.beginFill(mix(pal::WOOD, pal::CHAR_BLACK, look.burn));
    polygon(g, {{e.minX + 4, e.maxY - 8},
                {e.minX + 12, e.maxY - 8},
                {e.maxX - 4, e.minY + 8},
                {e.maxX - 12, e.minY + 8}});
    g.endFill();
    for (double x : {e.minX + 5, e.maxX - 5})
        for (double y : {e.minY + 4, e.maxY - 4})
            flatCircle(g, x, y, 1.6, pal::METAL_DARK, 1, false);
}

int plankCount(const WoodShape& s) {
    const Extent e = extentOf(s.outline);
    return std::max(1, int(std::round((e.maxY - e.minY) / s.plank)));
}

void drawWhole(Graphics& g, const WoodShape& s, const Look& look) {
    const Extent e = extentOf(s.outline);
    halo(g, s, look.glow);
    const int count = plankCount(s);
    const double ph = (e.maxY - e.minY) / count;
    for (int i = 0; i < count; ++i) {
        const Poly p = clipBand(s.outline, e.minY + i * ph, e.minY + (i + 1) * ph);
        if (p.size() >= 3) drawPlank(g, p, i, look, 1);
    }
    soot(g, s.outline, look);
    if (s.crate) drawCrate(g, e, look);
    seams(g, s.outline, count, look);
    embers(g, s.outline, look, 1);
    outline(g);
    edge(g, s);
    g.lineStyle();
    // A light sheen on unburnt paint.
    if (look.burn < 0.5)
        gloss(g, e.minX + 6, e.minY + 2, (e.maxX - e.minX) * 0.45, 6, 0.35 * (1 - look.burn * 2));
    flames(g, s, look, look.flames);
}

// The collapse: the planks break into chunks that crumble outwards from the middle, shrinking and
// greying into ash as their glow dies, under a puff of smoke; flecks of ash fly out all round.
void drawCollapse(Graphics& g, const WoodShape& s, const Look& look) {
    const double t = look.collapse;
    if (t >= 1) return;
    const Extent e = extentOf(s.outline);
    const Pt centre = centreOf(s.outline);
    const double fade = 1 - ease((t - 0.45) / 0.55);
    // Smoke: one soft round puff, growing.
    const double r = 20 + 0.55 * std::max(e.maxX - e.minX, e.maxY - e.minY) * ease(t);
    noLine(g);
    const double puff = std::min(1.0, t * 4) * fade;
    fillRadial(g, centre.x, centre.y, r, {pal::SMOKE, pal::SMOKE, pal::SMOKE}, {0.3 * puff, 0.18 * puff, 0},
               {0, 150, 255});
    g.drawCircle(centre.x, centre.y, r);
    g.endFill();
    const int count = plankCount(s);
    const double ph = (e.maxY - e.minY) / count;
    const double w = e.maxX - e.minX;
    const int pieces = std::max(1, int(std::round(w / 40)));
    // From the charred wood of the burning block to pale ash.
    const std::uint32_t ash =
        mix(mix(pal::WOOD, pal::CHAR_BLACK, look.burn), lighter(pal::SMOKE, 0.25), ease(t));
    std::vector<Poly> chunks;
    int k = 0;
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < pieces; ++j, ++k) {
            const double x0 = e.minX + w * j / pieces, x1 = e.minX + w * (j + 1) / pieces;
            Poly p = clipConvex(clipBand(s.outline, e.minY + i * ph, e.minY + (i + 1) * ph),
                                box((x0 + x1) / 2, (e.minY + e.maxY) / 2, x1 - x0, e.maxY - e.minY + 2));
            if (p.size() < 3) continue;
            const Pt c = centreOf(p);
            double dx = c.x - centre.x, dy = c.y - centre.y;
            const double d = std::hypot(dx, dy);
            if (d < 1) {
                dx = std::cos(hash(k, 51) * 2 * PI);
                dy = std::sin(hash(k, 51) * 2 * PI);
            } else {
                dx /= d;
                dy /= d;
            }
            const double spread = 16 * ease(t), shrink = 1 - 0.65 * ease(t);
            const double turn = (hash(k, 52) - 0.5) * 0.8 * t;
            Poly q;
            for (const Pt& pt : p) {
                const double px = (pt.x - c.x) * shrink, py = (pt.y - c.y) * shrink;
                q.push_back({c.x + dx * spread + px * std::cos(turn) - py * std::sin(turn),
                             c.y + dy * spread + px * std::sin(turn) + py * std::cos(turn)});
            }
            chunks.push_back(q);
        }
    // Each chunk is its own fill (the chunks may touch), then their glowing edges in one stroke.
    // The chunks round off as they crumble.
    const double round = 1 + 5 * ease(t);
    for (const Poly& q : chunks) {
        line(g, 1.2, pal::OUTLINE, 0.8 * fade);
        g.beginFill(ash, fade);
        roundedPolygon(g, q, round);
        g.endFill();
    }
    const double glow = 1 - ease(t * 1.6);
    if (glow > 0.01) {
        line(g, 1.4, pal::EMBER, glow * fade);
        for (const Poly& q : chunks)
            roundedPolygon(g, q, round);
    }
    noLine(g);
    // Flecks of ash and sparks flying out all round.
    g.beginFill(lighter(pal::SMOKE, 0.3), std::min(1.0, t * 5) * fade);
    for (int i = 0; i < 16; ++i) {
        const double a = 2 * PI * (i + hash(i, 61)) / 16;
        const double dist = 0.5 * (w * std::abs(std::cos(a)) + (e.maxY - e.minY) * std::abs(std::sin(a))) +
                            22 * ease(t) * (0.6 + 0.4 * hash(i, 62));
        g.drawCircle(centre.x + dist * std::cos(a), centre.y + dist * std::sin(a), 1.2 + 1.2 * hash(i, 63));
    }
    g.endFill();
    flames(g, s, look, look.flames);
}

void drawWood(Graphics& g, const WoodShape& s, const Look& look) {
    if (look.collapse > 0)
        drawCollapse(g, s, look);
    else
        drawWhole(g, s, look);
}

Look stateLook(int state, int f) {
    Look l;
    l.frame = f;
    switch (state) {
    case 1: { // ignite: flames take hold all round as the paint darkens
        const double t = double(f - 1) / (IGNITE_FRAMES - 1);
        l.burn = BURNT * ease(t);
        l.glow = ease(t);
        l.flames = 0.25 + 0.75 * ease(t);
        break;
    }
    case 2: // burn: a seamless loop
        l.burn = BURNT;
        l.glow = 1;
        l.flames = 1;
        break;
    case 3: { // collapse: from burning to ash, the last frame empty
        const double t = double(f - 1) / (COLLAPSE_FRAMES - 1);
        l.burn = BURNT + (1 - BURNT) * ease(t);
        l.glow = 1 - ease(t);
        l.flames = 1 - ease(t * 2.5);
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
