#pragma once
#include "platform/raster/BlendMode.h"
#include "platform/raster/BlurFilter.h"
#include "platform/raster/ColorAdjust.h"
#include "platform/raster/ColorMatrixFilter.h"
#include "platform/raster/ColorTransform.h"
#include "platform/raster/GlowFilter.h"
#include "platform/raster/IntPoint.h"

#include <variant>

namespace display {

// The pixel effects of display objects are the raster ones, under the names the display code uses.
using BlurFilter = raster::BlurFilter;
using GlowFilter = raster::GlowFilter;
using ColorMatrixFilter = raster::ColorMatrixFilter;
using ColorTransform = raster::ColorTransform;
using BlendMode = raster::BlendMode;
// Brightness, contrast, saturation (each -100 to 100) and hue (degrees) as a colour matrix filter;
// see raster/ColorAdjust.h for the exact units.
using raster::adjustColor;

// One filter of a display object's list (DisplayObject::setFilters), applied in list order to the
// object's drawing after its mask.
using Filter = std::variant<BlurFilter, GlowFilter, ColorMatrixFilter>;

// How far a filter reads and spreads the drawing beyond its pixels, on each side (an inner glow
// reads that far too: what lies beyond the drawing counts as transparent).
inline raster::IntPoint filterReach(const Filter& f) {
    if (const auto* b = std::get_if<BlurFilter>(&f)) return b->reach();
    if (const auto* g = std::get_if<GlowFilter>(&f)) return g->reach();
    return {};
}

} // namespace display
