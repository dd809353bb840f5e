/*
 * Builds the symbols of the level menu, from small parts up to the whole screen. A star with two
 * frames is placed three times on a level button, the button is placed 35 times in a grid, and the
 * screen adds the title, the star total and the way back. Open or locked, and earned or not, are
 * frames of one symbol, so a change of state is a change of frame. Instance names such as b1 or s1
 * are built from numbers and are also listed as required children, so the two have to agree.
 */
#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/screens/SlideArt.h"
#include "platform/display/Graphics.h"

#include <numbers>
#include <string>

// The level choice: a title, 35 level tiles in seven columns (open with the level's number and three
// stars, or locked with a padlock), the total of stars, the way back and the sponsor's logo. The art
// is centred on the stage's centre.
namespace art::screens {
namespace {

using namespace palette;

constexpr int COLUMNS = 7;
// The steps run from centre to centre, so the gaps between tiles are 80 - 68 = 12 across and 70 -
// 60 = 10 down.
constexpr double TILE_W = 68, TILE_H = 60, STEP_X = 80, STEP_Y = 70;
// The centre of the first row, not its top edge. Five rows put the last centre at 130 and its
// lower edge at 160, clear of the star total, which begins at 186.
constexpr double GRID_TOP = -150;
constexpr double BAR_Y = 208; // the row of the back button and the star total

// Paints a tile centred on 0, 0 from back to front: a soft shadow moved 2 right and 4 down, the
// face shaded from light to dark, then a pale strip near the top edge. The gradient's box must
// match the face's rectangle for the shades to reach both edges.
void tile(display::Graphics& g, std::uint32_t face) {
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    g.drawRoundRect(-TILE_W / 2 + 2, -TILE_H / 2 + 4, TILE_W, TILE_H, 18);
    g.endFill();
    display::Matrix m;
    m.createGradientBox(TILE_W, TILE_H, std::numbers::pi / 2, -TILE_W / 2, -TILE_H / 2);
    g.lineStyle(3, OUTLINE);
    g.beginGradientFill(display::GradientType::Linear, {shade(face, 0.25), shade(face, -0.12)}, {1, 1}, {0, 255}, m);
    g.drawRoundRect(-TILE_W / 2, -TILE_H / 2, TILE_W, TILE_H, 18);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT, 0.35);
    g.drawRoundRect(-TILE_W / 2 + 10, -TILE_H / 2 + 4, TILE_W - 20, 6, 6);
    g.endFill();
}

// Drawn over a tile. The shackle is a full ring stroked twice, dark at 4 and then metal at 2.5,
// which leaves a thin dark rim on both sides. The body is filled afterwards and hides the ring
// below y -6, so just the upper loop shows.
void padlock(display::Graphics& g) {
    g.lineStyle(4, OUTLINE);
    g.drawRoundRect(-9, -16, 18, 22, 16);
    g.lineStyle(2.5, METAL_LIGHT);
    g.drawRoundRect(-9, -16, 18, 22, 16);
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(MONSTER_YELLOW);
    g.drawRoundRect(-14, -6, 28, 22, 6);
    g.endFill();
    g.lineStyle();
    g.beginFill(OUTLINE);
    g.drawCircle(0, 3, 3);
    g.drawRect(-1.5, 3, 3, 7);
    g.endFill();
}

SymbolDefinition levelStar() {
    SymbolDefinition d;
    d.name = "LevelStarSprite";
    d.frames = 2;
    d.stopped = true;
    Layer l;
    l.draw = [](display::Graphics& g, int frame) {
        // Frames count from 1: frame 1 is the faint, unearned star and frame 2 the earned one.
        const bool earned = frame == 2;
        g.lineStyle(2, OUTLINE);
        g.beginFill(earned ? STAR : SHADOW, earned ? 1 : 0.25);
        slides::star(g, 0, 0, 8.5, 3.8);
        g.endFill();
        // The fill is already closed here, so leaving early drops the gleam and nothing else.
        if (!earned) return;
        g.lineStyle();
        g.beginFill(HIGHLIGHT, 0.6);
        g.drawCircle(-2, -3, 1.8);
        g.endFill();
    };
    d.layers.push_back(std::move(l));
    return d;
}

// Frame 1 open (the number and the stars), frame 2 locked.
SymbolDefinition levelButton() {
    SymbolDefinition d;
    d.name = "LevelChooseButtonSprite";
    d.frames = 2;
    d.stopped = true;
    d.requiredChildren = {"s1", "s2", "s3", "level_number"};
    Layer face;
    face.draw = [](display::Graphics& g, int frame) {
        if (frame == 1) {
            tile(g, UI_PANEL);
            return;
        }
        tile(g, shade(SKY_DUSK, 0.2));
        padlock(g);
    };
    d.layers.push_back(std::move(face));
    Layer number = caption("", -TILE_W / 2, -TILE_H / 2 + 3, TILE_W, 32, 22, INK, display::TextAlign::Center, true,
                           "level_number");
    // Ends the number with frame 1, so it does not lie over the padlock on frame 2. The stars
    // below are limited in the same way, while the face layer covers both frames.
    number.lastFrame = 1;
    d.layers.push_back(std::move(number));
    // The middle star sits 3 lower than its neighbours, which sets the row in a shallow arc.
    const double starX[] = {-20, 0, 20}, starY[] = {15, 18, 15};
    for (int i = 0; i < 3; ++i) {
        // i + 1 gives the names s1, s2 and s3, as listed in requiredChildren.
        Layer s = instance("LevelStarSprite", std::string(1, 's').append(std::to_string(i + 1)), starX[i], starY[i]);
        s.lastFrame = 1;
        d.layers.push_back(std::move(s));
    }
    return d;
}

} // namespace

std::vector<SymbolDefinition> levelChooseSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(levelStar());
    out.push_back(levelButton());
    out.push_back(localizedTitle("LevelChooseTitleText",
                                 {"Choose a level", "Elige un nivel", "Choisis un niveau", "Wähle ein Level",
                                  "Выбери уровень"},
                                 460, 52, 34));
    out.push_back(drawing("LevelChooseStarTotal", [](display::Graphics& g, int) {
        g.lineStyle(3, OUTLINE);
        g.beginFill(OUTLINE, 0.85);
        g.drawRoundRect(-80, -22, 160, 44, 22);
        g.endFill();
        g.lineStyle(2.5, OUTLINE);
        g.beginFill(STAR);
        slides::star(g, -52, 0, 15, 6.5);
        g.endFill();
    }));

    SymbolDefinition screen;
    screen.name = "LevelChooseMenuSprite";
    screen.stopped = true;
    screen.requiredChildren = {"back", "select_text", "back_text", "brand", "star_field"};
    Layer back;
    // The art is centred on 0, 0, so the backdrop starts at minus half of 700 by 525. It is the
    // first layer and lies under everything else.
    back.draw = [](display::Graphics& g, int) { backdrop(g, -350, -262.5, 700, 525); };
    screen.layers.push_back(back);
    screen.layers.push_back(instance("LevelChooseTitleText", "select_text", 0, -218));
    for (int n = 1; n <= 35; ++n) {
        // Levels count from 1 but the grid from 0, hence n - 1. Level 1 lands in column 0, row 0;
        // level 8 in column 0, row 1; level 35 in column 6, row 4.
        const int column = (n - 1) % COLUMNS, row = (n - 1) / COLUMNS;
        const std::string name = std::string(1, 'b').append(std::to_string(n));
        screen.requiredChildren.push_back(name);
        // Subtracting half of the last column's index centres the grid: columns 0 to 6 become -3
        // to 3, so x runs from -240 to 240. Dividing by 2.0 keeps it centred for an even number of
        // columns as well.
        screen.layers.push_back(instance("LevelChooseButtonSprite", name, (column - (COLUMNS - 1) / 2.0) * STEP_X,
                                         GRID_TOP + row * STEP_Y));
    }
    screen.layers.push_back(instance("BackButton", "back", -240, BAR_Y));
    screen.layers.push_back(instance("BackText", "back_text", -240 + BACK_CAPTION_DX, BAR_Y));
    screen.layers.push_back(instance("LevelChooseStarTotal", "", 0, BAR_Y));
    // Added after the plate so that the figures lie on top of it, and started at -30 to leave room
    // for the plate's star at -52. The 105 is 35 levels of three stars, so it has to change with
    // the loop above.
    screen.layers.push_back(
        caption("0/105", -30, BAR_Y - 16, 100, 32, 22, HIGHLIGHT, display::TextAlign::Left, true, "star_field"));
    screen.layers.push_back(instance("MainMenuBrand", "brand", 255, 225));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
