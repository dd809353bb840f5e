#pragma once
#include "art/SymbolDefinition.h"

#include <vector>

// The liquid, fire, explosion and portal symbols.
namespace art::effects {

// The drop that the monsters' gulp animation places as w1 to w6.
inline constexpr const char* MONSTER_DROP = "MonsterDrop";

std::vector<SymbolDefinition> liquidSymbols();
std::vector<SymbolDefinition> fireSymbols();
std::vector<SymbolDefinition> explosionSymbols();
std::vector<SymbolDefinition> portalSymbols();

} // namespace art::effects
