#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/screens/Wump.h"
#include "platform/display/Graphics.h"

#include <cmath>
#include <numbers>

// The story before the first level, four slides in a picture-book frame, the line of text under
// each, and the back, next and skip buttons.
namespace art::screens {
namespace {

using namespace palette;

constexpr double PANEL_X = 50, PANEL_Y = 28, PANEL_W = 600, PANEL_H = 330;

void slideBack(display::Graphics& g, std::uint32_t top, std::uint32_t bottom) {
    display::Matrix m;
    m.createGradientBox(PANEL_W - 16, PANEL_H - 16, std::numbers::pi / 2, -PANEL_W / 2 + 8, -PANEL_H / 2 + 8);
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Linear, {top, bottom}, {1, 1}, {0, 255}, m);
    g.drawRoundRect(-PANEL_W / 2 + 8, -PANEL_H / 2 + 8, PANEL_W - 16, PANEL_H - 16, 24);
    g.endFill();
}

void ground(display::Graphics& g, std::uint32_t colour, double y) {
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(colour);
    g.moveTo(-PANEL_W / 2 + 8, y);
    g.curveTo(-100, y - 18, 60, y + 4);
    g.curveTo(200, y + 18, PANEL_W / 2 - 8, y - 6);
    g.lineTo(PANEL_W / 2 - 8, PANEL_H / 2 - 20);
    g.curveTo(PANEL_W / 2 - 8, PANEL_H / 2 - 8, PANEL_W / 2 - 20, PANEL_H / 2 - 8);
    g.lineTo(-PANEL_W / 2 + 20, PANEL_H / 2 - 8);
    g.curveTo(-PANEL_W / 2 + 8, PANEL_H / 2 - 8, -PANEL_W / 2 + 8, PANEL_H / 2 - 20);
    g.lineTo(-PANEL_W / 2 + 8, y);
    g.endFill();
}

// The lab: shelves of bubbling flasks and the professor holding up the drink.
void slide1(display::Graphics& g, int) {
    slideBack(g, LAB_WALL, shade(LAB_WALL, -0.35));
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(WOOD);
    g.drawRect(-250, -70, 170, 10);
    g.drawRect(80, -90, 170, 10);
    g.endFill();
    const std::uint32_t flasks[] = {PLASTIC_GREEN, PORTAL_MAGENTA, FIRE_YELLOW, LIQUID};
    for (int i = 0; i < 4; ++i) {
        const double fx = -235 + i * 40;
        g.beginFill(flasks[i]);
        g.drawRoundRect(fx, -100, 24, 30, 10);
        g.endFill();
        g.beginFill(flasks[3 - i]);
        g.drawCircle(100 + i * 42, -102, 12);
        g.endFill();
    }
    ground(g, shade(LAB_WALL, -0.55), 110);
    professor(g, -20, 118);
}

// The wumps of the valley smell the drink and get hungry.
void slide2(display::Graphics& g, int) {
    slideBack(g, SKY_DUSK, shade(PORTAL_MAGENTA, -0.3));
    ground(g, GRASS, 90);
    // The smell drifting in from the left.
    g.lineStyle(4, LIQUID, 0.7, display::CapsStyle::Round);
    for (int i = 0; i < 3; ++i) {
        const double y = -90 + i * 26;
        g.moveTo(-270, y);
        g.curveTo(-220, y - 20, -170, y);
        g.curveTo(-120, y + 20, -70, y);
    }
    wump(g, -10, 40, 48, MONSTER_GREEN, WumpMood::Hungry);
    wump(g, 120, 60, 38, MONSTER_BLUE, WumpMood::Hungry);
    wump(g, 225, 50, 42, MONSTER_PINK, WumpMood::Hungry);
}

// The drink runs down a pipe, through a portal and into a wump's mouth.
void slide3(display::Graphics& g, int) {
    slideBack(g, shade(SKY_NIGHT, 0.2), SKY_DUSK);
    ground(g, GROUND, 100);
    g.lineStyle(3, OUTLINE);
    g.beginFill(METAL);
    g.drawRoundRect(-260, -120, 170, 28, 14);
    g.drawRoundRect(-118, -120, 28, 120, 14);
    g.endFill();
    g.lineStyle();
    g.beginFill(LIQUID);
    for (int i = 0; i < 6; ++i)
        g.drawCircle(-104 + std::sin(i * 1.3) * 4, 10 + i * 14, 6 - i * 0.4);
    g.endFill();
    for (double side : {-1.0, 1.0}) {
        const double px = side < 0 ? -104 : 130;
        const double py = side < 0 ? 100 : -60;
        g.lineStyle(5, side < 0 ? PORTAL_CYAN : PORTAL_MAGENTA);
        g.drawEllipse(px - 34, py - 12, 68, 24);
    }
    g.lineStyle();
    g.beginFill(LIQUID);
    for (int i = 0; i < 5; ++i)
        g.drawCircle(130 + i * 12, -40 + i * 18, 6);
    g.endFill();
    wump(g, 210, 60, 46, MONSTER_ORANGE, WumpMood::Happy);
}

// Fire and spikes: keep every wump safe and fed.
void slide4(display::Graphics& g, int) {
    slideBack(g, shade(FIRE_RED, -0.55), SKY_NIGHT);
    ground(g, GROUND_DARK, 95);
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(METAL_LIGHT);
    for (int i = 0; i < 5; ++i) {
        const double sx = 60 + i * 26;
        g.moveTo(sx, 100);
        g.lineTo(sx + 13, 60);
        g.lineTo(sx + 26, 100);
    }
    g.endFill();
    for (int i = 0; i < 3; ++i) {
        const double fx = -210 + i * 40;
        g.beginFill(FIRE_ORANGE);
        g.moveTo(fx - 20, 100);
        g.curveTo(fx - 24, 50, fx, 20 + i * 8);
        g.curveTo(fx + 24, 50, fx + 20, 100);
        g.endFill();
        g.lineStyle();
        g.beginFill(FIRE_YELLOW);
        g.drawEllipse(fx - 9, 60, 18, 36);
        g.endFill();
        g.lineStyle(2.5, OUTLINE);
    }
    wump(g, -20, 40, 44, MONSTER_PURPLE, WumpMood::Worried);
    g.lineStyle(3, OUTLINE);
    g.beginFill(STAR);
    for (int i = 0; i <= 10; ++i) {
        const double a = i * std::numbers::pi / 5 - std::numbers::pi / 2;
        const double rr = i % 2 ? 16 : 36;
        if (i == 0)
            g.moveTo(215 + std::cos(a) * rr, -70 + std::sin(a) * rr);
        else
            g.lineTo(215 + std::cos(a) * rr, -70 + std::sin(a) * rr);
    }
    g.endFill();
}

const char* const STORY[4] = {
    "Professor Guzzle has brewed a drink so tasty that nobody in the valley can resist it.",
    "The little wumps smelled it from far away... and now they are very, very hungry!",
    "Pour the drink through pipes, portals and puzzles until every wump has had its share.",
    "Mind the fire and the spikes: a wump must never get hurt. Ready to feed them all?"};

} // namespace

std::vector<SymbolDefinition> introSymbols() {
    std::vector<SymbolDefinition> out;
    using Draw = void (*)(display::Graphics&, int);
    const Draw slides[] = {slide1, slide2, slide3, slide4};
    for (int i = 0; i < 4; ++i)
        out.push_back(drawing("IntroSlide" + std::to_string(i + 1), slides[i]));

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
        g.drawRoundRect(60, 372, 580, 74, 24);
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
