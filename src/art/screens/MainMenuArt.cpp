/*
 * Builds the symbol definitions of the title screen. A definition is a name with a stack of
 * layers, and a layer either holds a drawing function or places another symbol by its name, so
 * matching strings tie the pieces together. Flags, crate and bare buttons are small symbols of
 * their own; the language block and the crate box group some of them, and the last definition lays
 * the groups out on the stage. Layers are listed from back to front, so the order of the pushes
 * decides what covers what.
 */
#include "art/Palette.h"
#include "art/characters/monster/MonsterLook.h"
#include "art/objects/Brush.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

#include <array>
#include <cmath>
#include <numbers>

// The title screen: the lettering, the first monster peeking out of its crate, the row of language flags, the
// menu's buttons with their captions in five languages, and the sponsor's logo and more-games button.
namespace art::screens {
namespace {

using namespace palette;

constexpr double BUTTON_X = 140;
constexpr double FLAG_W = 34, FLAG_H = 22;

// A flag: coloured parts cut to its rounded frame (so no corner pokes out), then the frame's outline.
struct FlagPart {
    std::uint32_t colour;
    brush::Poly shape;
};

// The frame is centred on (0, 0), so a part's visible area runs from -17 to 17 across and from -11
// to 11 down. Parts are painted in list order, each over the ones before it.
void flag(display::Graphics& g, const std::vector<FlagPart>& parts) {
    const brush::Poly frame = brush::roundedBox(0, 0, FLAG_W, FLAG_H, 3);
    g.lineStyle();
    for (const FlagPart& part : parts) {
        const brush::Poly cut = brush::clipConvex(part.shape, frame);
        // A part that misses the frame leaves fewer than three corners, which enclose no area to
        // fill.
        if (cut.size() < 3) continue;
        g.beginFill(part.colour);
        brush::polygon(g, cut);
        g.endFill();
    }
    // The outline comes after the parts so that it covers their cut edges.
    g.lineStyle(2, OUTLINE);
    g.drawRoundRect(-FLAG_W / 2, -FLAG_H / 2, FLAG_W, FLAG_H, 6);
}

brush::Poly rect(double x, double y, double w, double h) {
    return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
}

// A band of `width` along the line from (x0, y0) to (x1, y1), reaching past both ends.
brush::Poly bandAlong(double x0, double y0, double x1, double y1, double width) {
    // (ux, uy) is the unit vector along the line; (nx, ny) is the same vector turned a quarter and
    // stretched to half the width. The two points must differ, since a length of 0 would be
    // divided by.
    const double len = std::hypot(x1 - x0, y1 - y0);
    const double ux = (x1 - x0) / len, uy = (y1 - y0) / len, nx = -uy * width / 2, ny = ux * width / 2;
    // Moving each end out by 4 puts the band's square end beyond the flag's corner, so that the
    // frame does the cutting. The UK diagonal from (-17, -11) to (17, 11) is about 40.5 long and
    // so starts near (-20.4, -13.2).
    const double ax = x0 - ux * 4, ay = y0 - uy * 4, bx = x1 + ux * 4, by = y1 + uy * 4;
    return {{ax + nx, ay + ny}, {bx + nx, by + ny}, {bx - nx, by - ny}, {ax - nx, ay - ny}};
}

void stripes(display::Graphics& g, const std::array<std::uint32_t, 3>& colours, bool vertical) {
    std::vector<FlagPart> parts;
    // Each stripe is a third of the flag plus 0.2, so neighbours overlap and no hairline shows
    // between them. Upright stripes start at x -17, -5.67 and 5.67; the excess of the last one is
    // cut off in flag().
    for (int i = 0; i < 3; ++i)
        parts.push_back({colours[static_cast<std::size_t>(i)],
                         vertical
                             ? rect(-FLAG_W / 2 + i * FLAG_W / 3, -FLAG_H / 2, FLAG_W / 3 + 0.2, FLAG_H)
                             : rect(-FLAG_W / 2, -FLAG_H / 2 + i * FLAG_H / 3, FLAG_W, FLAG_H / 3 + 0.2)});
    flag(g, parts);
}

void flagUs(display::Graphics& g, int) {
    std::vector<FlagPart> parts;
    // Odd stripes are white, so of the seven the first and the last are red.
    for (int i = 0; i < 7; ++i)
        parts.push_back({i % 2 ? 0xFFFFFFu : 0xD0312Du,
                         rect(-FLAG_W / 2, -FLAG_H / 2 + i * FLAG_H / 7, FLAG_W, FLAG_H / 7 + 0.2)});
    parts.push_back({0x2C3E8C, rect(-FLAG_W / 2, -FLAG_H / 2, FLAG_W * 0.45, FLAG_H * 0.55)});
    flag(g, parts);
    g.lineStyle();
    g.beginFill(0xFFFFFF);
    // These dots are painted after flag() and are not cut to the frame, so their places alone must
    // keep them on the blue field. Their centres run from x -14.2 to -3.4 and from y -8.4 to -1.2,
    // while the field ends at x -1.7 and y 1.1.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            g.drawCircle(-FLAG_W / 2 + 2.8 + c * 3.6, -FLAG_H / 2 + 2.6 + r * 3.6, 0.9);
    g.endFill();
    g.lineStyle(2, OUTLINE);
    g.drawRoundRect(-FLAG_W / 2, -FLAG_H / 2, FLAG_W, FLAG_H, 6);
}

void flagUk(display::Graphics& g, int) {
    const double x = FLAG_W / 2, y = FLAG_H / 2;
    // The order matters: the diagonals lie on the blue ground and the upright cross covers their
    // middle. Each red band is narrower than the white one under it, which leaves a white border:
    // 1.5 on either side of a diagonal (5 against 2) and 1.8 on either side of the cross (8
    // against 4.4).
    flag(g, {{0x2C3E8C, rect(-x, -y, FLAG_W, FLAG_H)},
             {0xFFFFFF, bandAlong(-x, -y, x, y, 5)},
             {0xFFFFFF, bandAlong(x, -y, -x, y, 5)},
             {0xD0312D, bandAlong(-x, -y, x, y, 2)},
             {0xD0312D, bandAlong(x, -y, -x, y, 2)},
             {0xFFFFFF, rect(-x, -4, FLAG_W, 8)},
             {0xFFFFFF, rect(-4, -y, 8, FLAG_H)},
             {0xD0312D, rect(-x, -2.2, FLAG_W, 4.4)},
             {0xD0312D, rect(-2.2, -y, 4.4, FLAG_H)}});
}

// A wooden crate with the first monster peeking over its edge, its hands on the rim.
constexpr double MASCOT_SCALE = 1.25;
// The rim, its highlight and the hands are all placed from this height, but the planks and the
// brace have fixed coordinates and would have to be moved by hand.
constexpr double CRATE_TOP = -40;
constexpr double MASCOT_Y = -70; // the mouth just above the rim

void crateFront(display::Graphics& g, int) {
    g.lineStyle(3, OUTLINE);
    g.beginFill(WOOD);
    g.drawRoundRect(-80, CRATE_TOP, 160, 110, 12);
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
    g.drawRoundRect(-88, CRATE_TOP - 8, 176, 18, 8);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.3);
    g.drawRoundRect(-80, CRATE_TOP - 5, 120, 4, 2);
    g.endFill();
    // Hands on the rim, in the monster's colour.
    const std::uint32_t hand = shade(monster::look(0).body, -0.12);
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(hand);
    g.drawEllipse(-50, CRATE_TOP - 17, 24, 17);
    g.drawEllipse(26, CRATE_TOP - 17, 24, 17);
    g.endFill();
}

// The buttons carry no words: their captions are localized clips laid over them.
std::vector<SymbolDefinition> menuButtons() {
    std::vector<SymbolDefinition> out;
    struct ButtonArt {
        const char* name;
        double w, h;
        std::uint32_t fill;
    };
    const ButtonArt buttonArts[] = {{"MainMenuPlayButton", 230, 64, UI_GOOD},
                                    {"MainMenuAchievementButton", 230, 50, PLASTIC_BLUE},
                                    {"MainMenuCreditsButton", 230, 50, MONSTER_PURPLE},
                                    {"MainMenuEditorButton", 230, 50, UI_ACCENT},
                                    {"MainMenuMoreButton", 190, 44, PORTAL_MAGENTA}};
    // button() gives several definitions for one button, and each is moved into the list. The
    // drawing function captures `s` by value, so it does not depend on the local array once this
    // function has returned.
    for (const ButtonArt& s : buttonArts)
        for (SymbolDefinition& b :
             button(s.name, [s](display::Graphics& g, int state) { pill(g, s.w, s.h, s.fill, state); }))
            out.push_back(std::move(b));
    return out;
}

} // namespace

std::vector<SymbolDefinition> mainMenuSymbols() {
    std::vector<SymbolDefinition> out = menuButtons();
    // The words of each caption stand in one fixed order: English, Spanish, French, German,
    // Russian. A new caption must keep it.
    out.push_back(localizedCaption("MainMenuPlayText", {"Play", "Jugar", "Jouer", "Spielen", "Играть"}, 200,
                                   36, 26, INK));
    out.push_back(localizedCaption("MainMenuAchievementText",
                                   {"Achievements", "Logros", "Succès", "Erfolge", "Достижения"}, 200, 30, 19,
                                   INK));
    out.push_back(localizedCaption("MainMenuCreditsText",
                                   {"Credits", "Créditos", "Crédits", "Mitwirkende", "Авторы"}, 200, 30, 19,
                                   INK));
    out.push_back(localizedCaption("MainMenuEditorText",
                                   {"Level editor", "Editor de niveles", "Éditeur de niveaux", "Level-Editor",
                                    "Редактор уровней"},
                                   200, 30, 17, INK));
    // The result panels place this caption too, along with MainMenuMoreButton and MainMenuBrand,
    // so a new name or size here also affects them.
    out.push_back(localizedCaption("MainMenuMoreText",
                                   {"More games", "Más juegos", "Plus de jeux", "Mehr Spiele", "Ещё игры"},
                                   170, 28, 17, INK));

    // The menu halts the crate's clips when it shows: the monster rests on its first state.
    SymbolDefinition box;
    box.name = "MainMenuBox";
    // The monster goes in before the crate's front, which hides its lower body. It gets an empty
    // child name, as it is not among the children that a symbol here requires.
    box.layers.push_back(instance("MonsterSprite1", "", 0, MASCOT_Y, MASCOT_SCALE));
    Layer front;
    front.draw = crateFront;
    box.layers.push_back(std::move(front));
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
        // A dark plate: the white glow of the chosen flag reads on it.
        g.lineStyle(3, OUTLINE);
        g.beginFill(OUTLINE, 0.85);
        g.drawRoundRect(-132, -20, 264, 40, 20);
        g.endFill();
    }));
    SymbolDefinition block;
    block.name = "LanguageBlockSprite";
    // Each of these names must be given to one of the instances pushed below.
    block.requiredChildren = {"us", "uk", "ger", "fr", "sp", "ru", "back"};
    block.layers.push_back(instance("LanguageBlockBack", "back", 0, 0));
    const char* const flags[][2] = {{"FlagUs", "us"}, {"FlagUk", "uk"}, {"FlagGer", "ger"},
                                    {"FlagFr", "fr"}, {"FlagSp", "sp"}, {"FlagRu", "ru"}};
    // The steps of 42 put the flags at -105, -63, -21, 21, 63 and 105, evenly about the centre. A
    // flag is 34 wide, so 8 is left between two, and the outermost edge at 122 stays within the
    // plate's 132.
    for (int i = 0; i < 6; ++i)
        block.layers.push_back(instance(flags[i][0], flags[i][1], -105 + i * 42, 0));
    out.push_back(std::move(block));
    out.push_back(sponsorLogo("MainMenuBrand", 0.85));

    SymbolDefinition screen;
    screen.name = "MainMenuBack";
    screen.stopped = true;
    screen.requiredChildren = {"newgame",  "achievement_menu", "credits", "editor",    "more",
                               "box",      "local_block",      "brand",   "play_text", "credits_text",
                               "ach_text", "more_text", "editor_text"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        // The origin of this screen is the centre of the 700 by 525 stage, unlike the pause and
        // result screens, which count from the top-left corner.
        backdrop(g, -350, -262.5, 700, 525);
        // A soft spotlight on the crate.
        display::Matrix m;
        // The gradient's box and the circle below must agree: 320 wide from (-360, -110) has its
        // centre at (-200, 50) and a radius of 160. The glow then fades to nothing exactly at the
        // circle's rim and shows no edge.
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
    // A button and its caption share one of these heights, which keeps the words on the button.
    // Play is 64 high and spans -90 to -26; the next, 50 high, starts at -7.
    const double ys[] = {-58, 18, 82, 146};
    screen.layers.push_back(instance("MainMenuPlayButton", "newgame", BUTTON_X, ys[0]));
    screen.layers.push_back(instance("MainMenuAchievementButton", "achievement_menu", BUTTON_X, ys[1]));
    screen.layers.push_back(instance("MainMenuCreditsButton", "credits", BUTTON_X, ys[2]));
    screen.layers.push_back(instance("MainMenuEditorButton", "editor", BUTTON_X, ys[3]));
    screen.layers.push_back(instance("MainMenuMoreButton", "more", -190, 212));
    // The captions follow the buttons so that they are drawn over them.
    screen.layers.push_back(instance("MainMenuPlayText", "play_text", BUTTON_X, ys[0]));
    screen.layers.push_back(instance("MainMenuAchievementText", "ach_text", BUTTON_X, ys[1]));
    screen.layers.push_back(instance("MainMenuCreditsText", "credits_text", BUTTON_X, ys[2]));
    screen.layers.push_back(instance("MainMenuEditorText", "editor_text", BUTTON_X, ys[3]));
    screen.layers.push_back(instance("MainMenuMoreText", "more_text", -190, 212));
    screen.layers.push_back(instance("MainMenuBrand", "brand", 255, 225));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
