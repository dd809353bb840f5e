#pragma once
#include "art/SymbolDefinition.h"

#include <vector>

namespace art::cannon {

// CannonSpritee: the wall mount and the barrel `main` (turned by the game), whose three frames are
// the poses off, taking a drop in and shooting; each pose holds the barrel with its gauge
// `indicator`. The barrel points along +x from its pivot; drops leave from MUZZLE_X, 0.
std::vector<SymbolDefinition> cannonSymbols();

constexpr double PIVOT_X = 7;
constexpr double MUZZLE_X = 39.5;

} // namespace art::cannon
