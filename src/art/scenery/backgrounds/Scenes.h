#pragma once
#include "platform/display/Graphics.h"

// The five settings of the level backgrounds in their two variants, one file a setting.
namespace art::scenery::backgrounds {

void sunnyLab(display::Graphics& g);     // Back11: a tiled wall, shelves of flasks, a sunny window
void lampLab(display::Graphics& g);      // Back12: lamplight on plaster, a chalkboard, a clock, copper pipes
void crystalCave(display::Graphics& g);  // Back21: sandstone strata and glowing crystals
void grotto(display::Graphics& g);       // Back22: a mossy grotto with a pool under a shaft of light
void sunnyHills(display::Graphics& g);   // Back31: a sunny day over hills fading into the haze
void goldenHills(display::Graphics& g);  // Back32: the golden hour
void furnaceRoom(display::Graphics& g);  // Back41: brick, a copper boiler and its glowing furnace
void gearRoom(display::Graphics& g);     // Back42: painted steel, big gears, warm hanging lamps
void sunsetCity(display::Graphics& g);   // Back51: the sun setting behind the city
void morningRoofs(display::Graphics& g); // Back52: a morning of tiled roofs and chimneys

} // namespace art::scenery::backgrounds
