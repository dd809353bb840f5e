// The fan (housing, two blade poses, the editor's field marker, its hit area), the wind tiles with
// their masks, and the two magnets with their pulsing fields and hit area.
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/objects/Brush.h"
#include "art/objects/ObjectGroups.h"

#include <cmath>

namespace art::objects {

using namespace brush;
namespace pal = palette;

namespace {

// ---- The fan ----------------------------------------------------------------------------------
// It blows towards -y. The housing is the physics polygon of its base; the rotor spins above it.

const Poly FAN_BASE{{-48, 5.3}, {-43, -12.7}, {-34, -21.7}, {34, -21.7}, {43, -12.7}, {48, 5.3}};
constexpr double ROTOR_Y = -27;

void fanHousing(Graphics& g) {
    outline(g);
    fillVertical(g, -48, -21.7, 96, 27, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK}, {}, {0, 120, 255});
    roundedPolygon(g, FAN_BASE, 5);
    g.endFill();
    // The orange band marks what the player can switch.
    outline(g, 1, 1.4);
    fillVertical(g, -44, -9, 88, 7, {lighter(pal::UI_ACCENT, 0.25), darker(pal::UI_ACCENT, 0.15)});
    polygon(g, {{-44.2, -8.5}, {44.2, -8.5}, {45.8, -2.5}, {-45.8, -2.5}});
    g.endFill();
    // Vents.
    line(g, 2, pal::METAL_DARK, 0.9);
    for (int i = -3; i <= 3; ++i) {
        g.moveTo(i * 10 - 3, -17.5);
        g.lineTo(i * 10 + 3, -17.5);
    }
    for (int s : {-1, 1})
        rivet(g, s * 38, 0.5, 2.3);
    // The motor dome and shaft under the rotor.
    outline(g);
    fillVertical(g, -11, ROTOR_Y + 1, 22, 9, {pal::METAL_LIGHT, pal::METAL_DARK});
    g.drawRoundRect(-11, ROTOR_Y + 1, 22, 9, 8);
    g.endFill();
    gloss(g, -40, -20, 44, 6, 0.45);
}

// Two poses of the blades: spread wide, and turned edge on.
void fanBlades(Graphics& g, int pose) {
    // A faint disc of motion behind the blades.
    noLine(g);
    g.beginFill(pal::WIND, 0.35);
    g.drawEllipse(-44, ROTOR_Y - 5, 88, 10);
    g.endFill();
    const double reach = pose == 1 ? 43 : 17;
    const double thick = pose == 1 ? 3.2 : 5;
    for (int s : {-1, 1}) {
        outline(g, 1, 1.6);
        fillVertical(g, 0, ROTOR_Y - thick, 1, thick * 2, {pal::UI_ACCENT, darker(pal::UI_ACCENT, 0.3)});
        g.moveTo(0, ROTOR_Y - thick * 0.6);
        g.cubicCurveTo(s * reach * 0.5, ROTOR_Y - thick * 1.4, s * reach, ROTOR_Y - thick, s * reach,
                       ROTOR_Y);
        g.cubicCurveTo(s * reach, ROTOR_Y + thick, s * reach * 0.5, ROTOR_Y + thick * 1.2, 0,
                       ROTOR_Y + thick * 0.6);
        g.endFill();
    }
    outline(g);
    fillRadial(g, -1.5, ROTOR_Y - 1.5, 6, {pal::RIVET, pal::METAL, pal::METAL_DARK});
    g.drawCircle(0, ROTOR_Y, 4.5);
    g.endFill();
}

// The editor's marker of the wind's reach: 80 wide, from the fan up 100 px; the editor stretches
// its height to the reach, so it has no outline to grow with it.
void fieldMarker(Graphics& g) {
    noLine(g);
    fillVertical(g, -40, -100, 80, 100, {pal::WIND, pal::WIND}, {0.05, 0.3});
    g.drawRect(-40, -100, 80, 100);
    g.endFill();
    g.beginFill(pal::WIND, 0.45);
    for (int k = 0; k < 4; ++k) {
        const double y = -18 - k * 22;
        polygon(g, {{-14, y + 6}, {0, y - 4}, {14, y + 6}, {14, y + 10}, {0, y}, {-14, y + 10}});
    }
    g.endFill();
}

// ---- Wind ---------------------------------------------------------------------------------------
// A tile reaches from its point (y = 0, the far end) 150 px back towards the fan (y = 150). The
// streaks repeat every 150 px and every WIND_FRAMES frames, so tiles laid end to end and played in
// a loop show one unbroken, moving wind.

constexpr int WIND_FRAMES = 15;
constexpr double TILE = 150;

// Each streak is a light ribbon edged in a dark tone, so that the wind reads on light skies as well
// as on dark walls.
void windStreaks(Graphics& g, int f) {
    const double travel = TILE * phase(f, WIND_FRAMES);
    noLine(g);
    for (int edge = 1; edge >= 0; --edge) {
        for (int i = 0; i < 6; ++i) {
            const double x0 = -31.5 + 12.6 * i;
            const double len = 48 + 26 * hash(i, 4);
            const double start = std::fmod(TILE * hash(i, 8) - travel + 2 * TILE, TILE);
            const double width = 2.2 + 1.6 * hash(i, 6) + 1.1 * edge;
            // A tapered ribbon that sways a little; it wraps around the tile's ends.
            Poly left, right;
            for (int k = 0; k <= 16; ++k) {
                const double s = k / 16.0;
                const double y = start + s * len;
                const double x = x0 + 2.5 * std::sin(2 * PI * (y / TILE) * 2 + i);
                const double w = width * std::sin(PI * s);
                left.push_back({x - w, y});
                right.push_back({x + w, y});
            }
            Poly ribbon = left;
            for (auto it = right.rbegin(); it != right.rend(); ++it)
                ribbon.push_back(*it);
            for (double shift : {0.0, -TILE}) {
                Poly moved;
                for (const Pt& p : ribbon)
                    moved.push_back({p.x, p.y + shift});
                const Poly piece = clipBand(moved, 0, TILE);
                if (piece.size() < 3) continue;
                if (edge)
                    g.beginFill(mix(pal::STEEL_TEAL, pal::OUTLINE, 0.4), 0.45);
                else
                    g.beginFill(pal::WIND, 0.8);
                polygon(g, piece);
                g.endFill();
            }
        }
    }
}

// The soft mask of the wind's end: opaque where the field ends (y = 0), clear 150 px beyond it.
void windFade(Graphics& g) {
    noLine(g);
    fillVertical(g, -50, -TILE, 100, TILE, {pal::HIGHLIGHT, pal::HIGHLIGHT, pal::HIGHLIGHT}, {0, 0.35, 1},
                 {0, 150, 255});
    g.drawRect(-50, -TILE, 100, TILE);
    g.endFill();
}

// The hard mask of the last tile: the fan sets its top and height, so it is a plain box from y = 0.
void windCut(Graphics& g) {
    noLine(g);
    g.beginFill(pal::HIGHLIGHT);
    g.drawRect(-50, 0, 100, 100);
    g.endFill();
}

// ---- Magnets ------------------------------------------------------------------------------------
// A horseshoe whose outline is the base's physics polygon; the poles point down at the field.

const Poly MAGNET{{-18, 39.5}, {-25, 33.5}, {-28, 20.5}, {-23, 3.5}, {-10, -7.5}, {0, -8.5},
                  {10, -7.5},  {23, 3.5},   {28, 20.5},  {25, 33.5}, {18, 39.5}};

void magnetBase(Graphics& g, std::uint32_t color) {
    outline(g);
    fillLinear(g, -28, -8.5, 56, 48, PI / 3, {lighter(color, 0.4), color, darker(color, 0.35)}, {},
               {0, 110, 255});
    roundedPolygon(g, MAGNET, 5);
    // The gap between the legs, cut out of the same fill.
    g.moveTo(-8, 39.5);
    g.lineTo(-8, 20);
    g.cubicCurveTo(-8, 12, 8, 12, 8, 20);
    g.lineTo(8, 39.5);
    g.lineTo(-8, 39.5);
    g.endFill();
    // Steel pole tips.
    for (int s : {-1, 1}) {
        outline(g, 1, 1.6);
        fillVertical(g, -27, 29, 54, 11, {pal::RIVET, pal::METAL_LIGHT, pal::METAL});
        polygon(g, {{s * 8.0, 29}, {s * 26.8, 29}, {s * 25.0, 33.5}, {s * 18.0, 39.5}, {s * 8.0, 39.5}});
        g.endFill();
    }
    gloss(g, -17, -4, 22, 9, 0.5);
    line(g, 2.5, pal::HIGHLIGHT, 0.35);
    g.moveTo(-22, 22);
    g.curveTo(-22, 6, -10, -1);
}

// Arcs round the magnet's pull point (0, 27) filling the fan below it; they run inwards for the
// red magnet (pull) and outwards for the blue one (push). A seamless loop.
constexpr int FIELD_FRAMES = 12;
const Pt PULL{0, 27};

void magnetField(Graphics& g, int f, std::uint32_t color, bool inwards) {
    noLine(g);
    fillRadial(g, PULL.x, PULL.y, 100, {color, color}, {0.18, 0.02});
    polygon(g, {{-96, 28},
                {-87, 73},
                {-64.5, 104.5},
                {-36, 121},
                {0, 127},
                {36, 121},
                {64.5, 104.5},
                {87, 73},
                {96, 28},
                {0, 27}});
    g.endFill();
    const double p = phase(f, FIELD_FRAMES);
    for (int k = 0; k < 4; ++k) {
        double t = std::fmod(k / 4.0 + (inwards ? 1 - p : p), 1.0);
        const double r = 14 + 84 * t;
        const double a = std::sin(PI * t);
        g.lineStyle(3.5, lighter(color, 0.45), 0.7 * a);
        arc(g, PULL.x, PULL.y, r, 0.12, PI - 0.12);
        g.lineStyle(1.4, pal::HIGHLIGHT, 0.5 * a);
        arc(g, PULL.x, PULL.y, r, 0.2, PI - 0.2);
    }
}

SymbolDefinition hitArea(std::string name, const Poly& shape) {
    return kit::still(std::move(name), [shape](Graphics& g) {
        noLine(g);
        g.beginFill(pal::HIGHLIGHT, 0); // seen by the pointer only
        polygon(g, shape);
        g.endFill();
    });
}

} // namespace

std::vector<SymbolDefinition> fieldSymbols() {
    std::vector<SymbolDefinition> out;
    // The fan: `field` (the editor's reach marker, left out of the game's picture) and `trans`,
    // which holds the housing and the blade clip `base`.
    out.push_back(kit::animation("PropellerSprite.blades", 2, fanBlades));
    out.push_back(kit::clip("PropellerSprite.trans", 1,
                            {kit::vector(fanHousing), kit::instance("PropellerSprite.blades", "base")}));
    out.push_back(kit::still("PropellerSprite.field", fieldMarker));
    out.push_back(kit::requiring(kit::clip("PropellerSprite", 1,
                                           {kit::instance("PropellerSprite.field", "field"),
                                            kit::instance("PropellerSprite.trans", "trans")}),
                                 {"field", "trans", "trans.base"}));
    out.push_back(hitArea("PropellerTouchSprite",
                          {{-48, 5.3}, {-48, -20}, {-45, -32}, {45, -32}, {48, -20}, {48, 5.3}}));

    out.push_back(kit::animation("WindTile.wind", WIND_FRAMES, windStreaks));
    out.push_back(kit::holder("WindTile", "WindTile.wind"));
    out.push_back(kit::still("PropellerMaskAlpha", windFade));
    out.push_back(kit::still("PropellerMaskSprite", windCut));

    for (bool red : {true, false}) {
        const std::uint32_t color = red ? pal::MAGNET_RED : pal::MAGNET_BLUE;
        const std::string name = red ? "MagnetRed" : "MagnetBlue";
        out.push_back(kit::still(name + "Base", [color](Graphics& g) { magnetBase(g, color); }));
        out.push_back(kit::animation(name + "Field.pulse", FIELD_FRAMES,
                                     [color, red](Graphics& g, int f) { magnetField(g, f, color, red); }));
        out.push_back(kit::holder(name + "Field", name + "Field.pulse"));
    }
    out.push_back(hitArea("MagnetTouchSprite", MAGNET));
    return out;
}

} // namespace art::objects
