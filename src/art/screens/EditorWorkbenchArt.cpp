#include "art/Palette.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"
#include "platform/display/Graphics.h"

// The editor's empty workbench, shown until the editor's own screen is drawn: a sheet of squared
// paper, a note that the editor is on its way, and the button back to the main menu.
namespace art::screens {

using namespace palette;

std::vector<SymbolDefinition> editorWorkbenchSymbols() {
    std::vector<SymbolDefinition> out;
    out.push_back(localizedCaption(
        "EditorWorkbenchText",
        {"The level editor is still being built.\nCome back soon!",
         "El editor de niveles aún está en construcción.\n¡Vuelve pronto!",
         "L'éditeur de niveaux est encore en construction.\nReviens bientôt\u00A0!",
         "Der Level-Editor ist noch im Bau.\nSchau bald wieder vorbei!", "Редактор уровней ещё строится.\nЗагляни попозже!"},
        490, 80, 20, INK));

    SymbolDefinition screen;
    screen.name = "EditorWorkbenchSprite";
    screen.stopped = true;
    screen.requiredChildren = {"menu", "menu_text", "info_text"};
    Layer back;
    back.draw = [](display::Graphics& g, int) {
        g.lineStyle();
        g.beginFill(UI_PANEL);
        g.drawRect(0, 0, 700, 525);
        g.endFill();
        g.lineStyle(1, PLASTIC_BLUE, 0.25);
        for (double x = 25; x < 700; x += 25) {
            g.moveTo(x, 0);
            g.lineTo(x, 525);
        }
        for (double y = 25; y < 525; y += 25) {
            g.moveTo(0, y);
            g.lineTo(700, y);
        }
        g.lineStyle(3, OUTLINE);
        g.beginFill(HIGHLIGHT, 0.9);
        g.drawRoundRect(100, 190, 500, 110, 28);
        g.endFill();
    };
    screen.layers.push_back(back);
    screen.layers.push_back(instance("EditorWorkbenchText", "info_text", 350, 255));
    screen.layers.push_back(instance("BackButton", "menu", 110, 470));
    screen.layers.push_back(instance("MenuText", "menu_text", 110 + BACK_CAPTION_DX, 470));
    out.push_back(std::move(screen));
    return out;
}

} // namespace art::screens
