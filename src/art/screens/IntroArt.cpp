/*
 * Builds the symbols for an illustrated story of four slides and the screen that shows them. Each
 * slide function starts from a drawn background and then adds cast figures as further layers, so
 * the figures stand in front of the scenery. introSymbols() gathers the shared controls, the
 * slides, the translated texts and last the screen that brings them together. The parts are tied
 * to each other by symbol name alone, so a renamed slide or text has to be renamed in the screen
 * call too. Coordinates within a slide are centred, with y growing downwards.
 */
#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/screens/SlideArt.h"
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
using namespace slides;

// The lab: a window, shelves of brews and the professor with the drink he has made.
SymbolDefinition slide1() {
    SymbolDefinition d = drawing("IntroSlide1", [](display::Graphics& g, int) {
        slideBack(g, {shade(SAGE, 0.15), SAGE, shade(SAGE, -0.25)});
        g.lineStyle(1.5, shade(SAGE, -0.2), 0.6);
        // Upright lines of the wall's grid. The first one stands 40 in from the left edge, and
        // each begins 2 units inside the top edge, so the stroke does not run over the frame. They
        // end at y 60, above the floor drawn later at 84.
        for (double x = -IN_W + 40; x < IN_W; x += 40) {
            g.moveTo(x, -IN_H + 2);
            g.lineTo(x, 60);
        }
        // The level lines keep the same spacing of 40 and stop 2 units short of both side edges.
        for (double y = -IN_H + 40; y < 60; y += 40) {
            g.moveTo(-IN_W + 2, y);
            g.lineTo(IN_W - 2, y);
        }
        // The window, sunny.
        g.lineStyle(3, OUTLINE);
        // The wooden frame is one filled block, and the sky is painted on top of it. The block is
        // 140 by 150 and the pane 120 by 130, set 10 in from each side, which leaves an even
        // border.
        g.beginFill(WOOD_LIGHT);
        g.drawRoundRect(120, -122, 140, 150, 18);
        g.endFill();
        display::Matrix sky;
        // The quarter turn makes the gradient run from top to bottom instead of left to right. The
        // box has the size and corner of the pane drawn below, so the whole run of colour falls
        // inside the glass; move the two together.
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
        // The bars come after the sky and the sun so that they lie in front. The post covers x 186
        // to 194, the middle of the pane. The crossbar is drawn as two halves that meet the post
        // at its sides, so no outline cuts across it.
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
            // The flasks stand at x -252, -206, -160 and -114, and the last ends at -88, inside
            // the shelf's right end at -70. Their bottoms are at -96 + 36 = -60, exactly the
            // shelf's top edge.
            const double fx = -252 + i * 46;
            g.lineStyle(2, OUTLINE);
            g.beginFill(HIGHLIGHT, 0.5);
            g.drawRoundRect(fx, -96, 26, 36, 10);
            g.endFill();
            g.lineStyle();
            g.beginFill(brews[i]);
            // The brew is inset 3 from each side of the glass and ends at -62, 2 above the flask's
            // bottom, so a rim of glass stays visible round it.
            g.drawRoundRect(fx + 3, -80, 20, 18, 8);
            g.endFill();
        }
        // The floor and the bench with the drink.
        ground(g, shade(WOOD, -0.2), 84, 4);
        g.lineStyle(2.5, OUTLINE);
        g.beginFill(WOOD);
        // The bench top spans y 40 to 52, and the legs begin at 52 and end at 86, a little below
        // the floor's 84, so the bench does not seem to float. The drink is placed at 200, 40, the
        // middle of the top edge.
        g.drawRect(120, 40, 160, 12);
        g.drawRect(132, 52, 10, 34);
        g.drawRect(258, 52, 10, 34);
        g.endFill();
        drinkFlask(g, 200, 40, 22);
    });
    // The height is worked back from 86, where the bench legs end: 38 units at a scale of 2.1 are
    // 79.8, which puts the figure at y 6.2. The 2.1 appears twice and both must change together.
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
            // Three curls, at y -92, -62 and -32.
            const double y = -92 + i * 30;
            g.moveTo(-270, y);
            // Each curl is two quadratic curves, one bulging up and one down. Their control points
            // lie on a straight line through the joint at -200, so the curl passes from one to the
            // other without a kink.
            g.curveTo(-235, y - 18, -200, y);
            g.curveTo(-165, y + 18, -130, y - 4);
        }
    });
    // The factor is passed both to feet() and to cast(). Keep the two equal, or the height will be
    // worked out for another size than the one drawn.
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
    // The stream has a layer of its own, added after the cast, so the drops pass in front of the
    // pipe, the portals and the monster.
    flow.draw = [](display::Graphics& g, int) {
        // Out of the pipe and down into the first portal; out of the second towards the mouth.
        std::vector<std::array<double, 3>> out, in;
        // Dividing by 13.0, one less than the number of drops, makes t run from exactly 0 to
        // exactly 1; the decimal point also avoids whole-number division. The path goes from -236,
        // -56 to -136, 34, just beside the first portal at -130, 46. The squared term bends it
        // downwards like a falling stream, and the third value shrinks from 6.5 to 5.7.
        for (int i = 0; i < 14; ++i) {
            const double t = i / 13.0;
            out.push_back({-236 + 100 * t, -56 + 20 * t + 70 * t * t, 6.5 - 0.8 * t});
        }
        // The same scheme with 12 drops, hence 11.0. The path starts at 96, -46 by the second
        // portal and ends at 168, 48, short of the monster at x 190. If a portal or the monster is
        // moved, these numbers have to follow.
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
        // star() is called between beginFill() and endFill(), so the colour and outline are chosen
        // here and not by the helper.
        star(g, 225, -75, 34, 15);
        g.endFill();
    });
    d.layers.push_back(cast("WoodRectSprite", -185, 72, 1.1, 3));
    d.layers.push_back(cast("SpikesSprite", 130, 78, 1.2));
    d.layers.push_back(cast("MonsterSprite5", -10, feet(70, 1.1), 1.1, FLY));
    return d;
}

} // namespace

std::vector<SymbolDefinition> introSymbols() {
    std::vector<SymbolDefinition> out = slides::controls();
    // The braces hold plain function pointers, so a further slide needs its function here, its
    // name in the screen call below and a text of its own.
    for (auto slide : {slide1, slide2, slide3, slide4})
        out.push_back(slide());
    for (SymbolDefinition& d : slides::story(
             "IntroText",
             {{"Professor Guzzle has brewed a drink so tasty that nobody in the valley can resist it.",
               "El profesor Guzzle ha preparado una bebida tan rica que nadie en el valle puede resistirse.",
               "Le professeur Guzzle a préparé une boisson si délicieuse que personne dans la vallée ne peut y "
               "résister.",
               "Professor Guzzle hat einen Trank gebraut, so lecker, dass niemand im Tal widerstehen kann.",
               "Профессор Газзл сварил такой вкусный напиток, что никто в долине не может перед ним устоять."},
              {"The little wumps smelled it from far away... and now they are very, very hungry!",
               "Los pequeños wumps lo olieron desde muy lejos... ¡y ahora tienen muchísima hambre!",
               "Les petits wumps l'ont senti de très loin… et maintenant, ils ont très, très faim\u00A0!",
               "Die kleinen Wumps haben ihn von Weitem gerochen … und jetzt haben sie riesigen Hunger!",
               "Маленькие вумпы учуяли его издалека... и теперь они очень-очень голодны!"},
              {"Pour the drink through pipes, portals and puzzles until every wump has had its share.",
               "Haz correr la bebida por tuberías, portales y acertijos hasta que cada wump reciba su parte.",
               "Fais couler la boisson dans les tuyaux, les portails et les énigmes jusqu'à ce que chaque wump "
               "ait sa part.",
               "Leite den Trank durch Rohre, Portale und Rätsel, bis jeder Wump seinen Anteil hat.",
               "Направь напиток по трубам, через порталы и головоломки, пока каждый вумп не получит свою "
               "порцию."},
              {"Mind the fire and the spikes: a wump must never get hurt. Ready to feed them all?",
               "Cuidado con el fuego y los pinchos: ningún wump debe hacerse daño. ¿Listo para darles de comer a "
               "todos?",
               "Attention au feu et aux piques\u00A0: aucun wump ne doit se blesser. Prêt à tous les "
               "nourrir\u00A0?",
               "Vorsicht vor Feuer und Stacheln: Kein Wump darf sich wehtun. Bereit, alle satt zu machen?",
               "Берегись огня и шипов: вумпы не должны пострадать. Готов накормить всех?"}}))
        out.push_back(std::move(d));
    // The slide names are those given to drawing() above and the last argument is the name given
    // to story(); the order here is the order of the story.
    out.push_back(slides::screen("IntroScreen", {"IntroSlide1", "IntroSlide2", "IntroSlide3", "IntroSlide4"},
                                 "IntroText"));
    return out;
}

} // namespace art::screens
