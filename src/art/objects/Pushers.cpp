// The pusher (a plate on a spring that shoots up and back) and the bouncy pad.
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

// ---- The pusher ---------------------------------------------------------------------------------
// Base box 80 x 15 (y -7..8), plate on top (y -23..-7) at rest. The push follows the plate's own
// travel: out 71.5 px in five steps and back in five.

constexpr double PUSH_OUT[] = {0, 16.7, 33.3, 50, 66.7, 71.5, 54.8, 38.1, 21.4, 4.8, 0};
constexpr int PUSH_FRAMES = sizeof(PUSH_OUT) / sizeof(PUSH_OUT[0]);
constexpr int ARROW_FRAMES = 12;

void pusherPlate(Graphics& g, int f) {
    const double d = PUSH_OUT[std::clamp(f, 1, PUSH_FRAMES) - 1];
    // The spring between the base and the plate, a zig-zag of steel.
    if (d > 1) {
        const double y0 = -7, y1 = -7 - d;
        const int turns = 6;
        Poly zig;
        for (int i = 0; i <= turns * 2; ++i)
            zig.push_back(
                {(i % 2 ? 1 : -1) * (i == 0 || i == turns * 2 ? 0 : 16.0), y0 + (y1 - y0) * i / (turns * 2)});
        line(g, 5, pal::OUTLINE);
        polyline(g, zig);
        line(g, 2.6, pal::METAL_LIGHT);
        polyline(g, zig);
        noLine(g);
    }
    const double top = -23 - d;
    outline(g);
    fillVertical(g, -40, top, 80, 16,
                 {lighter(pal::UI_ACCENT, 0.3), pal::UI_ACCENT, darker(pal::UI_ACCENT, 0.3)}, {},
                 {0, 110, 255});
    g.drawRoundRect(-40, top, 80, 16, 10, 8);
    g.endFill();
    line(g, 1.2, darker(pal::UI_ACCENT, 0.4), 0.7);
    g.moveTo(-34, top + 11);
    g.lineTo(34, top + 11);
    gloss(g, -34, top + 1.5, 50, 5, 0.6);
    for (int s : {-1, 1})
        rivet(g, s * 33, top + 6, 2.2);
}

void pusherBase(Graphics& g) {
    outline(g);
    fillVertical(g, -40, -7, 80, 15, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK});
    g.drawRoundRect(-40, -7, 80, 15, 8, 6);
    g.endFill();
    for (int s : {-1, 1})
        rivet(g, s * 34, 0.5, 2.3);
    // The window in which the arrows light up.
    outline(g, 1, 1.4);
    g.beginFill(pal::INK);
    g.drawRoundRect(-20, -4.5, 40, 10, 6);
    g.endFill();
}

// Three chevrons light one after another, pointing where the plate will go.
void pusherArrows(Graphics& g, int f) {
    const double p = phase(f, ARROW_FRAMES);
    for (int k = 0; k < 3; ++k) {
        const double x = -12 + k * 12;
        double lit = std::fmod(p * 3 - k + 3, 3.0);
        lit = lit < 1 ? std::sin(PI * lit) : 0;
        noLine(g);
        g.beginFill(mix(darker(pal::UI_ACCENT, 0.5), pal::FIRE_YELLOW, lit));
        polygon(g, {{x - 4.5, 3}, {x, -2}, {x + 4.5, 3}, {x + 2.5, 3}, {x, 0.4}, {x - 2.5, 3}});
        g.endFill();
    }
}

// ---- The bouncy pad -----------------------------------------------------------------------------
// Base box 80 x 14 (y -7..7), rubber cushion 70 x 17 on top (y -23.5..-6.5). A hit squashes the
// cushion, it springs back past its rest and settles; first and last frames are the rest.

constexpr int BOUNCE_FRAMES = 14;

void pad(Graphics& g, int f) {
    const double t = double(f - 1) / (BOUNCE_FRAMES - 1);
    const double squash = 7 * std::sin(3 * PI * t) * std::pow(1 - t, 1.4); // + down, - up
    const double top = -23.5 + squash, bottom = -6.5;
    const double widen = squash * 0.6;
    outline(g);
    fillVertical(g, -35 - widen, top, 70 + 2 * widen, bottom - top,
                 {lighter(pal::BUTTON_GREEN, 0.35), pal::BUTTON_GREEN, darker(pal::BUTTON_GREEN, 0.35)}, {},
                 {0, 100, 255});
    g.moveTo(-35 - widen, bottom);
    g.lineTo(-35 - widen, top + 6);
    g.cubicCurveTo(-35 - widen, top - 1, -20, top - 2.5 + squash * 0.2, 0, top - 2.5 + squash * 0.2);
    g.cubicCurveTo(20, top - 2.5 + squash * 0.2, 35 + widen, top - 1, 35 + widen, top + 6);
    g.lineTo(35 + widen, bottom);
    g.lineTo(-35 - widen, bottom);
    g.endFill();
    // Rubber ribs.
    line(g, 1.4, darker(pal::BUTTON_GREEN, 0.4), 0.6);
    for (int k = -2; k <= 2; ++k) {
        const double x = k * 12 * (1 + widen / 35);
        g.moveTo(x, top + 4);
        g.lineTo(x, bottom - 2);
    }
    gloss(g, -28 - widen, top - 1, 38, 6, 0.6);
    // The steel base.
    outline(g);
    fillVertical(g, -40, -7, 80, 14, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK});
    g.drawRoundRect(-40, -7, 80, 14, 8, 6);
    g.endFill();
    for (int s : {-1, 1})
        rivet(g, s * 33, 0, 2.3);
    line(g, 1.2, pal::METAL_DARK, 0.8);
    g.moveTo(-26, 0);
    g.lineTo(26, 0);
}

} // namespace

std::vector<SymbolDefinition> pusherSymbols() {
    std::vector<SymbolDefinition> out;
    // `main` holds the push (it waits on its first frame, the rest pose, until played); inside it
    // `base` holds the idle clip `arrow`.
    out.push_back(kit::animation("JumpSprite.arrow", ARROW_FRAMES, pusherArrows));
    out.push_back(kit::clip("JumpSprite.base", 1,
                            {kit::vector(pusherBase), kit::instance("JumpSprite.arrow", "arrow")}));
    out.push_back(kit::clip("JumpSprite.main", PUSH_FRAMES,
                            {kit::vector(pusherPlate), kit::instance("JumpSprite.base", "base")}, true));
    out.push_back(kit::requiring(kit::clip("JumpSprite", 1, {kit::instance("JumpSprite.main", "main")}),
                                 {"main", "main.base", "main.base.arrow"}));
    out.push_back(kit::still("JumpTouchSprite", [](Graphics& g) {
        noLine(g);
        g.beginFill(pal::HIGHLIGHT, 0); // seen by the pointer only
        g.drawRect(-41, -24, 82, 33);
        g.endFill();
    }));
    out.push_back(kit::animation("JumpBlockSprite.bounce", BOUNCE_FRAMES, pad, true));
    out.push_back(kit::holder("JumpBlockSprite", "JumpBlockSprite.bounce"));
    return out;
}

} // namespace art::objects
