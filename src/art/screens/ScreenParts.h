#pragma once
#include "art/SymbolDefinition.h"

#include <string>
#include <vector>

// The groups of the screens' art, one per file, and a helper that places a symbol as a named child.
namespace art::screens {

Layer instance(std::string symbol, std::string instanceName, double x, double y, double scale = 1);

std::vector<SymbolDefinition> loaderSymbols();
std::vector<SymbolDefinition> cursorSymbols();
std::vector<SymbolDefinition> splashSymbols();
std::vector<SymbolDefinition> introSymbols();
std::vector<SymbolDefinition> mainMenuSymbols();

} // namespace art::screens
