#pragma once
#include "art/SymbolDefinition.h"

#include <string>

// The supply gauges of the liquid sources: 100 frames, frame 1 full, frame 100 empty (the game
// shows frame 100 - supply percentage). They rest on frame 1 until the game sets them.
namespace art::gauge {

constexpr int FRAMES = 100;

// How full frame f shows the supply, 1 at frame 1 down to 0 at frame 100.
double level(int frame);

// A round flask of radius r centred on the registration point.
SymbolDefinition roundGauge(std::string name, double r);
// A tube lying along x, centred on the registration point; it empties towards its left end.
SymbolDefinition barGauge(std::string name, double width, double height);

} // namespace art::gauge
