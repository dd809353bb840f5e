#pragma once
#include "art/Library.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <cairo.h>

#include <functional>
#include <string>

namespace display {
class Graphics;
}

// Walks what a symbol shows on one frame straight from its definition, nested instances included,
// without building display objects: each vector layer is handed over with its placement. A nested
// clip shows the frame it has reached by playing since its span began (or the frame its parent
// forces, or frame 1 when it starts stopped). Used to measure art and to draw it in benchmarks and
// previews; the live clips of the display tree follow the same rules.
namespace art::walk {

// Called for each vector layer, bottom to top, with its drawing and its placement in the root's
// frame and its concatenated alpha.
using Visit = std::function<void(const display::Graphics&, const display::Matrix&, double alpha)>;

// Throws UnknownSymbol for a name (or a nested name) the library does not hold.
void frame(const Library& lib, const std::string& name, int frame, const Visit& visit);

// The box of everything the frame draws, in the symbol's own coordinates (strokes included when
// asked); (0, 0, 0, 0) when it draws nothing.
display::Rectangle bounds(const Library& lib, const std::string& name, int frame, bool withStrokes = true);

// Draws the frame into cr's current user space.
void draw(const Library& lib, const std::string& name, int frame, cairo_t* cr);

// The matrix of a pose: scale, then rotation, then translation.
display::Matrix poseMatrix(const Pose& p);

} // namespace art::walk
