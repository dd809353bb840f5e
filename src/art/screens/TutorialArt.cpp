/*
 * Turns a table of hints into symbols, two for each row: the words in five languages, and the hint
 * itself, which draws the card and picture and holds the words as a child. The table pairs a name
 * and its translations with a drawing function, so a new hint is one more row. Pictures and text
 * share the scene coordinates fixed by the card constants, and nothing is drawn until a hint's
 * layer calls its stored function.
 */
#include "art/Palette.h"
#include "art/screens/Pictograms.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

#include <functional>
#include <string>

// The tutorial hints: each a card drawn into the level's scene just below the status bar, with a
// picture of what to use on the left and the words, one frame of the child `text` per language, on
// the right. A hint's origin is the scene's top-left corner.
namespace art::screens {
namespace {

using namespace palette;

// The card spans x 130 to 570 and y 56 to 128. Everything else is derived from it, so moving the
// card carries its contents along.
constexpr double CARD_X = 130, CARD_Y = 56, CARD_W = 440, CARD_H = 72;
// The plate's centre, (170, 92). Its radius of 28 is set in card() and leaves 8 px above and
// below.
constexpr double BADGE_X = CARD_X + 40, MIDDLE_Y = CARD_Y + CARD_H / 2;
// The text runs from x = 206, 8 px right of the plate, to 556, 14 px short of the card's edge.
constexpr double TEXT_X = CARD_X + 76, TEXT_W = CARD_W - 90;

// `name` also yields the name of the words' symbol, so it must be unique in the table. `words`
// goes by position: English, Spanish, French, German, Russian. A row with fewer than five still
// compiles and leaves null pointers at the end.
struct Hint {
    const char* name;
    std::function<void(display::Graphics&)> picture;
    std::array<const char*, 5> words;
};

// The picture of a thing to click: the thing, and a pointing hand at its lower right.
std::function<void(display::Graphics&)> click(void (*thing)(display::Graphics&, double, double, double)) {
    // The pointer is captured by value because the returned function outlives this call. The thing
    // is shifted up and left of the plate's centre to make room for the hand, which is drawn
    // second and so lies on top.
    return [thing](display::Graphics& g) {
        thing(g, BADGE_X - 4, MIDDLE_Y - 3, 0.8);
        pictograms::pointerHand(g, BADGE_X + 16, MIDDLE_Y + 14, 0.55);
    };
}

// Builds a fresh table on each call, which lets the caller move parts out of it. Rows about
// something to click go through click(); the three without a pointing hand give a lambda with
// their own position and scale.
std::vector<Hint> hints() {
    using namespace pictograms;
    return {
        {"Tutorial21n", click(pouringFlask),
         {"Click the professor to pour the drink", "Haz clic en el profesor para servir la bebida",
          "Clique sur le professeur pour verser la boisson", "Klick auf den Professor, damit er den Trank gießt",
          "Щёлкни по профессору, чтобы налить напиток"}},
        {"Tutorial22n", click(toggleSwitch),
         {"Click the professor again to stop pouring and save the drink",
          "Vuelve a hacer clic en el profesor para dejar de servir y ahorrar bebida",
          "Clique encore sur le professeur pour arrêter de verser et garder de la boisson",
          "Klick noch einmal auf den Professor, um aufzuhören und Trank zu sparen",
          "Щёлкни по профессору ещё раз, чтобы остановиться и сберечь напиток"}},
        {"Tutorial11", click(candle),
         {"Click the candle to light it: fire burns wood away", "Haz clic en la vela para encenderla: el fuego quema la madera",
          "Clique sur la bougie pour l'allumer\u00A0: le feu brûle le bois",
          "Klick auf die Kerze, um sie anzuzünden: Feuer verbrennt Holz",
          "Щёлкни по свече, чтобы зажечь её: огонь сжигает дерево"}},
        {"Tutorial12", [](display::Graphics& g) { pictograms::hungryMouth(g, BADGE_X, MIDDLE_Y + 2, 0.95); },
         {"Yum! Keep pouring until every monster is full", "¡Ñam! Sigue sirviendo hasta que todos los monstruos estén llenos",
          "Miam\u00A0! Continue jusqu'à ce que chaque monstre soit repu",
          "Mampf! Gieß weiter, bis jedes Monster satt ist", "Ням! Лей, пока все монстры не наедятся"}},
        {"Tutorial31n", click(pusher),
         {"Click the pusher to give things a shove", "Haz clic en el empujador para dar un empujón",
          "Clique sur le pousseur pour donner une poussée", "Klick auf den Schieber, um etwas anzustoßen",
          "Щёлкни по толкателю, чтобы дать толчок"}},
        {"Tutorial41n", click(fan),
         {"Click the fan to switch its wind on or off", "Haz clic en el ventilador para encender o apagar su viento",
          "Clique sur le ventilateur pour lancer ou couper son vent",
          "Klick auf den Ventilator, um seinen Wind an- oder auszuschalten",
          "Щёлкни по вентилятору, чтобы включить или выключить ветер"}},
        {"Tutorial23n", click(magnet),
         {"Click the magnet to switch it on: it pulls metal", "Haz clic en el imán para encenderlo: atrae el metal",
          "Clique sur l'aimant pour l'allumer\u00A0: il attire le métal",
          "Klick auf den Magneten, um ihn einzuschalten: Er zieht Metall an",
          "Щёлкни по магниту, чтобы включить его: он притягивает металл"}},
        {"Tutorial31", [](display::Graphics& g) { pictograms::draggedBlock(g, BADGE_X, MIDDLE_Y, 0.85); },
         {"Drag the plastic blocks with the mouse", "Arrastra los bloques de plástico con el ratón",
          "Fais glisser les blocs en plastique avec la souris", "Zieh die Plastikblöcke mit der Maus",
          "Перетаскивай пластиковые блоки мышью"}},
        {"Tutorial32", click(cannon),
         {"Now click the cannon to fire the drink", "Ahora haz clic en el cañón para disparar la bebida",
          "Maintenant, clique sur le canon pour tirer la boisson",
          "Jetzt klick auf die Kanone, um den Trank abzufeuern",
          "Теперь щёлкни по пушке, чтобы выстрелить напитком"}},
        {"Tutorial91", [](display::Graphics& g) { pictograms::lightBulb(g, BADGE_X, MIDDLE_Y, 0.9); },
         {"Devices work best at the right moment: watch first, then click",
          "Los aparatos funcionan mejor en el momento justo: primero mira, luego haz clic",
          "Les appareils marchent mieux au bon moment\u00A0: observe, puis clique",
          "Geräte wirken am besten im richtigen Moment: erst schauen, dann klicken",
          "Устройства лучше включать вовремя: сначала смотри, потом щёлкай"}},
        {"Tutorial111", click(toggleSwitch),
         {"Every device can be switched on and off as often as you like",
          "Cada aparato se puede encender y apagar tantas veces como quieras",
          "Chaque appareil s'allume et s'éteint autant de fois que tu veux",
          "Jedes Gerät lässt sich beliebig oft ein- und ausschalten",
          "Любое устройство можно включать и выключать сколько угодно"}},
    };
}

// Draws back to front: the shadow, shifted 3 px right and 6 px down so that its edge shows, then
// the panel, then the plate. The picture must come after this or the panel would cover it.
void card(display::Graphics& g) {
    g.lineStyle();
    g.beginFill(SHADOW, 0.35);
    g.drawRoundRect(CARD_X + 3, CARD_Y + 6, CARD_W, CARD_H, 30);
    g.endFill();
    g.lineStyle(3, OUTLINE);
    g.beginFill(UI_PANEL, 0.96);
    g.drawRoundRect(CARD_X, CARD_Y, CARD_W, CARD_H, 30);
    g.endFill();
    // The picture's round plate.
    g.lineStyle(2.5, OUTLINE);
    g.beginFill(shade(UI_ACCENT, 0.55));
    g.drawCircle(BADGE_X, MIDDLE_Y, 28);
    g.endFill();
}

} // namespace

std::vector<SymbolDefinition> tutorialSymbols() {
    std::vector<SymbolDefinition> out;
    // The reference is not const because the picture is moved out of the row below; the name and
    // words are read from the same row.
    for (Hint& h : hints()) {
        const std::string words = std::string(h.name) + "Text";
        // All five translations share a box of 350 by 62 px, so check the longest one when the
        // wording or the card's size changes.
        out.push_back(localizedParagraph(words, h.words, TEXT_W, CARD_H - 10, 16, INK));
        SymbolDefinition d;
        d.name = h.name;
        // Must match the instance name given to the words' layer below.
        d.requiredChildren = {"text"};
        Layer back;
        // The layer owns its picture, since the table is gone once the loop ends. After this line
        // h.picture must not be used again.
        back.draw = [picture = std::move(h.picture)](display::Graphics& g, int) {
            card(g);
            picture(g);
        };
        d.layers.push_back(std::move(back));
        // Placed by its middle: 206 + 350 / 2 = 381 across, level with the plate's centre.
        d.layers.push_back(instance(words, "text", TEXT_X + TEXT_W / 2, MIDDLE_Y));
        out.push_back(std::move(d));
    }
    return out;
}

} // namespace art::screens
