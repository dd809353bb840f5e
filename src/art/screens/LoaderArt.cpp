/*
 * Builds the loader's symbols, in which progress is shown by frame number. The monster's drink and
 * the bar have 100 frames each, and the drawing functions turn the frame into a level or a width,
 * so frame 50 means half full in both. The monster is split into a body with the drink and a face
 * on top, which lets the drink rise behind the face. The last symbol places all the parts on one
 * screen under names that its required children repeat.
 */
#include "art/Palette.h"
#include "art/characters/Paint.h"
#include "art/characters/monster/MonsterDraw.h"
#include "art/characters/monster/MonsterLook.h"
#include "art/objects/Brush.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The loader screen: the first monster, hungry, whose body fills with the drink as the start-up work goes on,
// a bar that says the same, the captions of the two phases, the continue button and the sponsor's logo.
namespace art::screens {
namespace {

using namespace palette;

constexpr double BAR_W = 320, BAR_H = 26;
// The mascot is the first monster of the game, drawn big.
constexpr double MASCOT_SCALE = 1.55;

// The single source of the mascot's look. Back, body, drink and face all ask here, so they cannot
// end up showing different monsters.
const monster::Look& mascot() {
    return monster::look(0);
}

// Waiting for the drink, mouth wide open, standing straight.
monster::Pose mascotPose() {
    // Starts from the hungry pose and undoes its squash, lean and lift. The body and the drink are
    // drawn without a pose, so the parts that do take one have to stand straight to fit them.
    monster::Pose p = monster::hungryPose();
    p.squashX = p.squashY = 1;
    p.lean = p.lift = 0;
    return p;
}

// What lies behind the face: feet, hands and head ornaments, the body, and the drink risen to
// `share` (0 to 1) of the body's height, in the liquid's violet with its light surface.
void monsterFill(display::Graphics& g, double share) {
    paint::Pen pen(g);
    pen.scale(MASCOT_SCALE, MASCOT_SCALE);
    monster::drawMonsterBack(pen, mascot(), mascotPose());
    monster::drawMonsterBody(pen, mascot(), 0);
    // Without drink there is nothing to paint, and the steps below divide by the drink's height,
    // which would be zero.
    if (share <= 0) return;
    brush::Poly body;
    // Starts from values beyond any real point, so the first point of the outline replaces both.
    // As y grows downwards, the top is the smallest y.
    double top = 1e9, bottom = -1e9;
    for (const paint::Pt& p : monster::bodyShape(mascot())) {
        body.push_back({p.x, p.y});
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Measured up from the bottom. For a body from -60 to 40, a share of 0.25 gives 40 - 100 *
    // 0.25 = 15. The cap at 1 keeps the level from rising above the head.
    const double level = bottom - (bottom - top) * std::min(share, 1.0);
    auto fill = [&](const brush::Poly& part) {
        // Clipping can leave too few points for an area, and part[0] must not be read from an
        // empty list.
        if (part.size() < 3) return;
        pen.moveTo(part[0].x, part[0].y);
        for (std::size_t i = 1; i < part.size(); ++i)
            pen.lineTo(part[i].x, part[i].y);
    };
    pen.lineStyle();
    // The shading spans only from the level to the bottom, so it stretches with the drink. It is
    // cut from the body's own outline, which keeps the drink inside the monster.
    paint::verticalFill(pen, LIQUID_VIOLET, LIQUID_VIOLET_DARK, -60, level, 120, bottom - level, 0.92);
    fill(brush::clipBand(body, level, bottom));
    pen.endFill();
    pen.beginFill(LIQUID_VIOLET_LIGHT, 0.95);
    // The light surface is a band 3 units deep, painted over the top of the drink.
    fill(brush::clipBand(body, level, level + 3));
    pen.endFill();
    // A few bubbles rising in it.
    pen.beginFill(LIQUID_VIOLET_LIGHT, 0.8);
    for (int i = 0; i < 5; ++i) {
        // The share moves the bubbles up and the remainder sends them back to the bottom. With the
        // bottom at 40 and the drink 50 high at a share of 0.5, bubble 1 gets 62, wrapped to 12,
        // and sits at y 20. Bubble 0 gets 45 and would sit at -13, above the surface at -10, so
        // the next line skips it.
        const double y = bottom - 8 - std::fmod(i * 17.0 + share * 90, bottom - level);
        if (y < level + 5 || y > bottom - 4) continue;
        pen.drawCircle(-18 + i * 9, y, 1.4 + (i % 2));
    }
    pen.endFill();
}

// Must use the same scale and pose as monsterFill(), since the two are laid over each other and
// would otherwise come apart.
void monsterFace(display::Graphics& g) {
    paint::Pen pen(g);
    pen.scale(MASCOT_SCALE, MASCOT_SCALE);
    monster::drawMonsterFront(pen, mascot(), mascotPose());
}

void barFrame(display::Graphics& g, int frame) {
    const double x = -BAR_W / 2, y = -BAR_H / 2;
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    g.drawRoundRect(x + 2, y + 4, BAR_W, BAR_H, BAR_H);
    g.endFill();
    g.lineStyle(3, OUTLINE);
    g.beginFill(shade(SKY_NIGHT, -0.3));
    g.drawRoundRect(x, y, BAR_W, BAR_H, BAR_H);
    g.endFill();
    const double inner = BAR_W - 8;
    // The width never falls below 18, the height of the liquid, so that its round ends keep their
    // shape. Of the 312 units inside the bar, frame 1 would fill 3.12 and gets 18, frame 50 fills
    // 156 and frame 100 all of them. Frames 1 to 5 therefore look alike.
    const double w = std::max(BAR_H - 8, inner * frame / 100.0);
    display::Matrix m;
    m.createGradientBox(w, BAR_H - 8, std::numbers::pi / 2, x + 4, y + 4);
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Linear,
                        {LIQUID_VIOLET_LIGHT, LIQUID_VIOLET, LIQUID_VIOLET_DARK}, {1, 1, 1}, {0, 110, 255},
                        m);
    g.drawRoundRect(x + 4, y + 4, w, BAR_H - 8, BAR_H - 8);
    g.endFill();
    g.beginFill(HIGHLIGHT, 0.45);
    // Starting 6 in from the liquid's left end and 12 shorter, the gleam stays 6 clear of both
    // ends.
    g.drawRoundRect(x + 10, y + 6, std::max(0.0, w - 12), 5, 5);
    g.endFill();
}

} // namespace

std::vector<SymbolDefinition> loaderSymbols() {
    std::vector<SymbolDefinition> out;

    SymbolDefinition fill;
    fill.name = "PreloaderMonsterFill";
    fill.frames = 100;
    fill.stopped = true;
    Layer fillLayer;
    // Frames 1 to 100 become shares of 0.01 to 1, so even the first frame holds a little drink.
    fillLayer.draw = [](display::Graphics& g, int frame) { monsterFill(g, frame / 100.0); };
    fill.layers.push_back(fillLayer);
    out.push_back(std::move(fill));

    SymbolDefinition monster;
    monster.name = "PreloaderMonster";
    Layer belly;
    belly.symbol = "PreloaderMonsterFill";
    // The name lets the drink be set to a frame of its own, while the face added after it has a
    // single picture.
    belly.instanceName = "fill";
    monster.layers.push_back(belly);
    Layer face;
    face.draw = [](display::Graphics& g, int) { monsterFace(g); };
    monster.layers.push_back(face);
    out.push_back(std::move(monster));

    SymbolDefinition bar;
    bar.name = "PreloaderBar";
    bar.frames = 100;
    bar.stopped = true;
    Layer barLayer;
    barLayer.draw = barFrame;
    bar.layers.push_back(barLayer);
    out.push_back(std::move(bar));

    SymbolDefinition loading;
    loading.name = "PreloaderLoadingCaption";
    loading.layers.push_back(caption("Loading...", -150, -14, 300, 30, 18, HIGHLIGHT));
    out.push_back(std::move(loading));

    SymbolDefinition cache;
    cache.name = "PreloaderCacheCaption";
    cache.layers.push_back(caption("Getting the monsters ready...", -180, -14, 360, 30, 18, FIRE_YELLOW));
    out.push_back(std::move(cache));

    // button() returns several symbols, and all of them have to be in the list.
    for (SymbolDefinition& b : button(
             "PreloaderContinueButton",
             [](display::Graphics&g, int state) { pill(g, 210, 54, UI_GOOD, state); }, "Continue", 190, 22,
             0))
        out.push_back(std::move(b));

    out.push_back(sponsorLogo("PreloaderBrand", 1));

    SymbolDefinition screen;
    screen.name = "PreloaderSprite";
    screen.stopped = true;
    screen.requiredChildren = {"bar", "monster", "loading", "cache_art", "continue_button", "brand"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        backdrop(g, -350, -262.5, 700, 525);
        // A soft glow behind the monster.
        display::Matrix m;
        // The box is centred on 0, -25 and 300 wide, matching the circle of radius 150 below. The
        // glow fades to nothing at the circle's rim, so no edge can be seen.
        m.createGradientBox(300, 300, 0, -150, -175);
        g.lineStyle();
        g.beginGradientFill(display::GradientType::Radial, {LIQUID_VIOLET_LIGHT, SKY_DUSK}, {0.3, 0},
                            {0, 255}, m);
        g.drawCircle(0, -25, 150);
        g.endFill();
    };
    screen.layers.push_back(back);
    addTitle(screen, 0, -205, 50);
    screen.layers.push_back(instance("PreloaderMonster", "monster", 0, -30));
    screen.layers.push_back(instance("PreloaderBar", "bar", 0, 105));
    screen.layers.push_back(instance("PreloaderLoadingCaption", "loading", 0, 148));
    // Both captions share one spot, and the continue button at y 125 reaches over it and the bar,
    // so they are readable only when shown in turn.
    screen.layers.push_back(instance("PreloaderCacheCaption", "cache_art", 0, 148));
    screen.layers.push_back(instance("PreloaderContinueButton", "continue_button", 0, 125));
    screen.layers.push_back(instance("PreloaderBrand", "brand", 250, 225));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
