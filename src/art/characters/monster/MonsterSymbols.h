#pragma once
#include "art/SymbolDefinition.h"

#include <string>
#include <vector>

namespace art::monster {

// MonsterSprite1 to MonsterSprite6, their state clips, and the feeding bar MonsterBarSpriteX.
std::vector<SymbolDefinition> monsterSymbols();

// "MonsterSpriteN" for look 0 to 5, and the name of its state clip on top-level frame `frame`.
std::string spriteName(int look);
std::string stateClipName(int look, int frame);

} // namespace art::monster
