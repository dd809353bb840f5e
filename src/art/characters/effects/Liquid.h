#pragma once
#include "art/characters/Pen.h"

namespace art::effects {

// A drop of the level's liquid as it looks on its own: the violet of the liquid pass, its light
// upper edge and dark lower rim, round, centred at (cx, cy).
void drawLiquidDrop(paint::Pen& pen, double cx, double cy, double r, double alpha = 1);

} // namespace art::effects
