/*
 * Collects the symbol definitions of the screens' groups into one list, and supplies the helper
 * with which the groups place a symbol as a child.
 */
#include "art/Library.h"
#include "art/screens/ScreenArt.h"
#include "art/screens/ScreenParts.h"

namespace art {

namespace screens {

// The child is referred to by name, so a group can place a symbol that another group defines.
Layer instance(std::string symbol, std::string instanceName, double x, double y, double scale) {
    Layer l;
    l.symbol = std::move(symbol);
    l.instanceName = std::move(instanceName);
    l.pose = [x, y, scale](int) { return at(x, y, scale); };
    return l;
}

} // namespace screens

// Loader, screens, buttons, captions and cursors.
std::vector<SymbolDefinition> screenSymbols() {
    std::vector<SymbolDefinition> symbols;
    // The list deduces to one function pointer type, so a new group needs the same signature. Each
    // returned vector lives until its inner loop ends, which allows moving the definitions out.
    for (auto group : {screens::loaderSymbols, screens::cursorSymbols, screens::splashSymbols,
                       screens::sharedScreenSymbols, screens::introSymbols, screens::outroSymbols,
                       screens::mainMenuSymbols, screens::levelChooseSymbols, screens::creditsSymbols,
                       screens::editorSymbols, screens::editorPanelSymbols, screens::editorPaletteSymbols,
                       screens::statusBarSymbols, screens::pauseSymbols, screens::resultSymbols,
                       screens::achievementSymbols, screens::tutorialSymbols})
        for (SymbolDefinition& d : group())
            symbols.push_back(std::move(d));
    return symbols;
}

} // namespace art
