/*
 * Joins the three scenery families into one list by calling their builders in turn, terrain first,
 * and moving the definitions across.
 */
#include "art/Library.h"
#include "art/scenery/SceneryGroups.h"

namespace art {

// Terrain, backgrounds and decorations.
std::vector<SymbolDefinition> scenerySymbols() {
    std::vector<SymbolDefinition> symbols;
    for (auto group : {scenery::terrainSymbols, scenery::backgroundSymbols, scenery::decorationSymbols})
        for (auto& d : group())
            symbols.push_back(std::move(d));
    return symbols;
}

} // namespace art
