#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/screens/Wump.h"
#include "platform/display/Graphics.h"

#include <array>
#include <cmath>
#include <numbers>

// The title screen: the lettering, a wump peeking out of its crate, the row of language flags, the
// menu's buttons with their captions in five languages, and the sponsor's logo and more-games button.
namespace art::screens {
namespace {

using namespace palette;

constexpr double BUTTON_X = 140;
constexpr double FLAG_W = 34, FLAG_H = 22;

void flagFrame(display::Graphics& g) {
    g.lineStyle(2, OUTLINE);
    g.drawRoundRect(-FLAG_W / 2, -FLAG_H / 2, FLAG_W, FLAG_H, 6);
}

void stripes(display::Graphics& g, const std::array<std::uint32_t, 3>& colours, bool vertical) {
    g.lineStyle();
    for (int i = 0; i < 3; ++i) {
        g.beginFill(colours[static_cast<std::size_t>(i)]);
        if (vertical)
            g.drawRect(-FLAG_W / 2 + i * FLAG_W / 3, -FLAG_H / 2, FLAG_W / 3, FLAG_H);
        else
            g.drawRect(-FLAG_W / 2, -FLAG_H / 2 + i * FLAG_H / 3, FLAG_W, FLAG_H / 3);
        g.endFill();
    }
    flagFrame(g);
}

void flagUs(display::Graphics& g, int) {
    g.lineStyle();
    for (int i = 0; i < 7; ++i) {
        g.beginFill(i % 2 ? 0xFFFFFF : 0xD0312D);
        g.drawRect(-FLAG_W / 2, -FLAG_H / 2 + i * FLAG_H / 7, FLAG_W, FLAG_H / 7 + 0.2);
        g.endFill();
    }
    g.beginFill(0x2C3E8C);
    g.drawRect(-FLAG_W / 2, -FLAG_H / 2, FLAG_W * 0.45, FLAG_H * 0.55);
    g.endFill();
    g.beginFill(0xFFFFFF);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            g.drawCircle(-FLAG_W / 2 + 2.5 + c * 3.6, -FLAG_H / 2 + 2.5 + r * 3.6, 0.9);
    g.endFill();
    flagFrame(g);
}

void flagUk(display::Graphics& g, int) {
    g.lineStyle();
    g.beginFill(0x2C3E8C);
    g.drawRect(-FLAG_W / 2, -FLAG_H / 2, FLAG_W, FLAG_H);
    g.endFill();
    g.lineStyle(5, 0xFFFFFF);
    g.moveTo(-FLAG_W / 2, -FLAG_H / 2);
    g.lineTo(FLAG_W / 2, FLAG_H / 2);
    g.moveTo(FLAG_W / 2, -FLAG_H / 2);
    g.lineTo(-FLAG_W / 2, FLAG_H / 2);
    g.lineStyle(2, 0xD0312D);
    g.moveTo(-FLAG_W / 2, -FLAG_H / 2);
    g.lineTo(FLAG_W / 2, FLAG_H / 2);
    g.moveTo(FLAG_W / 2, -FLAG_H / 2);
    g.lineTo(-FLAG_W / 2, FLAG_H / 2);
    g.lineStyle();
    g.beginFill(0xFFFFFF);
    g.drawRect(-FLAG_W / 2, -4, FLAG_W, 8);
    g.drawRect(-4, -FLAG_H / 2, 8, FLAG_H);
    g.endFill();
    g.beginFill(0xD0312D);
    g.drawRect(-FLAG_W / 2, -2.2, FLAG_W, 4.4);
    g.drawRect(-2.2, -FLAG_H / 2, 4.4, FLAG_H);
    g.endFill();
    flagFrame(g);
}

// A wooden crate with a wump peeking over its edge; its eyes blink on their own timeline.
void crate(display::Graphics& g, int) {
    wump(g, 0, -58, 52, MONSTER_GREEN, WumpMood::Happy);
    g.lineStyle(3, OUTLINE);
    g.beginFill(WOOD);
    g.drawRoundRect(-80, -40, 160, 110, 12);
    g.endFill();
    g.lineStyle(2.5, WOOD_DARK);
    for (double y : {-5.0, 30.0}) {
        g.moveTo(-74, y);
        g.lineTo(74, y);
    }
    g.moveTo(-70, -34);
    g.lineTo(70, 64);
    g.lineStyle(3, OUTLINE);
    g.beginFill(WOOD_LIGHT);
    g.drawRoundRect(-88, -48, 176, 18, 8);
    g.endFill();
    // Paws on the edge.
    g.beginFill(MONSTER_GREEN);
    g.drawEllipse(-46, -58, 26, 18);
    g.drawEllipse(20, -58, 26, 18);
    g.endFill();
}

void lids(display::Graphics& g, int f) {
    // Closed for two frames in every thirty.
    if (f < 28) return;
    g.lineStyle(2, OUTLINE);
    g.beginFill(MONSTER_GREEN);
    for (double side : {-1.0, 1.0})
        g.drawCircle(side * 18, -76, 13);
    g.endFill();
}

std::vector<SymbolDefinition> menuButtons() {
    std::vector<SymbolDefinition> out;
    struct ButtonArt {
        const char* name;
        double w, h;
        std::uint32_t fill;
        const char* label;
    };
    const ButtonArt buttonArts[] = {{"MainMenuPlayButton", 230, 64, UI_GOOD, nullptr},
                          {"MainMenuAchievementButton", 230, 50, PLASTIC_BLUE, nullptr},
                          {"MainMenuCreditsButton", 230, 50, MONSTER_PURPLE, nullptr},
                          {"MainMenuEditorButton", 230, 50, UI_ACCENT, "Level editor"},
                          {"MainMenuMoreButton", 190, 44, PORTAL_MAGENTA, nullptr}};
    for (const ButtonArt& s : buttonArts)
        for (SymbolDefinition& b : button(
                 s.name, [s](display::Graphics&g, int state) { pill(g, s.w, s.h, s.fill, state); },
                 s.label ? s.label : "", s.w - 30, 19, 0))
            out.push_back(std::move(b));
    return out;
}

} // namespace

std::vector<SymbolDefinition> mainMenuSymbols() {
    std::vector<SymbolDefinition> out = menuButtons();
    out.push_back(localizedCaption("MainMenuPlayText", {"Play", "Jugar", "Jouer", "Spielen", "Играть"}, 200,
                                   36, 26, INK));
    out.push_back(localizedCaption("MainMenuAchievementText",
                                   {"Achievements", "Logros", "Succès", "Erfolge", "Достижения"}, 200, 30, 19,
                                   INK));
    out.push_back(localizedCaption("MainMenuCreditsText",
                                   {"Credits", "Créditos", "Crédits", "Mitwirkende", "Авторы"}, 200, 30, 19,
                                   INK));
    out.push_back(localizedCaption("MainMenuMoreText",
                                   {"More games", "Más juegos", "Plus de jeux", "Mehr Spiele", "Ещё игры"},
                                   170, 28, 17, INK));

    SymbolDefinition eyes;
    eyes.name = "MainMenuBoxEyes";
    eyes.frames = 30;
    Layer lid;
    lid.draw = lids;
    eyes.layers.push_back(lid);
    out.push_back(std::move(eyes));
    SymbolDefinition box = drawing("MainMenuBox", crate);
    box.layers.push_back(instance("MainMenuBoxEyes", "eyes", 0, 0));
    out.push_back(std::move(box));

    out.push_back(drawing("FlagUs", flagUs));
    out.push_back(drawing("FlagUk", flagUk));
    out.push_back(drawing("FlagGer", [](display::Graphics& g, int) {
        stripes(g, {0x222222, 0xD0312D, 0xF2C230}, false);
    }));
    out.push_back(drawing("FlagFr", [](display::Graphics& g, int) {
        stripes(g, {0x2C3E8C, 0xFFFFFF, 0xD0312D}, true);
    }));
    out.push_back(drawing("FlagSp", [](display::Graphics& g, int) {
        stripes(g, {0xC8202A, 0xF2C230, 0xC8202A}, false);
    }));
    out.push_back(drawing("FlagRu", [](display::Graphics& g, int) {
        stripes(g, {0xFFFFFF, 0x2C5CB8, 0xD0312D}, false);
    }));
    out.push_back(drawing("LanguageBlockBack", [](display::Graphics& g, int) {
        g.lineStyle(3, OUTLINE);
        g.beginFill(UI_PANEL, 0.9);
        g.drawRoundRect(-132, -20, 264, 40, 20);
        g.endFill();
    }));
    SymbolDefinition block;
    block.name = "LanguageBlockSprite";
    block.requiredChildren = {"us", "uk", "ger", "fr", "sp", "ru", "back"};
    block.layers.push_back(instance("LanguageBlockBack", "back", 0, 0));
    const char* const flags[][2] = {{"FlagUs", "us"}, {"FlagUk", "uk"}, {"FlagGer", "ger"},
                                    {"FlagFr", "fr"}, {"FlagSp", "sp"}, {"FlagRu", "ru"}};
    for (int i = 0; i < 6; ++i)
        block.layers.push_back(instance(flags[i][0], flags[i][1], -105 + i * 42, 0));
    out.push_back(std::move(block));
    out.push_back(sponsorLogo("MainMenuBrand", 0.85));

    SymbolDefinition screen;
    screen.name = "MainMenuBack";
    screen.stopped = true;
    screen.requiredChildren = {"newgame",  "achievement_menu", "credits", "editor",    "more",
                               "box",      "local_block",      "brand",   "play_text", "credits_text",
                               "ach_text", "more_text"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        backdrop(g, -350, -262.5, 700, 525);
        // A soft spotlight on the crate.
        display::Matrix m;
        m.createGradientBox(320, 320, 0, -360, -110);
        g.lineStyle();
        g.beginGradientFill(display::GradientType::Radial, {FIRE_YELLOW, SKY_DUSK}, {0.25, 0}, {0, 255}, m);
        g.drawCircle(-200, 50, 160);
        g.endFill();
    };
    screen.layers.push_back(back);
    addTitle(screen, 0, -195, 60);
    screen.layers.push_back(instance("LanguageBlockSprite", "local_block", 0, -128));
    screen.layers.push_back(instance("MainMenuBox", "box", -190, 80));
    const double ys[] = {-58, 18, 82, 146};
    screen.layers.push_back(instance("MainMenuPlayButton", "newgame", BUTTON_X, ys[0]));
    screen.layers.push_back(instance("MainMenuAchievementButton", "achievement_menu", BUTTON_X, ys[1]));
    screen.layers.push_back(instance("MainMenuCreditsButton", "credits", BUTTON_X, ys[2]));
    screen.layers.push_back(instance("MainMenuEditorButton", "editor", BUTTON_X, ys[3]));
    screen.layers.push_back(instance("MainMenuMoreButton", "more", -190, 212));
    screen.layers.push_back(instance("MainMenuPlayText", "play_text", BUTTON_X, ys[0]));
    screen.layers.push_back(instance("MainMenuAchievementText", "ach_text", BUTTON_X, ys[1]));
    screen.layers.push_back(instance("MainMenuCreditsText", "credits_text", BUTTON_X, ys[2]));
    screen.layers.push_back(instance("MainMenuMoreText", "more_text", -190, 212));
    screen.layers.push_back(instance("MainMenuBrand", "brand", 255, 225));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
