#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/screens/SlideArt.h"
#include "platform/display/Graphics.h"

#include <cmath>
#include <numbers>

// The two slides after the last level: the wumps fed and happy under a sky of stars, then the
// professor at work on his next drink while a full wump sleeps.
namespace art::screens {
namespace {

using namespace palette;
using namespace slides;

constexpr int SLEEP = 12;

// The valley at sunset: the fed wumps on the hill, with the stars they earned above them.
SymbolDefinition slide1() {
    SymbolDefinition d = drawing("OutroSlide1", [](display::Graphics& g, int) {
        slideBack(g, {SKY_EVENING, SKY_AQUA, SKY_CREAM});
        g.lineStyle();
        g.beginFill(shade(SUNLIGHT, 0.3));
        g.drawCircle(0, 40, 70);
        g.endFill();
        ground(g, shade(GRASS, 0.25), 30, 26, false);
        ground(g, GRASS, 86, 12);
        // The stars the player earned, in an arc over the wumps.
        g.lineStyle(2.5, OUTLINE);
        g.beginFill(STAR);
        for (int i = 0; i < 5; ++i) {
            const double a = std::numbers::pi * (0.15 + 0.175 * i);
            star(g, -std::cos(a) * 220, -std::sin(a) * 110 + 6, i == 2 ? 24 : 18, i == 2 ? 10 : 7.5);
        }
        g.endFill();
        // Empty flasks, drunk to the last drop.
        g.lineStyle(2, OUTLINE);
        g.beginFill(HIGHLIGHT, 0.55);
        for (double x : {-268.0, 266.0}) {
            g.drawRect(x - 4, 62, 8, 10);
            g.drawCircle(x, 80, 11);
        }
        g.endFill();
    });
    d.layers.push_back(cast("MonsterSprite2", -192, feet(90, 0.9), 0.9, FULL));
    d.layers.push_back(cast("MonsterSprite1", -66, feet(88, 1.0), 1.0, FULL));
    d.layers.push_back(cast("MonsterSprite6", 64, feet(92, 0.9), 0.9, FULL));
    d.layers.push_back(cast("MonsterSprite3", 190, feet(88, 0.95), 0.95, FULL));
    return d;
}

// The lab by night: a new brew bubbles in amber on the bench, a full wump asleep on the floor.
SymbolDefinition slide2() {
    SymbolDefinition d = drawing("OutroSlide2", [](display::Graphics& g, int) {
        slideBack(g, {shade(LAB_WALL, 0.2), LAB_WALL, shade(LAB_WALL, -0.25)});
        // The window on a starry night with the moon.
        g.lineStyle(3, OUTLINE);
        g.beginFill(WOOD_LIGHT);
        g.drawRoundRect(-250, -122, 130, 120, 18);
        g.endFill();
        g.lineStyle(2, OUTLINE);
        g.beginFill(SKY_NIGHT);
        g.drawRoundRect(-241, -113, 112, 102, 12);
        g.endFill();
        g.lineStyle();
        g.beginFill(SUNLIGHT);
        g.drawCircle(-160, -82, 14);
        g.endFill();
        g.beginFill(SKY_NIGHT);
        g.drawCircle(-154, -86, 12);
        g.endFill();
        g.beginFill(HIGHLIGHT, 0.8);
        for (auto [x, y] : {std::pair{-220.0, -95.0}, {-200.0, -50.0}, {-150.0, -35.0}, {-228.0, -60.0}})
            g.drawCircle(x, y, 1.6);
        g.endFill();
        ground(g, shade(WOOD, -0.25), 84, 4);
        // The bench and the new drink, amber this time, bubbling over a flame.
        g.lineStyle(2.5, OUTLINE);
        g.beginFill(WOOD);
        g.drawRect(100, 36, 170, 12);
        g.drawRect(112, 48, 10, 38);
        g.drawRect(248, 48, 10, 38);
        g.endFill();
        display::Matrix glow;
        glow.createGradientBox(130, 130, 0, 120, -60);
        g.lineStyle();
        g.beginGradientFill(display::GradientType::Radial, {FIRE_YELLOW, FIRE_YELLOW}, {0.45, 0}, {0, 255}, glow);
        g.drawCircle(185, 5, 65);
        g.endFill();
        g.lineStyle(2.5, OUTLINE);
        g.beginFill(HIGHLIGHT, 0.55);
        g.drawRect(177, -38, 16, 22);
        g.drawCircle(185, 6, 26);
        g.endFill();
        g.lineStyle();
        g.beginFill(PORTAL_AMBER);
        g.moveTo(163, 10);
        g.curveTo(185, 4, 207, 10);
        g.cubicCurveTo(206, 30, 164, 30, 163, 10);
        g.endFill();
        g.beginFill(HIGHLIGHT, 0.8);
        for (auto [x, y, r] : {std::array{180.0, -48.0, 4.0}, {190.0, -62.0, 3.0}, {183.0, -74.0, 2.2}})
            g.drawCircle(x, y, r);
        g.endFill();
    });
    d.layers.push_back(cast("Professor2Sprite", 20, 86 - 38 * 2.1, 2.1));
    d.layers.push_back(cast("MonsterSprite4", -150, feet(96, 0.95), 0.95, SLEEP));
    return d;
}

} // namespace

std::vector<SymbolDefinition> outroSymbols() {
    std::vector<SymbolDefinition> out;
    for (auto slide : {slide1, slide2})
        out.push_back(slide());
    for (SymbolDefinition& d : slides::story(
             "OutroText",
             {{"You did it! Every wump in the valley is full, happy and safe.",
               "¡Lo lograste! Todos los wumps del valle están llenos, felices y a salvo.",
               "Tu as réussi\u00A0! Tous les wumps de la vallée sont repus, heureux et sains et saufs.",
               "Geschafft! Alle Wumps im Tal sind satt, glücklich und wohlauf.",
               "Получилось! Все вумпы в долине сыты, довольны и целы."},
              {"Professor Guzzle is already brewing a new flavour... Thank you for playing!",
               "El profesor Guzzle ya está preparando un nuevo sabor... ¡Gracias por jugar!",
               "Le professeur Guzzle prépare déjà une nouvelle saveur… Merci d'avoir joué\u00A0!",
               "Professor Guzzle braut schon eine neue Sorte … Danke fürs Spielen!",
               "Профессор Газзл уже варит новый вкус... Спасибо за игру!"}}))
        out.push_back(std::move(d));
    out.push_back(slides::screen("OutroScreen", {"OutroSlide1", "OutroSlide2"}, "OutroText"));
    return out;
}

} // namespace art::screens
