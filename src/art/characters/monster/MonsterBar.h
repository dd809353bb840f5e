#pragma once
#include "art/SymbolDefinition.h"

namespace art::monster {

// MonsterBarSpriteX: the feeding bar above a monster, 100 frames; frame n is filled n per cent.
SymbolDefinition feedingBar();
constexpr int BAR_FRAMES = 100;

} // namespace art::monster
