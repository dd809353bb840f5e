#pragma once
#include "platform/raster/ColorMatrixFilter.h"

namespace raster {

// The colour adjuster: a colour matrix from four settings, each 0 meaning unchanged, applied in
// this order:
// - brightness, -100 to 100: added to each colour channel, in channel units (0 to 255);
// - contrast, -100 to 100: colours are pushed away from mid grey (128), by a factor from 0 (flat
//   grey) at -100 through 1 at 0 to 10 at 100 (about 1.26 at 20);
// - saturation, -100 to 100: -100 is grey (luminance), 100 is four times the colourfulness;
// - hue, -180 to 180 degrees: colours turned around the grey axis.
// Values beyond the ranges are held to them; a value that is not a number counts as 0.
ColorMatrixFilter adjustColor(double brightness, double contrast, double saturation, double hue);

} // namespace raster
