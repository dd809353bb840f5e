#include "art/Palette.h"
#include "art/SymbolKit.h"
#include "art/characters/Motion.h"
#include "art/characters/Paint.h"
#include "art/characters/effects/EffectSymbols.h"

#include <cmath>
#include <string>

namespace art::effects {

using motion::lerp;
using paint::Colour;
using paint::Pen;

namespace {

// The mouth's sensor is a circle of radius 39 centred 2 px below the registration point; the ring
// is drawn around it.
constexpr double CY = 2, OUTER = 43, INNER = 33;
// The game captures 100 frames of each portal while stepping the clips inside it, so every loop
// inside lasts a divisor of 100 frames and the capture loops without a seam.
constexpr int SWIRL_FRAMES = 25;
constexpr int SPARKLE_FRAMES = 20;
constexpr int GLOW_FRAMES = 50;
constexpr int SWIRL_ARMS = 5;
constexpr int SPARKLES = 4;
constexpr int FIELD_FRAMES = 16;

struct PortalColours {
    Colour main, light, deep;
};

PortalColours coloursOf(int type) {
    const Colour c = type == 0 ? palette::PORTAL_CYAN : palette::PORTAL_AMBER;
    return {c, paint::lighter(c, 0.6), paint::darker(c, 0.55)};
}

std::string base(int type) {
    return "TeleportSprite" + std::to_string(type + 1);
}

// The vortex inside the ring: arms of a spiral turning one arm's width per loop.
void drawSwirl(Pen& pen, const PortalColours& c, int f) {
    const double turn = 2 * motion::PI / SWIRL_ARMS * double(f - 1) / SWIRL_FRAMES;
    // Deep at the rim, bright in the middle, in flat steps.
    pen.lineStyle();
    pen.beginFill(c.deep);
    pen.drawCircle(0, CY, INNER + 1);
    pen.endFill();
    pen.beginFill(c.main);
    pen.drawCircle(0, CY, INNER * 0.8);
    pen.endFill();
    pen.beginFill(c.light, 0.7);
    pen.drawCircle(0, CY, INNER * 0.4);
    pen.endFill();
    for (int i = 0; i < SWIRL_ARMS; ++i) {
        const double a0 = turn + 2 * motion::PI * i / SWIRL_ARMS;
        pen.beginFill(c.light, 0.55);
        const int n = 12;
        // One arm: out along a spiral, back along a tighter one.
        for (int k = 0; k <= n; ++k) {
            const double q = double(k) / n;
            const double r = lerp(3, INNER - 1, q), a = a0 + 2.2 * q;
            const double x = r * std::cos(a), y = CY + r * std::sin(a);
            if (k == 0)
                pen.moveTo(x, y);
            else
                pen.lineTo(x, y);
        }
        for (int k = n; k >= 0; --k) {
            const double q = double(k) / n;
            const double r = lerp(3, INNER - 1, q), a = a0 + 2.2 * q + 0.55 * q;
            pen.lineTo(r * std::cos(a), CY + r * std::sin(a));
        }
        pen.endFill();
    }
    pen.beginFill(palette::HIGHLIGHT, 0.85);
    pen.drawCircle(0, CY, 4);
    pen.endFill();
}

// Sparkles circling just inside the rim, twinkling as they go.
void drawSparkles(Pen& pen, int f) {
    const double t = double(f - 1) / SPARKLE_FRAMES;
    for (int i = 0; i < SPARKLES; ++i) {
        const double a = 2 * motion::PI * (i + t) / SPARKLES;
        const double twinkle = 0.5 + 0.5 * std::cos(2 * motion::PI * (t + i * 0.25));
        const double r = (OUTER + INNER) / 2;
        pen.lineStyle();
        pen.beginFill(palette::HIGHLIGHT, 0.5 + 0.5 * twinkle);
        paint::sparkle(pen, r * std::cos(a), CY + r * std::sin(a), 3 + 3 * twinkle, a);
        pen.endFill();
    }
}

// A soft halo round the ring, swelling and fading.
void drawGlow(Pen& pen, const PortalColours& c, int f) {
    const double pulse = 0.5 - 0.5 * motion::loopCos(f, GLOW_FRAMES);
    const double r = OUTER + 6 + 4 * pulse;
    // Two soft rings of light, fainter outside.
    pen.lineStyle();
    pen.beginFill(c.main, 0.25 + 0.15 * pulse);
    pen.drawCircle(0, CY, r);
    pen.drawCircle(0, CY, OUTER - 2);
    pen.endFill();
    pen.beginFill(c.main, 0.3 + 0.2 * pulse);
    pen.drawCircle(0, CY, OUTER + 3 + 2 * pulse);
    pen.drawCircle(0, CY, OUTER - 2);
    pen.endFill();
}

// The ring itself: a rounded metal band lit in the portal's colour.
void drawRing(Pen& pen, const PortalColours& c) {
    paint::outline(pen);
    display::Matrix m;
    m.createGradientBox(2 * OUTER, 2 * OUTER, -0.8, -OUTER, CY - OUTER);
    pen.beginGradientFill(display::GradientType::Linear, {c.light, c.main, c.deep}, {1, 1, 1}, {0, 120, 255},
                          m);
    pen.drawCircle(0, CY, OUTER);
    pen.drawCircle(0, CY, INNER);
    pen.endFill();
    pen.lineStyle(1.5, palette::HIGHLIGHT, 0.6);
    pen.moveTo(-OUTER * 0.62, CY - OUTER * 0.62);
    pen.curveTo(0, CY - OUTER * 1.15, OUTER * 0.62, CY - OUTER * 0.62);
    pen.lineStyle();
}

SymbolDefinition loopClip(std::string name, int frames, void (*draw)(Pen&, const PortalColours&, int),
                          int type) {
    return kit::clip(std::move(name), frames, {kit::vector([draw, type](display::Graphics& g, int f) {
                         Pen pen(g);
                         draw(pen, coloursOf(type), f);
                     })});
}

std::vector<SymbolDefinition> portal(int type) {
    const std::string b = base(type);
    std::vector<SymbolDefinition> out;
    out.push_back(loopClip(b + ".glow", GLOW_FRAMES, drawGlow, type));
    out.push_back(loopClip(b + ".swirl", SWIRL_FRAMES, drawSwirl, type));
    out.push_back(kit::clip(b + ".sparkles", SPARKLE_FRAMES, {kit::vector([](display::Graphics& g, int f) {
                                Pen pen(g);
                                drawSparkles(pen, f);
                            })}));
    // The ring and its moving parts, all in the first child, which the capture steps.
    out.push_back(kit::clip(b + ".ring", 1,
                            {kit::placed(b + ".glow", "glow", 0, 0), kit::placed(b + ".swirl", "swirl", 0, 0),
                             kit::vector([type](display::Graphics& g, int) {
                                 Pen pen(g);
                                 drawRing(pen, coloursOf(type));
                             }),
                             kit::placed(b + ".sparkles", "sparkles", 0, 0)}));
    out.push_back(kit::clip(b, 1, {kit::placed(b + ".ring", "ring", 0, 0)}));
    return out;
}

// The flash on both mouths as something passes through: a burst of light and a ring that swells
// past the rim and fades, with sparkles thrown out.
void drawField(display::Graphics& g, int f) {
    Pen pen(g);
    const double t = motion::progress(f, 1, FIELD_FRAMES);
    const double fade = 1 - motion::easeIn(t);
    pen.lineStyle();
    paint::glowFill(pen, palette::HIGHLIGHT, 0, CY, INNER + 4, 0.9 * (1 - motion::easeOut(t)));
    pen.drawCircle(0, CY, INNER + 4);
    pen.endFill();
    pen.lineStyle(5 * fade + 1, palette::ELECTRIC, fade);
    pen.drawCircle(0, CY, lerp(INNER, OUTER + 22, motion::easeOut(t)));
    pen.lineStyle();
    for (int i = 0; i < 8; ++i) {
        const double a = 2 * motion::PI * (i + 0.5) / 8 + t;
        const double d = lerp(INNER * 0.6, OUTER + 28, motion::easeOut(t));
        pen.beginFill(palette::HIGHLIGHT, fade);
        paint::sparkle(pen, d * std::cos(a), CY + d * std::sin(a), 5 * fade + 1, a);
        pen.endFill();
    }
}

} // namespace

std::vector<SymbolDefinition> portalSymbols() {
    std::vector<SymbolDefinition> out;
    for (int type = 0; type < 2; ++type)
        for (auto& d : portal(type))
            out.push_back(std::move(d));
    out.push_back(kit::clip("PortalFieldAnimation", FIELD_FRAMES, {kit::vector(drawField)}));
    return out;
}

} // namespace art::effects
