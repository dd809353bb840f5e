/*
 * Builds the symbols of the credits screen and returns them as one list: the contact button, the
 * localized captions and the screen that places them by name. The list starts as what button()
 * returns, and the rest is appended to it. The back and more buttons with their captions are also
 * placed by name, but are not added to the list here. Later layers lie over earlier ones, so the
 * background comes first and captions follow their buttons.
 */
#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

// The credits: the title, a card telling who made the game and how, a button to write to us, more
// games and the way back. The art's origin is the stage's top-left corner.
namespace art::screens {
namespace {

using namespace palette;

// The card is centred across the 700 wide stage (80 + 540 / 2 = 350) and ends at y = 346. The
// contact button, 48 high around 392, starts at 368, so a taller card soon runs into it.
constexpr double CARD_X = 80, CARD_Y = 96, CARD_W = 540, CARD_H = 250;
constexpr double CONTACT_Y = 392, BAR_Y = 470;

// An envelope, for the button that opens a mail to us.
void envelope(display::Graphics& g, double x, double y) {
    g.lineStyle(2.5, OUTLINE, 1, display::CapsStyle::Round, display::JointStyle::Round);
    g.beginFill(HIGHLIGHT);
    g.drawRoundRect(x - 16, y - 11, 32, 22, 5);
    g.endFill();
    // The flap is drawn after endFill, as a bare line over the white body.
    g.moveTo(x - 14, y - 8);
    g.lineTo(x, y + 3);
    g.lineTo(x + 14, y - 8);
}

} // namespace

std::vector<SymbolDefinition> creditsSymbols() {
    std::vector<SymbolDefinition> out = button("CreditsContactButton", [](display::Graphics& g, int state) {
        pill(g, 240, 48, PLASTIC_BLUE, state);
        // The envelope moves down by 2 in state 2, while pill() gets the state to draw the
        // button's own look.
        envelope(g, -90, state == 2 ? 2 : 0);
    });
    out.push_back(localizedTitle("CreditsTitleText", {"Credits", "Créditos", "Crédits", "Mitwirkende", "Авторы"}, 440,
                                 52, 34));
    // The text box is 500 by 226, which leaves 20 free at the card's sides and 12 at its top and
    // bottom. A longer text in any of the five languages has to fit the same box.
    out.push_back(localizedCaption(
        "CreditsAboutText",
        {"A physics puzzle about hungry monsters and a very tasty drink.\n\nIdea, levels and code, pictures, "
         "animation, music and sound: the Guzzlewump team.\n\nEvery picture and every sound is made by the game "
         "itself, from code.\n\nThank you for playing!",
         "Un rompecabezas de física sobre monstruos hambrientos y una bebida riquísima.\n\nIdea, niveles y código, "
         "dibujos, animación, música y sonido: el equipo de Guzzlewump.\n\nEl propio juego crea cada imagen y cada "
         "sonido a partir de código.\n\n¡Gracias por jugar!",
         "Un casse-tête physique avec des monstres affamés et une boisson délicieuse.\n\nIdée, niveaux et code, "
         "dessins, animation, musique et sons\u00A0: l'équipe Guzzlewump.\n\nChaque image et chaque son sont créés "
         "par le jeu lui-même, à partir de code.\n\nMerci d'avoir joué\u00A0!",
         "Ein Physik-Knobelspiel über hungrige Monster und einen sehr leckeren Trank.\n\nIdee, Level und Code, "
         "Bilder, Animation, Musik und Klang: das Guzzlewump-Team.\n\nJedes Bild und jeder Klang entsteht im Spiel "
         "selbst, aus Code.\n\nDanke fürs Spielen!",
         "Физическая головоломка о голодных монстрах и очень вкусном напитке.\n\nИдея, уровни и код, рисунки, "
         "анимация, музыка и звуки: команда Guzzlewump.\n\nКаждую картинку и каждый звук игра создаёт сама, из "
         "кода.\n\nСпасибо за игру!"},
        CARD_W - 40, CARD_H - 24, 16, INK));
    out.push_back(localizedCaption("CreditsContactText",
                                   {"Write to us", "Escríbenos", "Écris-nous", "Schreib uns", "Напиши нам"}, 170, 30,
                                   19, INK));

    SymbolDefinition screen;
    screen.name = "CreditsMenuBack";
    screen.stopped = true;
    // These must match the instance names given to the layers below, captions included.
    screen.requiredChildren = {"back",        "contact",   "more",      "credits_text",
                               "back_text",   "more_text", "about_text", "contact_text"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        // The backdrop starts at (0, 0) because this screen's origin is the stage's corner; the
        // achievements' screen, centred on its origin, starts at (-350, -262.5).
        backdrop(g, 0, 0, 700, 525);
        framedCard(g, CARD_X, CARD_Y, CARD_W, CARD_H);
    };
    screen.layers.push_back(back);
    screen.layers.push_back(instance("CreditsTitleText", "credits_text", 350, 48));
    screen.layers.push_back(instance("CreditsAboutText", "about_text", CARD_X + CARD_W / 2, CARD_Y + CARD_H / 2));
    screen.layers.push_back(instance("CreditsContactButton", "contact", 350, CONTACT_Y));
    // The caption is shifted 20 to the right to make room for the envelope. At 170 wide it spans
    // 285 to 455, while the envelope, centred on 260, ends at 276.
    screen.layers.push_back(instance("CreditsContactText", "contact_text", 350 + 20, CONTACT_Y));
    screen.layers.push_back(instance("BackButton", "back", 110, BAR_Y));
    screen.layers.push_back(instance("BackText", "back_text", 110 + BACK_CAPTION_DX, BAR_Y));
    screen.layers.push_back(instance("MainMenuMoreButton", "more", 575, BAR_Y));
    screen.layers.push_back(instance("MainMenuMoreText", "more_text", 575, BAR_Y));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
