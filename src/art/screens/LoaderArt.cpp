#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

#include <cmath>
#include <numbers>

// The loader screen: a hungry monster whose belly fills with the drink as the start-up work goes on,
// a bar that says the same, the captions of the two phases, the continue button and the sponsor's logo.
namespace art::screens {
namespace {

using namespace palette;

constexpr double BODY_R = 72;
constexpr double BAR_W = 320, BAR_H = 26;

// The monster's body with the drink risen to `share` (0 to 1) of its height.
void monsterFill(display::Graphics& g, double share) {
    display::Matrix m;
    m.createGradientBox(BODY_R * 2, BODY_R * 2, 0, -BODY_R, -BODY_R);
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Radial, {shade(MONSTER_GREEN, 0.35), MONSTER_GREEN}, {1, 1},
                        {0, 255}, m, -0.3);
    g.drawCircle(0, 0, BODY_R);
    g.endFill();
    if (share <= 0) return;
    const double r = BODY_R - 6;
    const double level = r - 2 * r * std::min(share, 1.0);
    const double half = std::sqrt(std::max(0.0, r * r - level * level));
    const double a0 = std::atan2(level, half), a1 = std::numbers::pi - a0;
    display::Matrix liquid;
    liquid.createGradientBox(r * 2, r * 2, std::numbers::pi / 2, -r, level);
    g.beginGradientFill(display::GradientType::Linear, {LIQUID, LIQUID_DEEP}, {0.95, 0.95}, {0, 255}, liquid);
    // The surface ripples a little; below it the segment of the belly.
    g.moveTo(-half, level);
    const int waves = 6;
    for (int i = 1; i <= waves * 4; ++i) {
        const double t = static_cast<double>(i) / (waves * 4);
        g.lineTo(-half + 2 * half * t, level + std::sin(t * waves * 2 * std::numbers::pi) * 2.2);
    }
    for (int i = 1; i <= 40; ++i) {
        const double a = a0 + (a1 - a0) * i / 40.0;
        g.lineTo(std::cos(a) * r, std::sin(a) * r);
    }
    g.endFill();
    g.beginFill(HIGHLIGHT, 0.35);
    g.drawEllipse(-half * 0.6, level + 5, half * 0.7, 6);
    g.endFill();
}

void monsterFace(display::Graphics& g) {
    // Feet, then the outline of the body over the fill, then ears, eyes and mouth.
    g.lineStyle(3, OUTLINE);
    g.beginFill(shade(MONSTER_GREEN, -0.25));
    g.drawEllipse(-48, BODY_R - 14, 36, 22);
    g.drawEllipse(12, BODY_R - 14, 36, 22);
    g.endFill();
    g.lineStyle(3.5, OUTLINE);
    g.drawCircle(0, 0, BODY_R);
    g.lineStyle(3, OUTLINE);
    g.beginFill(MONSTER_GREEN);
    g.moveTo(-50, -50);
    g.curveTo(-72, -92, -36, -80);
    g.curveTo(-40, -66, -30, -62);
    g.moveTo(50, -50);
    g.curveTo(72, -92, 36, -80);
    g.curveTo(40, -66, 30, -62);
    g.endFill();
    for (double side : {-1.0, 1.0}) {
        g.lineStyle(3, OUTLINE);
        g.beginFill(EYE_WHITE);
        g.drawCircle(side * 24, -26, 17);
        g.endFill();
        g.lineStyle();
        g.beginFill(PUPIL);
        g.drawCircle(side * 24 + 3, -22, 8);
        g.endFill();
        g.beginFill(HIGHLIGHT);
        g.drawCircle(side * 24 + 6, -26, 3);
        g.endFill();
    }
    // A wide, hungry mouth with its tongue out.
    g.lineStyle(3, OUTLINE);
    g.beginFill(MOUTH);
    g.moveTo(-30, 4);
    g.curveTo(0, 14, 30, 4);
    g.curveTo(26, 36, 0, 38);
    g.curveTo(-26, 36, -30, 4);
    g.endFill();
    g.lineStyle(2, OUTLINE);
    g.beginFill(TONGUE);
    g.moveTo(-12, 30);
    g.curveTo(0, 18, 12, 30);
    g.curveTo(8, 40, 0, 38);
    g.curveTo(-8, 40, -12, 30);
    g.endFill();
    g.lineStyle();
    g.beginFill(HIGHLIGHT);
    g.drawRect(-18, 7, 7, 7);
    g.drawRect(11, 7, 7, 7);
    g.endFill();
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
    const double w = std::max(BAR_H - 8, inner * frame / 100.0);
    display::Matrix m;
    m.createGradientBox(w, BAR_H - 8, std::numbers::pi / 2, x + 4, y + 4);
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Linear, {LIQUID, LIQUID_DEEP}, {1, 1}, {0, 255}, m);
    g.drawRoundRect(x + 4, y + 4, w, BAR_H - 8, BAR_H - 8);
    g.endFill();
    g.beginFill(HIGHLIGHT, 0.45);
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
    fillLayer.draw = [](display::Graphics& g, int frame) { monsterFill(g, frame / 100.0); };
    fill.layers.push_back(fillLayer);
    out.push_back(std::move(fill));

    SymbolDefinition monster;
    monster.name = "PreloaderMonster";
    Layer belly;
    belly.symbol = "PreloaderMonsterFill";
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
        m.createGradientBox(300, 300, 0, -150, -175);
        g.lineStyle();
        g.beginGradientFill(display::GradientType::Radial, {PORTAL_CYAN, SKY_DUSK}, {0.35, 0}, {0, 255}, m);
        g.drawCircle(0, -25, 150);
        g.endFill();
    };
    screen.layers.push_back(back);
    addTitle(screen, 0, -205, 50);
    screen.layers.push_back(instance("PreloaderMonster", "monster", 0, -30));
    screen.layers.push_back(instance("PreloaderBar", "bar", 0, 105));
    screen.layers.push_back(instance("PreloaderLoadingCaption", "loading", 0, 148));
    screen.layers.push_back(instance("PreloaderCacheCaption", "cache_art", 0, 148));
    screen.layers.push_back(instance("PreloaderContinueButton", "continue_button", 0, 125));
    screen.layers.push_back(instance("PreloaderBrand", "brand", 250, 225));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
