#pragma once
#include "art/SymbolDefinition.h"

#include <vector>

namespace art {

// The music and effects toggles of the stage's top-right corner (MusicButtonSprite and
// SoundButtonSprite): stopped clips of four frames, 1 on, 2 on and hovered, 3 off, 4 off and hovered.
// The registration point is the top-left corner, so that x plus width is the right edge.
std::vector<SymbolDefinition> soundToggleSymbols();

// The size of both toggles' art, unscaled.
constexpr double SOUND_TOGGLE_SIZE = 56;

} // namespace art
