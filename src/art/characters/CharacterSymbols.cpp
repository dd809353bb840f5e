#include "art/Library.h"

namespace art {

// Monsters, professors, the liquid cannon, liquid, fire, explosions and portals.
std::vector<SymbolDefinition> characterSymbols() {
    std::vector<SymbolDefinition> symbols;
    return symbols;
}

} // namespace art
