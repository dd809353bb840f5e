/*
 * Builds the two result screens from shared pieces. The curtain animations are computed from the
 * frame number alone, through one drawing function that takes how far the curtains are closed. The
 * won and lost panels start from the same card, buttons and logo, and then each adds its own
 * title, extra button and picture. A screen finally stacks both curtain animations and one panel
 * as named children at (0, 0), so every piece is drawn directly in stage coordinates.
 */
#include "art/Palette.h"
#include "art/characters/Pen.h"
#include "art/characters/monster/MonsterDraw.h"
#include "art/characters/monster/MonsterLook.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "art/screens/SlideArt.h"
#include "platform/display/Graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The result screens after a level: velvet curtains close over the scene, the panel of the result
// shows on them (the stars won, or a sad monster), and when a button has chosen what comes next the
// curtains open on it. The arts' origin is the stage's top-left corner.
namespace art::screens {
namespace {

using namespace palette;

// The closing curtains meet on their frame CLOSED (= total - 3: the game shows the panel there and
// never shows the last three frames); the opening curtains start closed and are gone on their last.
constexpr int CLOSE_FRAMES = 18, CLOSED = CLOSE_FRAMES - 3;
// The opening runs from frame 1, fully closed, to frame 16, where the curtains have no width left.
constexpr int OPEN_FRAMES = 16;
constexpr std::uint32_t VELVET = 0x9E2B4A;
// The card and the row under it stay clear of the achievements' pop-up labels (from y 431 down).
constexpr double CARD_X = 170, CARD_Y = 80, CARD_W = 360, CARD_H = 262;
// The buttons, 46 high around y 294, end at 317, above the card's lower edge at 342. The lower
// row's button is 44 high and ends at 416.
constexpr double ROW_Y = CARD_Y + 214, BELOW_Y = 394;

double easeInOut(double t) {
    // The clamp matters for the closing's last three frames, which pass more than 1. Frame 18
    // gives 17 / 14, about 1.21, and without the clamp the curve would come back to about 0.84 and
    // part the curtains again.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// One curtain from the stage's edge `side` (-1 left, 1 right) reaching `reach` px towards the centre.
void curtain(display::Graphics& g, int side, double reach) {
    // A curtain this narrow is skipped, which also avoids a gradient box with no width.
    if (reach <= 0.5) return;
    // Subtracting side * reach moves towards the centre from either edge: with a reach of 100 the
    // inner edge is at 100 on the left and at 600 on the right.
    const double edge = side < 0 ? 0 : 700, inner = edge - side * reach;
    const double left = std::min(edge, inner), w = std::abs(edge - inner);
    display::Matrix m;
    // The box covers the same span as the rectangle below, so the shading is squeezed along with
    // the curtain.
    m.createGradientBox(w, 525, 0, left, 0);
    g.lineStyle();
    g.beginGradientFill(display::GradientType::Linear,
                        {shade(VELVET, -0.35), VELVET, shade(VELVET, 0.12), VELVET, shade(VELVET, -0.35)},
                        {1, 1, 1, 1, 1}, {0, 60, 128, 196, 255}, m);
    g.drawRect(left, 0, w, 525);
    g.endFill();
    // Folds: soft darker stripes that bunch up towards the outer edge.
    g.beginFill(shade(VELVET, -0.4), 0.45);
    for (int i = 1; i < 7; ++i) {
        // The folds divide the reach into sevenths while each keeps its width of 6. At the full
        // 352 they are about 50 apart, at a reach of 70 only 10.
        const double x = edge - side * reach * (i / 7.0);
        g.drawRect(x - 3, 0, 6, 525);
    }
    g.endFill();
    // The hem on the inner edge, with a golden trim.
    g.lineStyle(3, OUTLINE);
    g.moveTo(inner, 0);
    g.lineTo(inner, 525);
    g.lineStyle(4, STAR, 0.9);
    // Adding side * 4 goes back towards the curtain's own side, so the trim lies on the cloth and
    // not beyond the hem.
    g.moveTo(inner + side * 4, 0);
    g.lineTo(inner + side * 4, 525);
}

void curtains(display::Graphics& g, double closed) {
    // Half the stage is 350, so at 1 the curtains overlap by 4 in the middle and leave no gap. The
    // right one is drawn second and lies on top.
    curtain(g, -1, 352 * closed);
    curtain(g, 1, 352 * closed);
    // The pelmet along the top.
    g.lineStyle(3, OUTLINE);
    g.beginFill(shade(VELVET, -0.2));
    g.moveTo(0, 0);
    g.lineTo(700, 0);
    g.lineTo(700, 34);
    // Ten scallops of 70 run from right to left, continuing the path from (700, 34). The first
    // bends through the control point (665, 54) to (630, 34), and the last ends at x 0.
    for (int i = 0; i < 10; ++i)
        g.curveTo(700 - i * 70 - 35, 54, 700 - (i + 1) * 70, 34);
    g.lineTo(0, 0);
    g.endFill();
    g.lineStyle(3, STAR, 0.85);
    g.moveTo(0, 28);
    g.lineTo(700, 28);
}

SymbolDefinition closeAnimation() {
    SymbolDefinition d;
    d.name = "ResultCloseSprite";
    d.frames = CLOSE_FRAMES;
    d.stopFrames = {CLOSE_FRAMES};
    Layer l;
    // Frame 1 gives 0 and frame 15 gives 14 / 14 = 1, so the curtains have met on CLOSED and stay
    // shut through frame 18.
    l.draw = [](display::Graphics& g, int frame) { curtains(g, easeInOut((frame - 1) / double(CLOSED - 1))); };
    d.layers.push_back(std::move(l));
    return d;
}

SymbolDefinition openAnimation() {
    SymbolDefinition d;
    d.name = "ResultOpenSprite";
    d.frames = OPEN_FRAMES;
    d.stopFrames = {OPEN_FRAMES};
    Layer l;
    l.draw = [](display::Graphics& g, int frame) {
        curtains(g, 1 - easeInOut((frame - 1) / double(OPEN_FRAMES - 1)));
    };
    d.layers.push_back(std::move(l));
    return d;
}

// Frame 1 a star won, frame 2 one missed.
SymbolDefinition resultStar() {
    SymbolDefinition d;
    d.name = "ResultStarSprite";
    d.frames = 2;
    // The two frames are states and not an animation, so the star is held still.
    d.stopped = true;
    Layer l;
    l.draw = [](display::Graphics& g, int frame) {
        const bool won = frame == 1;
        g.lineStyle();
        g.beginFill(SHADOW, 0.3);
        slides::star(g, 2, 4, 30, 13);
        g.endFill();
        g.lineStyle(3, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
        g.beginFill(won ? STAR : shade(UI_PANEL, -0.3));
        slides::star(g, 0, 0, 30, 13);
        g.endFill();
        // A missed star keeps its shadow and outline but gets no shine.
        if (!won) return;
        g.lineStyle();
        g.beginFill(HIGHLIGHT, 0.6);
        g.drawEllipse(-10, -14, 10, 7);
        g.endFill();
    };
    d.layers.push_back(std::move(l));
    return d;
}

// The first monster of the game, pale and sad: it never got its drink. Its feet rest on y + 34.
void sadMonster(display::Graphics& g, double x, double y) {
    constexpr double SCALE = 0.95;
    const monster::Look& look = monster::look(0);
    // Only the fields set below differ from the resting pose.
    monster::Pose p = monster::restingPose();
    p.pale = 0.3;
    p.eyeOpen = 0.6;
    p.lookY = 0.5;
    p.brows = 1;
    p.browLift = 1;
    p.smile = -6;
    p.mouthWidth = 0.4;
    p.blush = 0;
    p.armL = p.armR = 4;
    p.squashX = 1.03;
    p.squashY = 0.97;
    const double feet = y + 34;
    g.lineStyle();
    g.beginFill(SHADOW, 0.25);
    g.drawEllipse(x - 40, feet - 6, 80, 12);
    g.endFill();
    paint::Pen pen(g);
    // FEET_Y is in the monster's own units, so it is scaled before it is taken off. That keeps the
    // feet on the shadow if SCALE changes.
    pen.translate(x, feet - monster::FEET_Y * SCALE);
    pen.scale(SCALE, SCALE);
    monster::drawMonster(pen, look, p);
    // A tear running down from under the left eye.
    const double tx = -look.eyeGap - look.eyeRadius * 0.3, ty = look.eyeY + look.eyeRadius * 1.25;
    pen.lineStyle(2, OUTLINE);
    pen.beginFill(LIQUID);
    pen.moveTo(tx, ty);
    pen.curveTo(tx + 5, ty + 8, tx + 2, ty + 11);
    pen.curveTo(tx - 3, ty + 12, tx - 3, ty + 7);
    pen.curveTo(tx - 3, ty + 4, tx, ty);
    pen.endFill();
}

// The panel's common part: the card, the restart and menu buttons, more games and the logo.
void addCommon(SymbolDefinition& panel) {
    // This assignment replaces the whole list, so a panel must call addCommon() before it adds
    // names of its own. "res_text" is required here, but each panel places it itself with its own
    // title.
    panel.requiredChildren = {"more", "restart", "menu", "brand", "res_text", "more_text", "menu_text"};
    Layer card;
    card.draw = [](display::Graphics& g, int) { framedCard(g, CARD_X, CARD_Y, CARD_W, CARD_H); };
    panel.layers.push_back(std::move(card));
    panel.layers.push_back(instance("ResultMenuButton", "menu", 245, ROW_Y));
    // The caption sits right of the button's middle because the house icon takes up the left part.
    panel.layers.push_back(instance("MenuText", "menu_text", 245 + BACK_CAPTION_DX / 2 + 8, ROW_Y));
    panel.layers.push_back(instance("ResultRestartButton", "restart", 350, ROW_Y));
    panel.layers.push_back(instance("MainMenuMoreButton", "more", 255, BELOW_Y));
    panel.layers.push_back(instance("MainMenuMoreText", "more_text", 255, BELOW_Y));
    panel.layers.push_back(instance("MainMenuBrand", "brand", 470, BELOW_Y));
}

SymbolDefinition wonPanel() {
    SymbolDefinition panel;
    panel.name = "ResultWonPanel";
    panel.stopped = true;
    addCommon(panel);
    for (const char* c : {"next", "next_text", "compl_text", "star1", "star2", "star3"})
        panel.requiredChildren.push_back(c);
    panel.layers.push_back(instance("ResultWonTitleText", "res_text", 350, CARD_Y + 40));
    panel.layers.push_back(instance("ResultCompleteText", "compl_text", 350, CARD_Y + 82));
    panel.layers.push_back(instance("ResultStarSprite", "star1", 280, CARD_Y + 148));
    // The middle star is 1.2 times as large and 10 higher. Its radius of 36 spans x 314 to 386,
    // which leaves 4 to the side stars, whose tips reach at most 310 and 390.
    panel.layers.push_back(instance("ResultStarSprite", "star2", 350, CARD_Y + 138, 1.2));
    panel.layers.push_back(instance("ResultStarSprite", "star3", 420, CARD_Y + 148));
    panel.layers.push_back(instance("ResultNextButton", "next", 458, ROW_Y));
    // The words are 8 left of the button's middle to leave room for the arrow at its right end.
    // The walk button has no arrow, so its caption is centred.
    panel.layers.push_back(instance("ResultNextText", "next_text", 450, ROW_Y));
    return panel;
}

SymbolDefinition lostPanel() {
    SymbolDefinition panel;
    panel.name = "ResultLostPanel";
    panel.stopped = true;
    addCommon(panel);
    for (const char* c : {"walk", "walk_text"})
        panel.requiredChildren.push_back(c);
    Layer monster;
    monster.draw = [](display::Graphics& g, int) { sadMonster(g, 350, CARD_Y + 128); };
    // Position 1 is right above the card, which addCommon() pushes first, and below the buttons.
    // Putting another layer before the card would break this.
    panel.layers.insert(panel.layers.begin() + 1, std::move(monster));
    panel.layers.push_back(instance("ResultLostTitleText", "res_text", 350, CARD_Y + 40));
    panel.layers.push_back(instance("ResultWalkButton", "walk", 458, ROW_Y));
    panel.layers.push_back(instance("ResultWalkText", "walk_text", 458, ROW_Y));
    return panel;
}

SymbolDefinition resultScreen(const std::string& name, const std::string& panel) {
    SymbolDefinition d;
    d.name = name;
    d.stopped = true;
    d.requiredChildren = {"close", "open", "main"};
    d.layers.push_back(instance("ResultCloseSprite", "close", 0, 0));
    d.layers.push_back(instance("ResultOpenSprite", "open", 0, 0));
    // The panel is the last layer, so it shows over the closed curtains.
    d.layers.push_back(instance(panel, "main", 0, 0));
    return d;
}

} // namespace

std::vector<SymbolDefinition> resultSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(closeAnimation());
    out.push_back(openAnimation());
    out.push_back(resultStar());
    for (SymbolDefinition& b : button("ResultRestartButton", [](display::Graphics& g, int state) {
             roundButton(g, 25, UI_ACCENT, state);
             // In state 2 the icon is drawn 2 lower; the menu and next buttons do the same with
             // theirs.
             restartIcon(g, 0, state == 2 ? 2 : 0, 30);
         }))
        out.push_back(std::move(b));
    for (SymbolDefinition& b : button("ResultMenuButton", [](display::Graphics& g, int state) {
             pill(g, 124, 46, PLASTIC_BLUE, state);
             houseIcon(g, -40, state == 2 ? 2 : 0, 20);
         }))
        out.push_back(std::move(b));
    for (SymbolDefinition& b : button("ResultNextButton", [](display::Graphics& g, int state) {
             pill(g, 132, 46, UI_GOOD, state);
             arrow(g, 46, state == 2 ? 2 : 0, 18, 1, HIGHLIGHT);
         }))
        out.push_back(std::move(b));
    for (SymbolDefinition& b : button("ResultWalkButton", [](display::Graphics& g, int state) {
             pill(g, 132, 46, UI_GOOD, state);
         }))
        out.push_back(std::move(b));
    out.push_back(localizedTitle("ResultWonTitleText",
                                 {"Well done!", "¡Bien hecho!", "Bravo\u00A0!", "Gut gemacht!", "Отлично!"}, 320, 52,
                                 34));
    out.push_back(localizedTitle("ResultLostTitleText",
                                 {"Oh no!", "¡Oh, no!", "Oh non\u00A0!", "Oh nein!", "Ой-ой!"}, 320, 52, 34));
    out.push_back(localizedCaption("ResultCompleteText",
                                   {"Level complete", "Nivel superado", "Niveau terminé", "Level geschafft",
                                    "Уровень пройден"},
                                   300, 30, 19, INK));
    out.push_back(localizedCaption("ResultNextText", {"Next", "Siguiente", "Suivant", "Weiter", "Дальше"}, 96, 27,
                                   18, INK));
    out.push_back(localizedCaption("ResultWalkText",
                                   WALKTHROUGH_WORDS, 120, 24, 15,
                                   INK));
    out.push_back(wonPanel());
    out.push_back(lostPanel());
    // The second argument must equal the name set in wonPanel() or lostPanel(), as the panel is
    // placed by that string.
    out.push_back(resultScreen("NextLevelMenuNew", "ResultWonPanel"));
    out.push_back(resultScreen("RestartMenuSprite", "ResultLostPanel"));
    return out;
}

} // namespace art::screens
