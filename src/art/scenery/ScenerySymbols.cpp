#include "art/Library.h"

namespace art {

// Terrain, backgrounds and decorations.
std::vector<SymbolDefinition> scenerySymbols() {
    std::vector<SymbolDefinition> symbols;
    return symbols;
}

} // namespace art
