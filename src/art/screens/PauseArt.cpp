#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

// The pause screen over a frozen level: the scene dimmed below the status bar (which stays usable)
// and a card saying the game is paused and how to play on. The art's origin is the stage's top-left
// corner.
namespace art::screens {
namespace {

using namespace palette;

constexpr double DIM_TOP = 50; // just below the status bar's strip
constexpr double CARD_X = 190, CARD_Y = 190, CARD_W = 320, CARD_H = 170;
constexpr double KEY_X = 246, KEY_Y = 318;

// A key cap with the letter P.
void keyCap(display::Graphics& g) {
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    g.drawRoundRect(KEY_X - 19, KEY_Y - 15, 40, 38, 10);
    g.endFill();
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(shade(METAL_LIGHT, -0.15));
    g.drawRoundRect(KEY_X - 20, KEY_Y - 19, 40, 38, 10);
    g.endFill();
    g.lineStyle(1.5, OUTLINE, 0.5);
    g.beginFill(HIGHLIGHT);
    g.drawRoundRect(KEY_X - 15, KEY_Y - 17, 30, 28, 7);
    g.endFill();
}

} // namespace

std::vector<SymbolDefinition> pauseSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(localizedTitle("PauseTitleText", {"Paused", "Pausa", "Pause", "Pause", "Пауза"}, 280, 52, 34));
    out.push_back(localizedParagraph("PausePressText",
                                   {"Press P to play on", "Pulsa P para seguir", "Appuie sur P pour reprendre",
                                    "Drück P zum Weiterspielen", "Нажми P, чтобы продолжить"},
                                   220, 50, 16, INK));

    SymbolDefinition screen;
    screen.name = "PauseSprite";
    screen.stopped = true;
    screen.requiredChildren = {"pause_text", "p_text"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        // The dim takes the pointer, so the frozen scene beneath gets no clicks.
        g.lineStyle();
        g.beginFill(SKY_NIGHT, 0.55);
        g.drawRect(0, DIM_TOP, 700, 525 - DIM_TOP);
        g.endFill();
        framedCard(g, CARD_X, CARD_Y, CARD_W, CARD_H);
        keyCap(g);
    };
    screen.layers.push_back(std::move(back));
    screen.layers.push_back(caption("P", KEY_X - 15, KEY_Y - 16, 30, 26, 17, INK));
    screen.layers.push_back(instance("PauseTitleText", "pause_text", CARD_X + CARD_W / 2, CARD_Y + 50));
    screen.layers.push_back(instance("PausePressText", "p_text", KEY_X + 138, KEY_Y));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
