#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

// Controls that several screens share: the button back to the main menu with its two captions
// ("Back" to the screen before, "Menu" to the main menu).
namespace art::screens {

using namespace palette;

std::vector<SymbolDefinition> sharedScreenSymbols() {
    std::vector<SymbolDefinition> out = button("BackButton", [](display::Graphics& g, int state) {
        pill(g, BACK_BUTTON_W, 50, UI_ACCENT, state);
        arrow(g, -BACK_BUTTON_W / 2 + 26, state == 2 ? 2 : 0, 20, -1, HIGHLIGHT);
    });
    const double captionW = BACK_BUTTON_W - 56;
    out.push_back(localizedCaption("BackText", {"Back", "Atrás", "Retour", "Zurück", "Назад"}, captionW, 30, 19, INK));
    out.push_back(localizedCaption("MenuText", {"Menu", "Menú", "Menu", "Menü", "Меню"}, captionW, 30, 19, INK));
    return out;
}

} // namespace art::screens
