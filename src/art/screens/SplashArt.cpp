/*
 * Builds two symbols: a 140-frame animation drawn around its own origin, and a 700 by 525 backdrop
 * that places it at the stage's middle. The motion keeps no state: a layer is handed the frame
 * number, span() turns it into a share from 0 to 1, and the easing curves bend that share into
 * position, size or alpha. Retiming a part therefore means changing the frame pair given to
 * span().
 */
#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The sponsor's splash: the sponsor's emblem drops in and bounces, bursts open, the name grows in
// beneath it and "presents" follows; at frame 135 the game moves on to the intro.
namespace art::screens {
namespace {

using namespace palette;

// The spin in emblem() ends on a literal 140, so change both together or the turning no longer
// ends with the animation.
constexpr int FRAMES = 140;
constexpr double NAME_W = 420, NAME_H = 80;

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
// Share of the span [a, b] reached at frame f.
double span(int f, double a, double b) {
    // The clamp holds a part at its start before a and at its end after b; b must differ from a.
    // span(41, 30, 52) is 11 / 22 = 0.5, and frame 60 gives 1.
    return clamp01((f - a) / (b - a));
}

// Four parabolas that meet at 1, the landing. 7.5625 is 2.75 squared, so the first reaches 1 at t
// = 1 / 2.75; the lifts are the low points of the later ones. Over the emblem's 320 px drop the
// rebounds rise 80, 20 and 5 px.
double bounceOut(double t) {
    auto arc = [](double u, double lift) { return 7.5625 * u * u + lift; };
    if (t < 1 / 2.75) return arc(t, 0);
    if (t < 2 / 2.75) return arc(t - 1.5 / 2.75, 0.75);
    if (t < 2.5 / 2.75) return arc(t - 2.25 / 2.75, 0.9375);
    return arc(t - 2.625 / 2.75, 0.984375);
}

// Runs from 0 to 1 but overshoots to about 1.1 near t = 0.58 before settling.
double backOut(double t) {
    const double s = 1.70158;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}

void emblem(display::Graphics& g, int f) {
    const double y = -40 - 320 * (1 - bounceOut(span(f, 1, 32)));
    const double open = backOut(span(f, 30, 52));
    const double r = 58;
    const double spin = span(f, 30, 140) * std::numbers::pi * 0.6;
    g.lineStyle();
    g.beginFill(SHADOW, 0.3);
    g.drawEllipse(-r * 0.9, 34 + r * 0.2, r * 1.8, 18 * (0.4 + 0.6 * span(f, 1, 32)));
    g.endFill();
    display::Matrix m;
    m.createGradientBox(r * 2, r * 2, 0, -r, y - r);
    g.lineStyle(4, OUTLINE);
    g.beginGradientFill(display::GradientType::Radial,
                        {shade(PORTAL_MAGENTA, 0.35), shade(PORTAL_MAGENTA, -0.2)}, {1, 1}, {0, 255}, m,
                        -0.4);
    g.drawCircle(0, y, r);
    g.endFill();
    static const std::uint32_t petals[] = {FIRE_YELLOW, PORTAL_CYAN, UI_ACCENT, PLASTIC_GREEN, STAR, LIQUID};
    for (int i = 0; i < 6; ++i) {
        const double a = spin + i * std::numbers::pi / 3;
        // Opening moves the petals from 11.6 to 33.6 px off the centre. Even at the overshoot
        // their far edge is about 53 px out, inside the disc's 58.
        const double d = r * (0.2 + 0.38 * open);
        g.lineStyle(2.5, OUTLINE);
        g.beginFill(petals[i]);
        g.drawCircle(std::cos(a) * d, y + std::sin(a) * d, r * (0.18 + 0.1 * open));
        g.endFill();
    }
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(EYE_WHITE);
    g.drawCircle(0, y, r * 0.2);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.45);
    g.drawEllipse(-r * 0.6, y - r * 0.8, r * 0.8, r * 0.4);
    g.endFill();
    // Sparkles thrown out when it opens.
    const double burst = span(f, 30, 70);
    // Strict bounds skip the sparkles before they start and once they have faded: they show on
    // frames 31 to 69.
    if (burst > 0 && burst < 1) {
        g.beginFill(STAR, 1 - burst);
        for (int i = 0; i < 10; ++i) {
            const double a = i * std::numbers::pi / 5 + 0.3;
            const double d = r + 140 * burst;
            g.drawCircle(std::cos(a) * d, y + std::sin(a) * d, 5 * (1 - burst) + 1);
        }
        g.endFill();
    }
}

Layer grownCaption(const char* text, double cy, double w, double h, double size, std::uint32_t colour,
                   double from, double to, bool grow) {
    Layer l = caption(text, 0, 0, w, h, size, colour);
    l.pose = [=](int f) {
        const double t = span(f, from, to);
        const double s = grow ? std::max(0.01, backOut(t)) : 1;
        // The offset shrinks with the scale, so the text grows from its centre rather than its
        // corner: at s = 0.5 a 420 px box starts at -105 and ends at 105.
        Pose p = at(-w / 2 * s, cy - h / 2 * s, s);
        p.alpha = t;
        p.visible = t > 0;
        return p;
    };
    return l;
}

} // namespace

std::vector<SymbolDefinition> splashSymbols() {
    std::vector<SymbolDefinition> out;

    SymbolDefinition anim;
    anim.name = "ZentoraSplashAnimation";
    anim.frames = FRAMES;
    anim.stopFrames = {FRAMES};
    Layer logo;
    logo.draw = emblem;
    anim.layers.push_back(logo);
    anim.layers.push_back(grownCaption("ZENTORA", 75, NAME_W, NAME_H, 64, FIRE_YELLOW, 44, 66, true));
    anim.layers.push_back(grownCaption("games", 128, 300, 40, 26, HIGHLIGHT, 62, 80, false));
    anim.layers.push_back(
        grownCaption("presents", 190, 300, 34, 18, shade(PORTAL_CYAN, 0.3), 92, 108, false));
    Layer fade;
    fade.draw = [](display::Graphics& g, int f) {
        const double t = span(f, 122, 136);
        if (t <= 0) return;
        g.lineStyle();
        g.beginFill(SHADOW, t);
        // Centred on the origin because the animation is placed at (350, 262.5); there it covers
        // the stage exactly.
        g.drawRect(-350, -262.5, 700, 525);
        g.endFill();
    };
    anim.layers.push_back(fade);
    out.push_back(std::move(anim));

    SymbolDefinition splash;
    splash.name = "ZentoraSplashSprite";
    splash.stopped = true;
    splash.requiredChildren = {"sprite"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        display::Matrix m;
        m.createGradientBox(900, 900, 0, -100, -190);
        g.lineStyle();
        g.beginGradientFill(display::GradientType::Radial, {0x5B2A86, 0x24123A}, {1, 1}, {0, 255}, m);
        g.drawRect(0, 0, 700, 525);
        g.endFill();
        // Soft rays from behind the emblem.
        for (int i = 0; i < 12; ++i) {
            const double a0 = i * std::numbers::pi / 6, a1 = a0 + std::numbers::pi / 14;
            g.beginFill(HIGHLIGHT, 0.05);
            // About the emblem's resting centre on the stage, 262.5 - 40. At 700 px the rays reach
            // past the farthest corner, some 463 px away.
            g.moveTo(350, 222);
            g.lineTo(350 + std::cos(a0) * 700, 222 + std::sin(a0) * 700);
            g.lineTo(350 + std::cos(a1) * 700, 222 + std::sin(a1) * 700);
            g.endFill();
        }
    };
    splash.layers.push_back(back);
    splash.layers.push_back(instance("ZentoraSplashAnimation", "sprite", 350, 262.5));
    out.push_back(std::move(splash));
    return out;
}

} // namespace art::screens
