// Metal blocks (riveted steel plates, girders, crates, a disc and two wedges) and the dynamite box.
// Every picture is drawn around the registration point exactly over the block's physics shape, the
// outline centred on the shape's edge.
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/objects/Brush.h"
#include "art/objects/ObjectGroups.h"

#include <cmath>

namespace art::objects {

using namespace brush;
namespace pal = palette;

namespace {

struct Box2 {
    double minX, minY, maxX, maxY;
};

Box2 extent(const Poly& p) {
    Box2 b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Pt& q : p) {
        b.minX = std::min(b.minX, q.x);
        b.maxX = std::max(b.maxX, q.x);
        b.minY = std::min(b.minY, q.y);
        b.maxY = std::max(b.maxY, q.y);
    }
    return b;
}

// The steel body: light from the top left, dark towards the bottom right.
void steelBody(Graphics& g, const Poly& shape, double radius) {
    const Box2 b = extent(shape);
    outline(g);
    fillLinear(g, b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY, PI / 3,
               {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK}, {}, {0, 140, 255});
    roundedPolygon(g, shape, radius);
    g.endFill();
}

// A recessed panel: the light falls the other way inside it, with a bright lower rim.
void recess(Graphics& g, const Poly& shape, double radius) {
    const Box2 b = extent(shape);
    line(g, 1.4, pal::METAL_DARK, 0.95);
    fillLinear(g, b.minX, b.minY, b.maxX - b.minX, b.maxY - b.minY, PI / 3,
               {darker(pal::METAL, 0.12), pal::METAL, lighter(pal::METAL, 0.25)}, {}, {0, 120, 255});
    roundedPolygon(g, shape, radius);
    g.endFill();
}

// A brushed-steel sheen across the top of a shape's box.
void sheen(Graphics& g, const Box2& b) {
    const double w = b.maxX - b.minX, h = b.maxY - b.minY;
    gloss(g, b.minX + w * 0.08, b.minY + 2.5, w * 0.55, std::min(10.0, h * 0.3), 0.5);
}

void rivetsAt(Graphics& g, const Poly& pts, double r = 2.8) {
    for (const Pt& p : pts)
        rivet(g, p.x, p.y, r);
}

// A riveted plate box: body, recessed panel, rivets in the corners and along long sides.
void plateBox(Graphics& g, double w, double h) {
    const Poly body = box(0, 0, w, h);
    steelBody(g, body, 6);
    recess(g, inset(body, 9), 4);
    Poly rivets;
    const double rx = w / 2 - 5, ry = h / 2 - 5;
    rivets.insert(rivets.end(), {{-rx, -ry}, {rx, -ry}, {rx, ry}, {-rx, ry}});
    const int along = int(w / 45);
    for (int i = 1; i < along + 1 && along > 0; ++i) {
        const double x = -rx + 2 * rx * i / (along + 1);
        rivets.push_back({x, -ry});
        rivets.push_back({x, ry});
    }
    rivetsAt(g, rivets);
    sheen(g, extent(body));
}

// A steel crate: a frame with corner brackets and an X brace in each panel.
void crate(Graphics& g, double w, double h, int panels) {
    const Poly body = box(0, 0, w, h);
    steelBody(g, body, 4);
    const double frame = 8;
    const double pw = (w - 2 * frame - (panels - 1) * 6) / panels, ph = h - 2 * frame;
    for (int i = 0; i < panels; ++i) {
        const double x0 = -w / 2 + frame + i * (pw + 6);
        const double y0 = -h / 2 + frame;
        recess(g, box(x0 + pw / 2, y0 + ph / 2, pw, ph), 2);
        // The brace: two straps corner to corner, the second over the first.
        auto strap = [&](double ax, double ay, double bx, double by) {
            const double len = std::hypot(bx - ax, by - ay);
            const double nx = -(by - ay) / len * 3.2, ny = (bx - ax) / len * 3.2;
            outline(g, 0.9, 1.4);
            fillLinear(g, x0, y0, pw, ph, PI / 3, {pal::METAL_LIGHT, pal::METAL});
            polygon(g, {{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}});
            g.endFill();
        };
        strap(x0 + 2, y0 + 2, x0 + pw - 2, y0 + ph - 2);
        strap(x0 + pw - 2, y0 + 2, x0 + 2, y0 + ph - 2);
        rivet(g, x0 + pw / 2, y0 + ph / 2, 2.6);
    }
    // Corner brackets.
    const double bx = w / 2, by = h / 2, s = 12;
    for (int sx : {-1, 1})
        for (int sy : {-1, 1}) {
            outline(g, 1, 1.4);
            g.beginFill(lighter(pal::METAL_DARK, 0.15));
            polygon(g, {{sx * bx, sy * by}, {sx * (bx - s), sy * by}, {sx * bx, sy * (by - s)}});
            g.endFill();
            rivet(g, sx * (bx - 3.6), sy * (by - 3.6), 2);
        }
    sheen(g, extent(body));
}

// A girder: flanges top and bottom, a darker web with a row of rivets.
void girder(Graphics& g, double w, double h) {
    const Poly body = box(0, 0, w, h);
    steelBody(g, body, 4);
    const double web = h * 0.42;
    line(g, 1.2, pal::METAL_DARK, 0.9);
    fillVertical(g, -w / 2 + 5, -web / 2, w - 10, web,
                 {pal::METAL_DARK, pal::METAL, lighter(pal::METAL, 0.2)});
    g.drawRoundRect(-w / 2 + 5, -web / 2, w - 10, web, 4);
    g.endFill();
    const int n = std::max(2, int(std::round(w / 28)));
    for (int i = 0; i < n; ++i)
        rivet(g, -w / 2 + 11 + (w - 22) * i / (n - 1), 0, 2.6);
    sheen(g, extent(body));
}

void disc(Graphics& g, double r) {
    outline(g);
    fillRadial(g, -r * 0.3, -r * 0.35, r * 1.5, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK}, {},
               {0, 130, 255});
    g.drawCircle(0, 0, r);
    g.endFill();
    // A recessed face inside the rim.
    line(g, 1.4, pal::METAL_DARK, 0.95);
    fillRadial(g, r * 0.25, r * 0.3, r * 1.1,
               {lighter(pal::METAL, 0.2), pal::METAL, darker(pal::METAL, 0.15)}, {}, {0, 150, 255});
    g.drawCircle(0, 0, r - 8);
    g.endFill();
    for (int i = 0; i < 8; ++i) {
        const double a = i * PI / 4 + PI / 8;
        rivet(g, std::cos(a) * (r - 4), std::sin(a) * (r - 4), 2.3);
    }
    // Spokes and hub.
    for (int i = 0; i < 3; ++i) {
        const double a = i * 2 * PI / 3 - PI / 2;
        const double ca = std::cos(a), sa = std::sin(a);
        outline(g, 0.9, 1.4);
        g.beginFill(pal::METAL_LIGHT);
        polygon(g, {{-sa * 3.5, ca * 3.5},
                    {ca * (r - 10) - sa * 3, sa * (r - 10) + ca * 3},
                    {ca * (r - 10) + sa * 3, sa * (r - 10) - ca * 3},
                    {sa * 3.5, -ca * 3.5}});
        g.endFill();
    }
    outline(g);
    fillRadial(g, -2, -2, 10, {pal::RIVET, pal::METAL, pal::METAL_DARK});
    g.drawCircle(0, 0, 8);
    g.endFill();
    flatCircle(g, 0, 0, 2.5, pal::METAL_DARK, 1, false);
    gloss(g, -r * 0.6, -r * 0.85, r * 0.9, r * 0.45, 0.45);
}

void wedge(Graphics& g, const Poly& tri) {
    steelBody(g, tri, 1.5); // sharp corners reach the physics vertices
    const Poly inner = inset(tri, 8);
    recess(g, inner, 3);
    rivetsAt(g, inset(tri, 5.5), 2.6);
    gloss(g, extent(tri).minX + 6, extent(tri).maxY - 14, 30, 7, 0.35);
}

// The dynamite box: three red sticks strapped together under a warning label.
void dynamite(Graphics& g) {
    const double w = 50, h = 63.7, sw = w / 3;
    for (int i = 0; i < 3; ++i) {
        const double x = -w / 2 + i * sw;
        outline(g);
        fillLinear(g, x, -h / 2, sw, h, 0,
                   {darker(pal::DYNAMITE_RED, 0.25), lighter(pal::DYNAMITE_RED, 0.3), pal::DYNAMITE_RED,
                    darker(pal::DYNAMITE_RED, 0.35)},
                   {}, {0, 90, 170, 255});
        g.drawRoundRect(x, -h / 2, sw, h, 8, 6);
        g.endFill();
        // The paper ends of the stick.
        outline(g, 0.8, 1.2);
        g.beginFill(lighter(pal::DYNAMITE_RED, 0.55));
        g.drawEllipse(x + 2, -h / 2 + 1.5, sw - 4, 5);
        g.endFill();
        flatCircle(g, x + sw / 2, -h / 2 + 4, 1.4, pal::CHAR_BLACK, 1, false);
        gloss(g, x + 3, -h / 2 + 8, 4, h - 16, 0.4);
    }
    // Straps.
    for (double y : {-18.0, 18.0}) {
        outline(g, 1, 1.6);
        fillVertical(g, -w / 2, y - 3.5, w, 7, {pal::WOOD_LIGHT, pal::WOOD, pal::WOOD_DARK});
        g.drawRect(-w / 2, y - 3.5, w, 7);
        g.endFill();
    }
    // Warning label: a yellow diamond with a black flame.
    outline(g, 1, 1.6);
    g.beginFill(pal::PLASTIC_YELLOW);
    polygon(g, {{0, -11}, {11, 0}, {0, 11}, {-11, 0}});
    g.endFill();
    noLine(g);
    g.beginFill(pal::INK);
    g.moveTo(0, -6.5);
    g.cubicCurveTo(4.5, -2, 4.5, 5.5, 0, 5.5);
    g.cubicCurveTo(-4.5, 5.5, -4.5, 0, -1, -2);
    g.cubicCurveTo(-0.5, 0, 0.5, 1, 1, 0);
    g.cubicCurveTo(1.5, -2, 0.5, -4.5, 0, -6.5);
    g.endFill();
}

// The pinned steel plank: the level sizes it to the plank's box, so its whole picture, outline
// included, is exactly 100 x 20.
void plank(Graphics& g) {
    const double w = 100, h = 20;
    steelBody(g, box(0, 0, w - 2, h - 2), 4);
    edgeRing(g, -w / 2, -h / 2, w, h, 5);
    line(g, 1.2, pal::METAL_DARK, 0.8);
    g.moveTo(-w / 2 + 12, 0);
    g.lineTo(w / 2 - 12, 0);
    for (int s : {-1, 1})
        rivet(g, s * (w / 2 - 6), 0, 2.6);
    rivet(g, 0, 0, 3.2);
    gloss(g, -w / 2 + 6, -h / 2 + 2, w * 0.6, 5, 0.45);
}

// A block picture, with the size of its physics shape for the contract.
SymbolDefinition block(std::string name, double w, double h, kit::StillFn draw) {
    return kit::sized(kit::still(std::move(name), std::move(draw)), w, h);
}

} // namespace

std::vector<SymbolDefinition> metalSymbols() {
    const Poly tri1{{-40.95, -42.6}, {43.2, 40.4}, {-40.95, 40.4}};
    const Poly tri2{{-41.95, 41.35}, {0, -41.7}, {41.95, 41.35}};
    return {
        block("MetalBox2Sprite", 119, 58, [](Graphics& g) { plateBox(g, 119, 58); }),
        block("MetalBox1Sprite", 58, 58, [](Graphics& g) { plateBox(g, 58, 58); }),
        block("MetalCircleSprite", 76, 76, [](Graphics& g) { disc(g, 38); }),
        block("MetalTriangleSprite", 43.2 + 40.95, 42.6 + 40.4, [tri1](Graphics& g) { wedge(g, tri1); }),
        block("MetalTriangle2Sprite", 2 * 41.95, 41.7 + 41.35, [tri2](Graphics& g) { wedge(g, tri2); }),
        block("MetalBlockSprite", 119.5, 31.3, [](Graphics& g) { girder(g, 119.5, 31.3); }),
        block("MetalWideBlockSprite", 239, 31.3, [](Graphics& g) { girder(g, 239, 31.3); }),
        block("MetalBox", 59, 59, [](Graphics& g) { crate(g, 59, 59, 1); }),
        block("MetalBoxLarge", 119, 59, [](Graphics& g) { crate(g, 119, 59, 2); }),
        block("FireBlock1", 50, 63.7, [](Graphics& g) { dynamite(g); }),
        kit::sized(kit::still("RectSprite", plank), 100, 20), // its own outline is inside its box
    };
}

} // namespace art::objects
