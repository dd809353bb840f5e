#include "art/Library.h"

namespace art {

// Small symbols that show what the library can describe.
std::vector<SymbolDefinition> exampleSymbols() {
    std::vector<SymbolDefinition> symbols;
    return symbols;
}

} // namespace art
