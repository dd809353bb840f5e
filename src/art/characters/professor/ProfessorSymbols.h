#pragma once
#include "art/SymbolDefinition.h"

#include <string>
#include <vector>

namespace art::professor {

// Professor1Sprite to Professor4Sprite with their poses, arms and device, and ProfessorStaySprite.
std::vector<SymbolDefinition> professorSymbols();

std::string spriteName(int look);

} // namespace art::professor
