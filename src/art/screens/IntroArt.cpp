#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

// The story before the first level, four slides in a picture-book frame, the line of text under
// each, and the back, next and skip buttons.
namespace art::screens {
namespace {

using namespace palette;

// The picture frame sits below the sound toggles in the top-right corner (their art reaches down
// to about y = 45).
constexpr double PANEL_X = 50, PANEL_Y = 60, PANEL_W = 600, PANEL_H = 296;
constexpr double IN_W = PANEL_W / 2 - 8, IN_H = PANEL_H / 2 - 8; // the slide's inner half sizes
constexpr double CORNER = 24;

// The slide's sky or wall, the whole rounded inner box in a top-to-bottom gradient.
void slideBack(display::Graphics& g, const std::vector<std::uint32_t>& colours) {
    display::Matrix m;
    m.createGradientBox(2 * IN_W, 2 * IN_H, std::numbers::pi / 2, -IN_W, -IN_H);
    std::vector<double> alphas(colours.size(), 1), ratios;
    for (std::size_t i = 0; i < colours.size(); ++i)
        ratios.push_back(255.0 * double(i) / double(colours.size() - 1));
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Linear, colours, alphas, ratios, m);
    g.drawRoundRect(-IN_W, -IN_H, 2 * IN_W, 2 * IN_H, 2 * CORNER);
    g.endFill();
}

// Rolling ground from the crest at y down to the slide's rounded bottom; `bump` shapes the crest.
void ground(display::Graphics& g, std::uint32_t colour, double y, double bump, bool outlined = true) {
    if (outlined)
        g.lineStyle(2.5, OUTLINE);
    else
        g.lineStyle();
    g.beginFill(colour);
    g.moveTo(-IN_W, y);
    g.curveTo(-IN_W * 0.35, y - bump, IN_W * 0.1, y + bump * 0.2);
    g.curveTo(IN_W * 0.6, y + bump, IN_W, y - bump * 0.35);
    g.lineTo(IN_W, IN_H - CORNER);
    g.curveTo(IN_W, IN_H, IN_W - CORNER, IN_H);
    g.lineTo(-IN_W + CORNER, IN_H);
    g.curveTo(-IN_W, IN_H, -IN_W, IN_H - CORNER);
    g.lineTo(-IN_W, y);
    g.endFill();
}

// Drops of the drink in the liquid's three tones: light upper fringe, dark lower rim, violet body.
void drops(display::Graphics& g, const std::vector<std::array<double, 3>>& at) {
    g.lineStyle();
    const std::uint32_t tones[] = {LIQUID_VIOLET_LIGHT, LIQUID_VIOLET_DARK, LIQUID_VIOLET};
    const double grow[] = {1.5, 0.5, 0}, down[] = {0, 2.5, 0};
    for (int t = 0; t < 3; ++t)
        for (const auto& d : at) {
            g.beginFill(tones[t]);
            g.drawCircle(d[0], d[1] + down[t], d[2] + grow[t]);
            g.endFill();
        }
}

// A round flask of the drink, glowing, standing on (x, y).
void drinkFlask(display::Graphics& g, double x, double y, double r) {
    display::Matrix glow;
    glow.createGradientBox(r * 5, r * 5, 0, x - r * 2.5, y - r * 3.5);
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Radial, {LIQUID_VIOLET_LIGHT, LIQUID_VIOLET_LIGHT}, {0.5, 0},
                        {0, 255}, glow);
    g.drawCircle(x, y - r, r * 2.5);
    g.endFill();
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(HIGHLIGHT, 0.55);
    g.drawRect(x - r * 0.3, y - r * 2.6, r * 0.6, r * 0.9);
    g.drawCircle(x, y - r, r);
    g.endFill();
    g.lineStyle();
    g.beginFill(LIQUID_VIOLET);
    g.moveTo(x - r * 0.86, y - r * 0.8);
    g.curveTo(x, y - r * 1.05, x + r * 0.86, y - r * 0.8);
    g.cubicCurveTo(x + r * 0.9, y + r * 0.1, x - r * 0.9, y + r * 0.1, x - r * 0.86, y - r * 0.8);
    g.endFill();
    g.beginFill(LIQUID_VIOLET_LIGHT);
    g.drawEllipse(x - r * 0.75, y - r * 0.95, r * 1.5, r * 0.22);
    g.endFill();
    g.beginFill(HIGHLIGHT, 0.7);
    g.drawEllipse(x - r * 0.55, y - r * 1.6, r * 0.35, r * 0.5);
    g.drawCircle(x + r * 0.15, y - r * 3.0, r * 0.12);
    g.drawCircle(x - r * 0.1, y - r * 3.5, r * 0.16);
    g.endFill();
}

// A member of the cast: a library symbol placed in the slide, its top-level frame held at `frame`
// (a monster's state, a professor's pose) while its own animation plays.
Layer cast(const std::string& symbol, double x, double y, double scale, int frame = 1) {
    Layer l = instance(symbol, "", x, y, scale);
    l.childFrame = [frame](int) { return frame; };
    return l;
}

// Monster states by top-level frame.
constexpr int OPEN = 2, SWALLOW = 4, FLY = 7;
// Where a monster at `scale` stands so that its feet rest on y.
double feet(double y, double scale) {
    return y - 48 * scale;
}

// The lab: a window, shelves of brews and the professor with the drink he has made.
SymbolDefinition slide1() {
    SymbolDefinition d = drawing("IntroSlide1", [](display::Graphics& g, int) {
        slideBack(g, {shade(SAGE, 0.15), SAGE, shade(SAGE, -0.25)});
        g.lineStyle(1.5, shade(SAGE, -0.2), 0.6);
        for (double x = -IN_W + 40; x < IN_W; x += 40) {
            g.moveTo(x, -IN_H + 2);
            g.lineTo(x, 60);
        }
        for (double y = -IN_H + 40; y < 60; y += 40) {
            g.moveTo(-IN_W + 2, y);
            g.lineTo(IN_W - 2, y);
        }
        // The window, sunny.
        g.lineStyle(3, OUTLINE);
        g.beginFill(WOOD_LIGHT);
        g.drawRoundRect(120, -122, 140, 150, 18);
        g.endFill();
        display::Matrix sky;
        sky.createGradientBox(120, 130, std::numbers::pi / 2, 130, -112);
        g.lineStyle(2, OUTLINE);
        g.beginGradientFill(display::GradientType::Linear, {SKY_DAY, SKY_HAZE}, {1, 1}, {0, 255}, sky);
        g.drawRoundRect(130, -112, 120, 130, 12);
        g.endFill();
        g.lineStyle();
        g.beginFill(shade(SUNLIGHT, 0.5));
        g.drawCircle(215, -80, 14);
        g.endFill();
        g.lineStyle(2, OUTLINE);
        g.beginFill(WOOD_LIGHT);
        g.drawRect(186, -112, 8, 130);
        g.drawRect(130, -52, 56, 8);
        g.drawRect(194, -52, 56, 8);
        g.endFill();
        // A shelf of brews in the game's colours.
        g.lineStyle(2.5, OUTLINE);
        g.beginFill(WOOD);
        g.drawRect(-270, -60, 200, 10);
        g.endFill();
        const std::uint32_t brews[] = {PLASTIC_GREEN, FIRE_YELLOW, PORTAL_CYAN, MONSTER_ORANGE};
        for (int i = 0; i < 4; ++i) {
            const double fx = -252 + i * 46;
            g.lineStyle(2, OUTLINE);
            g.beginFill(HIGHLIGHT, 0.5);
            g.drawRoundRect(fx, -96, 26, 36, 10);
            g.endFill();
            g.lineStyle();
            g.beginFill(brews[i]);
            g.drawRoundRect(fx + 3, -80, 20, 18, 8);
            g.endFill();
        }
        // The floor and the bench with the drink.
        ground(g, shade(WOOD, -0.2), 84, 4);
        g.lineStyle(2.5, OUTLINE);
        g.beginFill(WOOD);
        g.drawRect(120, 40, 160, 12);
        g.drawRect(132, 52, 10, 34);
        g.drawRect(258, 52, 10, 34);
        g.endFill();
        drinkFlask(g, 200, 40, 22);
    });
    d.layers.push_back(cast("Professor1Sprite", -40, 86 - 38 * 2.1, 2.1));
    return d;
}

// The monsters out in the hills smell the drink and get hungry.
SymbolDefinition slide2() {
    SymbolDefinition d = drawing("IntroSlide2", [](display::Graphics& g, int) {
        slideBack(g, {shade(SKY_DAY, -0.1), SKY_DAY, SKY_HAZE});
        g.lineStyle();
        g.beginFill(shade(SUNLIGHT, 0.5));
        g.drawCircle(-220, -90, 22);
        g.endFill();
        ground(g, shade(GRASS, 0.2), 20, 30, false);
        ground(g, GRASS, 84, 14);
        // The drink's smell drifting in from the left, in violet curls.
        g.lineStyle(5, LIQUID_VIOLET_LIGHT, 0.85, display::CapsStyle::Round);
        for (int i = 0; i < 3; ++i) {
            const double y = -92 + i * 30;
            g.moveTo(-270, y);
            g.curveTo(-235, y - 18, -200, y);
            g.curveTo(-165, y + 18, -130, y - 4);
        }
    });
    d.layers.push_back(cast("MonsterSprite1", -50, feet(88, 1.15), 1.15, OPEN));
    d.layers.push_back(cast("MonsterSprite2", 80, feet(92, 1.0), 1.0, OPEN));
    d.layers.push_back(cast("MonsterSprite3", 200, feet(88, 1.1), 1.1, OPEN));
    return d;
}

// The drink runs out of a pipe, through a pair of portals and into a monster's mouth.
SymbolDefinition slide3() {
    SymbolDefinition d = drawing("IntroSlide3", [](display::Graphics& g, int) {
        slideBack(g, {shade(SANDSTONE, -0.2), SANDSTONE, shade(SANDSTONE, -0.3)});
        ground(g, shade(GROUND, 0.1), 92, 6);
    });
    d.layers.push_back(cast("PipeSprite1", -200, -78, 1.2));
    d.layers.push_back(cast("TeleportSprite1", -130, 46, 0.8));
    d.layers.push_back(cast("TeleportSprite2", 70, -70, 0.8));
    d.layers.push_back(cast("MonsterSprite4", 190, feet(96, 1.1), 1.1, SWALLOW));
    Layer flow;
    flow.draw = [](display::Graphics& g, int) {
        // Out of the pipe and down into the first portal; out of the second towards the mouth.
        std::vector<std::array<double, 3>> out, in;
        for (int i = 0; i < 14; ++i) {
            const double t = i / 13.0;
            out.push_back({-236 + 100 * t, -56 + 20 * t + 70 * t * t, 6.5 - 0.8 * t});
        }
        for (int i = 0; i < 12; ++i) {
            const double t = i / 11.0;
            in.push_back({96 + 72 * t, -46 + 10 * t + 84 * t * t, 6.2 - 0.8 * t});
        }
        drops(g, out);
        drops(g, in);
    };
    d.layers.push_back(flow);
    return d;
}

// Fire and spikes: a monster must never get hurt.
SymbolDefinition slide4() {
    SymbolDefinition d = drawing("IntroSlide4", [](display::Graphics& g, int) {
        slideBack(g, {shade(SUNSET, -0.1), SUNSET, SKY_CREAM});
        ground(g, shade(GROUND, 0.05), 86, 8);
        // The star that a safe, well-fed monster earns.
        g.lineStyle(3, OUTLINE);
        g.beginFill(STAR);
        for (int i = 0; i <= 10; ++i) {
            const double a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
            const double rr = i % 2 ? 15 : 34;
            if (i == 0)
                g.moveTo(225 + std::cos(a) * rr, -75 + std::sin(a) * rr);
            else
                g.lineTo(225 + std::cos(a) * rr, -75 + std::sin(a) * rr);
        }
        g.endFill();
    });
    d.layers.push_back(cast("WoodRectSprite", -185, 72, 1.1, 3));
    d.layers.push_back(cast("SpikesSprite", 130, 78, 1.2));
    d.layers.push_back(cast("MonsterSprite5", -10, feet(70, 1.1), 1.1, FLY));
    return d;
}

const char* const STORY[4] = {
    "Professor Guzzle has brewed a drink so tasty that nobody in the valley can resist it.",
    "The little wumps smelled it from far away... and now they are very, very hungry!",
    "Pour the drink through pipes, portals and puzzles until every wump has had its share.",
    "Mind the fire and the spikes: a wump must never get hurt. Ready to feed them all?"};

} // namespace

std::vector<SymbolDefinition> introSymbols() {
    std::vector<SymbolDefinition> out;
    for (auto slide : {slide1, slide2, slide3, slide4})
        out.push_back(slide());

    SymbolDefinition text;
    text.name = "IntroText";
    text.frames = 4;
    text.stopped = true;
    for (int f = 1; f <= 4; ++f) {
        Layer line = caption(STORY[f - 1], -280, -30, 560, 60, 17, INK);
        line.firstFrame = line.lastFrame = f;
        text.layers.push_back(std::move(line));
    }
    out.push_back(std::move(text));

    for (int dir : {-1, 1}) {
        const std::string name = dir < 0 ? "IntroBackButton" : "IntroNextButton";
        for (SymbolDefinition& b : button(name, [dir](display::Graphics&g, int state) {
                 roundButton(g, 24, UI_ACCENT, state);
                 arrow(g, dir * 2, state == 2 ? 2 : 0, 22, dir, HIGHLIGHT);
             }))
            out.push_back(std::move(b));
    }
    for (SymbolDefinition& b : button(
             "IntroSkipButton", [](display::Graphics&g, int state) { pill(g, 120, 44, UI_GOOD, state); },
             "Skip", 110, 18, 0))
        out.push_back(std::move(b));
    out.push_back(sponsorLogo("IntroBrand", 0.8));

    SymbolDefinition screen;
    screen.name = "IntroScreen";
    screen.stopped = true;
    screen.requiredChildren = {"back",   "next",   "skip", "slide1", "slide2",
                               "slide3", "slide4", "text", "brand"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        backdrop(g, 0, 0, 700, 525);
        g.lineStyle();
        g.beginFill(SHADOW, 0.35);
        g.drawRoundRect(PANEL_X + 4, PANEL_Y + 8, PANEL_W, PANEL_H, 32);
        g.endFill();
        g.lineStyle(4, OUTLINE);
        g.beginFill(WOOD);
        g.drawRoundRect(PANEL_X - 8, PANEL_Y - 8, PANEL_W + 16, PANEL_H + 16, 36);
        g.endFill();
        g.lineStyle(3, OUTLINE);
        g.beginFill(UI_PANEL);
        g.drawRoundRect(PANEL_X, PANEL_Y, PANEL_W, PANEL_H, 28);
        g.endFill();
        // The text card under the picture.
        g.lineStyle(3, OUTLINE);
        g.beginFill(UI_PANEL);
        g.drawRoundRect(60, 374, 580, 72, 24);
        g.endFill();
    };
    screen.layers.push_back(back);
    for (int i = 1; i <= 4; ++i)
        screen.layers.push_back(instance("IntroSlide" + std::to_string(i), "slide" + std::to_string(i),
                                         PANEL_X + PANEL_W / 2, PANEL_Y + PANEL_H / 2));
    screen.layers.push_back(instance("IntroText", "text", 350, 409));
    screen.layers.push_back(instance("IntroBackButton", "back", 560, 484));
    screen.layers.push_back(instance("IntroNextButton", "next", 630, 484));
    screen.layers.push_back(instance("IntroSkipButton", "skip", 450, 484));
    screen.layers.push_back(instance("IntroBrand", "brand", 110, 486));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
