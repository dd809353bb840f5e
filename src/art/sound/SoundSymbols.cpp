#include "art/Library.h"

namespace art {

// Music and sound effects.
std::vector<SymbolDefinition> soundSymbols() {
    std::vector<SymbolDefinition> symbols;
    return symbols;
}

} // namespace art
