#pragma once
#include "art/SymbolDefinition.h"

#include <vector>

// The families of scenery art, one file each; ScenerySymbols.cpp gathers them into the group the
// library registers.
namespace art::scenery {

std::vector<SymbolDefinition> terrainSymbols();    // the ground texture, its mask piece and the edging
std::vector<SymbolDefinition> backgroundSymbols(); // the ten level backgrounds
std::vector<SymbolDefinition> decorationSymbols(); // the fourteen animated decorations

} // namespace art::scenery
