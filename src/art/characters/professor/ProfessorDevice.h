#pragma once
#include "art/SymbolDefinition.h"

#include <vector>

// The device a professor pours with: frame 1 pours liquid, frame 2 burning liquid. Its first child
// is the supply gauge; the liquid leaves from NOZZLE_X, NOZZLE_Y, in the coordinates of the hand
// that holds it at (0, 0).
namespace art::professor {

constexpr double NOZZLE_X = 16, NOZZLE_Y = -6;
inline constexpr const char* DEVICE = "ProfessorNozzle";
inline constexpr const char* DEVICE_GAUGE = "ProfessorGauge";
inline constexpr const char* HELMET = "ProfessorHelmet";

// The device, its gauge and the helmet: shared by the four looks.
std::vector<SymbolDefinition> deviceSymbols();

} // namespace art::professor
