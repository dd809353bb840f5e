// Plastic planks (translucent coloured bars the player drags) and the rubber wheel.
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/objects/Brush.h"
#include "art/objects/ObjectGroups.h"

#include <cmath>

namespace art::objects {

using namespace brush;
namespace pal = palette;

namespace {

// A translucent bar: see-through body, a darker rim, a glossy top edge and small screw holes at
// both ends, so that it reads as moulded plastic rather than painted wood.
void plank(Graphics& g, double w, double h, std::uint32_t color) {
    const double r = 9;
    outline(g, 0.9);
    fillVertical(g, -w / 2, -h / 2, w, h, {lighter(color, 0.35), color, darker(color, 0.2)},
                 {0.78, 0.7, 0.82}, {0, 120, 255});
    g.drawRoundRect(-w / 2, -h / 2, w, h, r * 2);
    g.endFill();
    // Moulded inner rim.
    line(g, 1.5, lighter(color, 0.55), 0.7);
    g.beginFill(color, 0.25);
    g.drawRoundRect(-w / 2 + 4, -h / 2 + 4, w - 8, h - 8, r * 1.2);
    g.endFill();
    // Bright edge along the top and a soft highlight.
    noLine(g);
    fillVertical(g, -w / 2 + 5, -h / 2 + 2, w - 10, h * 0.32, {pal::HIGHLIGHT, pal::HIGHLIGHT}, {0.7, 0.1});
    g.drawRoundRect(-w / 2 + 5, -h / 2 + 2, w - 10, h * 0.32, h * 0.3);
    g.endFill();
    // Ribs every 30 px show the length at a glance.
    const int ribs = int(w / 30);
    for (int i = 1; i < ribs; ++i) {
        const double x = -w / 2 + w * i / ribs;
        line(g, 1.2, darker(color, 0.3), 0.35);
        g.moveTo(x, -h / 2 + 8);
        g.lineTo(x, h / 2 - 6);
    }
    for (int s : {-1, 1}) {
        outline(g, 0.6, 1);
        g.beginFill(darker(color, 0.35), 0.6);
        g.drawCircle(s * (w / 2 - 9), 1, 2.6);
        g.endFill();
    }
}

void wheel(Graphics& g, double r) {
    // Tyre with treads.
    outline(g);
    fillRadial(g, -r * 0.25, -r * 0.3, r * 1.4,
               {lighter(pal::RUBBER, 0.25), pal::RUBBER, darker(pal::RUBBER, 0.3)}, {}, {0, 160, 255});
    g.drawCircle(0, 0, r);
    g.endFill();
    for (int i = 0; i < 16; ++i) {
        const double a = i * PI / 8;
        line(g, 2.4, darker(pal::RUBBER, 0.5), 0.9);
        g.moveTo(std::cos(a) * (r - 1.5), std::sin(a) * (r - 1.5));
        g.lineTo(std::cos(a) * (r - 6), std::sin(a) * (r - 6));
    }
    // Rim and hub.
    outline(g, 1, 1.6);
    fillRadial(g, -6, -7, r, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK}, {}, {0, 120, 255});
    g.drawCircle(0, 0, r - 10);
    g.endFill();
    outline(g, 0.9, 1.2);
    g.beginFill(pal::PLASTIC_RED);
    g.drawCircle(0, 0, r - 17);
    g.endFill();
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * PI / 5 - PI / 2;
        flatCircle(g, std::cos(a) * (r - 23), std::sin(a) * (r - 23), 3, darker(pal::PLASTIC_RED, 0.45), 1,
                   false);
    }
    rivet(g, 0, 0, 5);
    gloss(g, -r * 0.55, -r * 0.8, r * 0.8, r * 0.35, 0.35);
}

SymbolDefinition plastic(std::string name, double w, std::uint32_t color) {
    return kit::sized(kit::still(std::move(name), [w, color](Graphics& g) { plank(g, w, 30, color); }), w,
                      30);
}

} // namespace

std::vector<SymbolDefinition> plasticSymbols() {
    return {
        plastic("Plastic60Sprite", 60, pal::PLASTIC_RED),
        plastic("Plastic90Sprite", 90, pal::PLASTIC_YELLOW),
        plastic("Plastic110Sprite", 110, pal::PLASTIC_GREEN),
        plastic("Plastic180Sprite", 180, pal::PLASTIC_BLUE),
        plastic("Plastic240Sprite", 240, pal::PLASTIC_RED),
        kit::sized(kit::still("WheelSprite", [](Graphics& g) { wheel(g, 38); }), 76, 76),
    };
}

} // namespace art::objects
