#pragma once
#include "platform/display/Graphics.h"

// The five settings of the level backgrounds, each in two variants (1 and 2), one file each.
namespace art::scenery::backgrounds {

void lab(display::Graphics& g, int variant);      // 1: tiles and a sunny window; 2: lamplight, chalkboard and clock
void cave(display::Graphics& g, int variant);     // 1: sandstone and crystals; 2: a mossy grotto with a pool
void hills(display::Graphics& g, int variant);    // 1: a sunny day; 2: the golden hour
void boiler(display::Graphics& g, int variant);   // 1: brick and the furnace; 2: steel, gears and lamps
void rooftops(display::Graphics& g, int variant); // 1: sunset over the city; 2: a morning of chimneys

} // namespace art::scenery::backgrounds
