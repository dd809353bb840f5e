#include "art/Library.h"

namespace art {

// Loader, screens, buttons, captions and cursors.
std::vector<SymbolDefinition> screenSymbols() {
    std::vector<SymbolDefinition> symbols;
    return symbols;
}

} // namespace art
