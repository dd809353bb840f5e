/*
 * Joins the symbols of every object family into one list, family by family.
 */
#include "art/Library.h"
#include "art/objects/ObjectGroups.h"

namespace art {

// Blocks and devices.
std::vector<SymbolDefinition> objectSymbols() {
    std::vector<SymbolDefinition> symbols;
    // The temporary vector from group() lives until the inner loop ends, so its elements can be
    // moved out.
    for (auto group :
         {objects::metalSymbols, objects::plasticSymbols, objects::woodSymbols, objects::ropeSymbols,
          objects::fieldSymbols, objects::pusherSymbols, objects::fireSymbols, objects::deviceSymbols})
        for (auto& d : group())
            symbols.push_back(std::move(d));
    return symbols;
}

} // namespace art
