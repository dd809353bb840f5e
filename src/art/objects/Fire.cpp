// The torch (a gas bottle whose nozzle throws a flame 100 px to the left), its hit area, and the
// electric arc: the post with its glowing ball and the crackling band between two posts.
#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/objects/Brush.h"
#include "art/objects/ObjectGroups.h"

#include <cmath>

namespace art::objects {

using namespace brush;
namespace pal = palette;

namespace {

// ---- The torch ----------------------------------------------------------------------------------
// Drawn over its five physics polygons: foot, bottle, neck, joint piece and nozzle.

constexpr int FLAME_FRAMES = 11;
constexpr double JET_Y = -17.5;

void torchBody(Graphics& g) {
    // Foot.
    outline(g);
    fillVertical(g, -14, 21, 31, 6, {pal::METAL, pal::METAL_DARK});
    polygon(g, {{-14, 27}, {-12, 21}, {16, 21}, {17, 27}});
    g.endFill();
    // The bottle.
    outline(g);
    fillLinear(g, -12, -12, 28, 33, 0,
               {darker(pal::UI_ACCENT, 0.2), lighter(pal::UI_ACCENT, 0.3), pal::UI_ACCENT,
                darker(pal::UI_ACCENT, 0.35)},
               {}, {0, 80, 160, 255});
    roundedPolygon(g, {{-12, 21}, {-12, -9}, {-3, -12}, {8, -12}, {16, -9}, {16, 21}}, 3);
    g.endFill();
    outline(g, 1, 1.4);
    g.beginFill(pal::UI_PANEL);
    g.drawRect(-12, 2, 28, 9);
    g.endFill();
    noLine(g);
    g.beginFill(pal::FIRE_RED);
    g.moveTo(2, 3.5);
    g.cubicCurveTo(5, 6, 5, 9.5, 2, 9.5);
    g.cubicCurveTo(-1, 9.5, -1, 6, 2, 3.5);
    g.endFill();
    gloss(g, -9, -7, 5, 26, 0.5);
    // Neck with its valve knob, joint piece and nozzle.
    outline(g);
    fillLinear(g, -3, -19, 11, 7, 0, {pal::METAL_DARK, pal::METAL_LIGHT, pal::METAL});
    g.drawRect(-3, -19, 11, 7);
    g.endFill();
    outline(g, 1, 1.4);
    g.beginFill(pal::BUTTON_RED);
    g.drawRoundRect(-1, -23.5, 7, 4.5, 3);
    g.endFill();
    outline(g);
    g.beginFill(pal::METAL);
    polygon(g, {{-9, -15}, {-9, -20}, {-3, -19}, {-3, -15}});
    g.endFill();
    outline(g);
    fillVertical(g, -22, -23, 13, 11, {pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK});
    polygon(g, {{-22, -12}, {-22, -23}, {-12, -23}, {-9, -20}, {-9, -15}, {-12, -12}});
    g.endFill();
    outline(g, 1, 1.4);
    g.beginFill(pal::INK);
    g.drawEllipse(-23.5, -21, 3, 7);
    g.endFill();
}

// The jet: three nested tongues pointing left from the nozzle, flickering in length and width.
void torchFlame(Graphics& g, int f) {
    const double flick = loopSin(f, FLAME_FRAMES), flick2 = loopSin(f, FLAME_FRAMES, 2.1);
    auto tongue = [&](double len, double half, std::uint32_t color, double alpha) {
        const double x0 = -22, x1 = x0 - len;
        g.beginFill(color, alpha);
        g.moveTo(x0, JET_Y - half * 0.55);
        g.cubicCurveTo(x0 - len * 0.35, JET_Y - half * 1.15, x1 + len * 0.25, JET_Y - half * 0.5 + flick2, x1,
                       JET_Y + flick2 * 0.8);
        g.cubicCurveTo(x1 + len * 0.25, JET_Y + half * 0.5 + flick2, x0 - len * 0.35, JET_Y + half * 1.15, x0,
                       JET_Y + half * 0.55);
        g.lineTo(x0, JET_Y - half * 0.55);
        g.endFill();
    };
    noLine(g);
    tongue(104 + 5 * flick, 9 + flick, pal::FIRE_RED, 0.55);
    outline(g, 0.45, 1.2);
    tongue(96 + 6 * flick, 7.5 + 0.8 * flick, pal::FIRE_ORANGE, 0.95);
    noLine(g);
    tongue(70 + 6 * flick2, 5 + 0.6 * flick2, pal::FIRE_YELLOW, 1);
    tongue(22 + 2 * flick, 2.6, pal::ELECTRIC, 0.9);
}

// A warm glow round the nozzle that breathes with the flame.
void torchGlow(Graphics& g, int f) {
    const double a = 0.45 + 0.15 * loopSin(f, FLAME_FRAMES, 0.7);
    noLine(g);
    fillRadial(g, -26, JET_Y, 26, {pal::FIRE_YELLOW, pal::FIRE_ORANGE, pal::FIRE_ORANGE}, {a, a * 0.4, 0},
               {0, 120, 255});
    g.drawCircle(-26, JET_Y, 26);
    g.endFill();
}

// ---- The electric arc ---------------------------------------------------------------------------
// The post is its physics trapezoid, tip at (0, -24.7); the band ends at the ball, 18 px up from
// the post's centre. The band is drawn 350 px long and stretched by the game.

constexpr int BALL_FRAMES = 8;
constexpr int ARC_FRAMES = 8;
constexpr double ARC_HALF = 175;

void post(Graphics& g) {
    outline(g);
    fillLinear(g, -31, -24.7, 62, 47, 0, {pal::METAL_DARK, pal::METAL_LIGHT, pal::METAL, pal::METAL_DARK}, {},
               {0, 90, 170, 255});
    roundedPolygon(g, {{-31, 22.5}, {-12.5, -20}, {0, -24.7}, {12.5, -20}, {31, 22.5}}, 3);
    g.endFill();
    // Copper coil rings round the column.
    for (int k = 0; k < 4; ++k) {
        const double y = 14 - k * 9;
        const double hw = 27 - (14 - y) * 0.43 - 2;
        outline(g, 1, 1.3);
        fillVertical(g, -hw, y - 2.5, 2 * hw, 5, {pal::WOOD_LIGHT, pal::FIRE_ORANGE, pal::WOOD_DARK});
        g.drawRoundRect(-hw, y - 2.5, 2 * hw, 5, 4);
        g.endFill();
    }
    outline(g);
    fillVertical(g, -31, 17, 62, 5.5, {pal::METAL, pal::METAL_DARK});
    g.drawRect(-31, 17, 62, 5.5);
    g.endFill();
    gloss(g, -8, -18, 6, 30, 0.35);
}

void ball(Graphics& g, int f) {
    const double pulse = 0.5 + 0.5 * loopSin(f, BALL_FRAMES);
    noLine(g);
    fillRadial(g, 0, -18, 16, {pal::ELECTRIC, pal::PORTAL_CYAN, pal::PORTAL_CYAN},
               {0.7, 0.25 + 0.2 * pulse, 0}, {0, 110, 255});
    g.drawCircle(0, -18, 16);
    g.endFill();
    line(g, 1.2, pal::LIQUID_DEEP, 0.8);
    fillRadial(g, -2, -20, 8, {pal::HIGHLIGHT, pal::ELECTRIC, pal::PORTAL_CYAN});
    g.drawCircle(0, -18, 6.5);
    g.endFill();
    // Little sparks crawling over the ball.
    for (int k = 0; k < 3; ++k) {
        const double a = 2 * PI * (phase(f, BALL_FRAMES) + k / 3.0);
        bolt(g, std::cos(a) * 4, -18 + std::sin(a) * 4, std::cos(a) * 11, -18 + std::sin(a) * 11, 3, 2.5,
             f * 7 + k, 3);
    }
}

void arcBand(Graphics& g, int f) {
    for (int k = 0; k < 3; ++k)
        bolt(g, -ARC_HALF, 0, ARC_HALF, 0, 18, k == 0 ? 9 : 6, f * 31 + k * 101, k == 0 ? 9 : 5);
}

} // namespace

std::vector<SymbolDefinition> fireSymbols() {
    std::vector<SymbolDefinition> out;
    // Frame 1 the torch unlit; frame 2 lit, with the flame `fire` and the glow `blink`.
    out.push_back(kit::animation("CandleSprite.fire", FLAME_FRAMES, torchFlame));
    out.push_back(kit::animation("CandleSprite.blink", FLAME_FRAMES, torchGlow));
    out.push_back(kit::clip("CandleSprite", 2,
                            {kit::instance("CandleSprite.blink", "blink", 2, 2), kit::vector(torchBody),
                             kit::instance("CandleSprite.fire", "fire", 2, 2)},
                            true));
    out.push_back(kit::still("CandleTouchSprite", [](Graphics& g) {
        noLine(g);
        g.beginFill(pal::HIGHLIGHT, 0); // seen by the pointer only
        polygon(g, {{-22, -24},
                    {-9, -24},
                    {-3, -20},
                    {8, -20},
                    {8, -12},
                    {16, -9},
                    {17, 27},
                    {-14, 27},
                    {-12, 21},
                    {-12, -12},
                    {-22, -12}});
        g.endFill();
    }));

    // The post: child 0 holds the post picture with the animated ball `ball`.
    out.push_back(kit::animation("LightingSprite.ball", BALL_FRAMES, ball));
    out.push_back(kit::clip("LightingSprite.post", 1,
                            {kit::vector(post), kit::instance("LightingSprite.ball", "ball")}));
    out.push_back(kit::holder("LightingSprite", "LightingSprite.post"));
    // The band: three nested children named `sprite`, the innermost the animation.
    out.push_back(kit::animation("ElectricitySprite.bolt", ARC_FRAMES, arcBand));
    out.push_back(kit::holder("ElectricitySprite.inner", "ElectricitySprite.bolt", "sprite"));
    out.push_back(kit::holder("ElectricitySprite.outer", "ElectricitySprite.inner", "sprite"));
    out.push_back(kit::requiring(kit::holder("ElectricitySprite", "ElectricitySprite.outer", "sprite"),
                                 {"sprite", "sprite.sprite", "sprite.sprite.sprite"}));
    return out;
}

} // namespace art::objects
