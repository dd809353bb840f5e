#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/screens/SlideArt.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>

// The status bar over a level: a slim dark strip along the top (clear of the sound toggles in the
// top-right corner) with the level's number, the time bar with its three stars, restart, the main
// menu, pause, the walkthrough and the sponsor's mark. The art's origin is the stage's top-left
// corner.
//
// The time bar is a tube of the drink that drains from right to left as the seconds pass: frame 1
// full, frame 500 empty. Each star sits where the drink's edge stands at its limit (the third star at
// a third of the way, the second at two thirds, the first at the empty end) and falls when the edge
// passes it.
namespace art::screens {
namespace {

using namespace palette;

constexpr double BAR_Y = 24;                          // the centre line of the whole strip
constexpr double STRIP_X = 6, STRIP_W = 614, STRIP_H = 40;
constexpr double TUBE_X = 146, TUBE_W = 196, TUBE_H = 14; // the time bar's tube
constexpr int BAR_FRAMES = 500;
constexpr int STAR_FRAMES = 16;
constexpr double BUTTON_R = 15;
constexpr double RESTART_X = 370, MENU_X = 408, PAUSE_X = 446, WALK_X = 528, WALK_W = 124, BRAND_X = 604;

// The share of the tube still full on frame f.
double fullShare(int frame) {
    return 1 - std::clamp((frame - 1) / double(BAR_FRAMES - 1), 0.0, 1.0);
}

void tube(display::Graphics& g, int frame) {
    const double top = BAR_Y - TUBE_H / 2;
    g.lineStyle(3, OUTLINE);
    g.beginFill(shade(SKY_NIGHT, -0.3));
    g.drawRoundRect(TUBE_X - 4, top - 2, TUBE_W + 8, TUBE_H + 4, TUBE_H + 4);
    g.endFill();
    const double w = TUBE_W * fullShare(frame);
    if (w > 0.5) {
        display::Matrix m;
        m.createGradientBox(TUBE_W, TUBE_H, std::numbers::pi / 2, TUBE_X, top);
        g.lineStyle();
        g.beginGradientFill(display::GradientType::Linear, {LIQUID_VIOLET_LIGHT, LIQUID_VIOLET, LIQUID_VIOLET_DARK},
                            {1, 1, 1}, {0, 150, 255}, m);
        g.drawRoundRect(TUBE_X, top, std::max(w, TUBE_H), TUBE_H, TUBE_H);
        g.endFill();
        // A glint along the drink's top, and its edge a shade lighter.
        g.beginFill(HIGHLIGHT, 0.35);
        g.drawRoundRect(TUBE_X + 4, top + 2, std::max(w - 8, 2.0), 3, 3);
        g.endFill();
    }
    // Ticks where the stars sit.
    g.lineStyle(1.5, HIGHLIGHT, 0.35);
    for (double share : {1 / 3.0, 2 / 3.0}) {
        const double x = TUBE_X + TUBE_W * share;
        g.moveTo(x, top + 2);
        g.lineTo(x, top + TUBE_H - 2);
    }
}

// A star still to be had (frame 1), then falling off the tube and fading to an empty outline, where
// it stays (frame STAR_FRAMES).
void barStar(display::Graphics& g, int frame) {
    const double t = (frame - 1) / double(STAR_FRAMES - 1);
    if (frame == 1) {
        slides::shinyStar(g, 0, 0, 11, 5, 2);
        return;
    }
    // The lost star drops and turns grey; its empty place stays marked.
    g.lineStyle(1.5, HIGHLIGHT, 0.45);
    g.beginFill(SHADOW, 0.5);
    slides::star(g, 0, 0, 9, 4);
    g.endFill();
    if (frame == STAR_FRAMES) return;
    const double dy = 4 + 26 * t * t, fade = 1 - t;
    g.lineStyle(2, OUTLINE, fade);
    g.beginFill(shade(STAR, -0.5 * t), fade);
    slides::star(g, 3 * t, dy, 11 * (1 - 0.4 * t), 5 * (1 - 0.4 * t));
    g.endFill();
}

SymbolDefinition timeBar() {
    SymbolDefinition d;
    d.name = "StatusbarStarsSprite";
    d.frames = BAR_FRAMES;
    d.stopped = true;
    d.requiredChildren = {"s1", "s2", "s3"};
    Layer l;
    l.draw = tube;
    d.layers.push_back(std::move(l));
    // s3 at a third of the way, s2 at two thirds, s1 at the empty end.
    const double shares[] = {0, 1 / 3.0, 2 / 3.0};
    for (int i = 0; i < 3; ++i) {
        Layer s = instance("StatusbarStarSprite", std::string(1, 's').append(std::to_string(i + 1)),
                           TUBE_X + TUBE_W * shares[i], BAR_Y - 1);
        d.layers.push_back(std::move(s));
    }
    return d;
}

void roundIconButton(std::vector<SymbolDefinition>& out, const std::string& name, std::uint32_t fill,
                     void (*icon)(display::Graphics&, double, double, double)) {
    for (SymbolDefinition& b : button(name, [fill, icon](display::Graphics& g, int state) {
             roundButton(g, BUTTON_R, fill, state);
             icon(g, 0, state == 2 ? 2 : 0, BUTTON_R * 1.15);
         }))
        out.push_back(std::move(b));
}

// The sponsor's mark alone: the swirl of three drops on a dark disc.
void sponsorMark(display::Graphics& g, int state) {
    const double dy = state == 2 ? 2 : 0, r = BUTTON_R;
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    g.drawCircle(2, 4, r);
    g.endFill();
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(state == 1 ? shade(PORTAL_MAGENTA, 0.25) : PORTAL_MAGENTA);
    g.drawCircle(0, dy, r);
    g.endFill();
    sponsorSwirl(g, 0, dy, r);
}

// Frame 1 while the level runs (pause), frame 2 while it is paused (play on).
SymbolDefinition pauseToggle() {
    SymbolDefinition d;
    d.name = "StatusbarPauseSprite";
    d.frames = 2;
    d.stopped = true;
    Layer l;
    l.draw = [](display::Graphics& g, int frame) {
        roundButton(g, BUTTON_R, frame == 1 ? MONSTER_PURPLE : UI_GOOD, 0);
        if (frame == 1)
            pauseIcon(g, 0, 0, BUTTON_R * 1.15);
        else
            playIcon(g, 0, 0, BUTTON_R * 1.15);
    };
    d.layers.push_back(std::move(l));
    return d;
}

} // namespace

std::vector<SymbolDefinition> statusBarSymbols() {
    std::vector<SymbolDefinition> out;
    SymbolDefinition star = drawing("StatusbarStarSprite", barStar);
    star.frames = STAR_FRAMES;
    star.stopped = true;
    star.stopFrames = {STAR_FRAMES};
    out.push_back(std::move(star));
    out.push_back(timeBar());
    out.push_back(pauseToggle());
    roundIconButton(out, "StatusbarRestartButton", UI_ACCENT, restartIcon);
    roundIconButton(out, "StatusbarMenuButton", PLASTIC_BLUE, houseIcon);
    for (SymbolDefinition& b : button("StatusbarWalkButton",
                                      [](display::Graphics& g, int state) { pill(g, WALK_W, 30, UI_GOOD, state); }))
        out.push_back(std::move(b));
    for (SymbolDefinition& b : button("StatusbarBrandButton", sponsorMark))
        out.push_back(std::move(b));
    out.push_back(localizedCaption("StatusbarLevelText", {"Level", "Nivel", "Niveau", "Level", "Уровень"}, 78, 21,
                                   14, HIGHLIGHT));
    out.push_back(localizedCaption("StatusbarWalkText",
                                   WALKTHROUGH_WORDS, WALK_W - 12, 20,
                                   13, INK));

    SymbolDefinition bar;
    bar.name = "StatusbarSprite";
    bar.stopped = true;
    bar.requiredChildren = {"restart", "menu",           "level", "level_text", "walk",
                            "walk_text", "zentora_button", "stars", "stars.s1",  "stars.s2",
                            "stars.s3",  "pause"};
    Layer strip;
    strip.draw = [](display::Graphics& g, int) {
        const double top = BAR_Y - STRIP_H / 2;
        g.lineStyle();
        g.beginFill(SHADOW, 0.3);
        g.drawRoundRect(STRIP_X + 2, top + 4, STRIP_W, STRIP_H, STRIP_H);
        g.endFill();
        g.lineStyle(2.5, OUTLINE);
        g.beginFill(OUTLINE, 0.84);
        g.drawRoundRect(STRIP_X, top, STRIP_W, STRIP_H, STRIP_H);
        g.endFill();
        g.lineStyle(1.5, HIGHLIGHT, 0.18);
        g.drawRoundRect(STRIP_X + 4, top + 4, STRIP_W - 8, STRIP_H - 8, STRIP_H - 8);
        // The level's number on a small plate of its own.
        g.lineStyle(2, OUTLINE);
        g.beginFill(STAR, 0.9);
        g.drawRoundRect(96, BAR_Y - 13, 34, 26, 12);
        g.endFill();
    };
    bar.layers.push_back(std::move(strip));
    bar.layers.push_back(instance("StatusbarLevelText", "level_text", 54, BAR_Y));
    bar.layers.push_back(caption("1", 96, BAR_Y - 12, 34, 26, 16, INK, display::TextAlign::Center, true, "level"));
    bar.layers.push_back(instance("StatusbarStarsSprite", "stars", 0, 0));
    bar.layers.push_back(instance("StatusbarRestartButton", "restart", RESTART_X, BAR_Y));
    bar.layers.push_back(instance("StatusbarMenuButton", "menu", MENU_X, BAR_Y));
    bar.layers.push_back(instance("StatusbarPauseSprite", "pause", PAUSE_X, BAR_Y));
    bar.layers.push_back(instance("StatusbarWalkButton", "walk", WALK_X, BAR_Y));
    bar.layers.push_back(instance("StatusbarWalkText", "walk_text", WALK_X, BAR_Y));
    bar.layers.push_back(instance("StatusbarBrandButton", "zentora_button", BRAND_X, BAR_Y));
    out.push_back(std::move(bar));
    return out;
}

} // namespace art::screens
