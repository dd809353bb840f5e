#pragma once
#include "art/SymbolDefinition.h"

#include <vector>

// The families of object art, one file each; ObjectSymbols.cpp gathers them into the group the
// library registers.
namespace art::objects {

std::vector<SymbolDefinition> metalSymbols();   // metal blocks and the dynamite box
std::vector<SymbolDefinition> plasticSymbols(); // plastic planks and the wheel
std::vector<SymbolDefinition> woodSymbols();    // wooden blocks with their four states, wooden boxes
std::vector<SymbolDefinition> ropeSymbols();    // fuse, chain links and pins
std::vector<SymbolDefinition> fieldSymbols();   // propellers, wind, magnets and their fields
std::vector<SymbolDefinition> pusherSymbols();  // pushers and bouncy pads
std::vector<SymbolDefinition> fireSymbols();    // the torch and the electric arc with its posts
std::vector<SymbolDefinition> deviceSymbols();  // buttons, platform pieces, pipes, spikes, liquid box

} // namespace art::objects
