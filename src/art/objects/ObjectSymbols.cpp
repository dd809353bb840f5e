#include "art/Library.h"

namespace art {

// Blocks and devices.
std::vector<SymbolDefinition> objectSymbols() {
    std::vector<SymbolDefinition> symbols;
    return symbols;
}

} // namespace art
