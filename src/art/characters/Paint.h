#pragma once
#include "art/characters/Pen.h"

#include <cstdint>
#include <vector>

// Drawing helpers shared by every character and effect: colour mixing, the outline, shaded fills,
// the glossy highlight and smooth closed outlines through a few points.
namespace art::paint {

using Colour = std::uint32_t;

// t = 0 gives a, t = 1 gives b; each channel mixed on its own.
Colour mix(Colour a, Colour b, double t);
Colour lighter(Colour c, double t); // towards white
Colour darker(Colour c, double t);  // towards the outline colour
// Towards a grey of the same brightness (t = 1: fully grey).
Colour greyed(Colour c, double t);

// The dark outline of every shape (about 2 px); `scale` thins it for small details.
void outline(Pen& g, double scale = 1);

// A fill lit from the upper left: `light` at the lit side, `base` in the middle, `shade` at the far
// edge, over the ellipse box (x, y, w, h).
void shadedFill(Pen& g, Colour light, Colour base, Colour shade, double x, double y, double w, double h,
                double alpha = 1);
// The same from a single colour, lighter and darker versions derived from it.
void shadedFill(Pen& g, Colour base, double x, double y, double w, double h, double alpha = 1);
// A linear fill from `top` to `bottom` over the box.
void verticalFill(Pen& g, Colour top, Colour bottom, double x, double y, double w, double h,
                  double alpha = 1);
// A radial glow: colour at the centre fading to transparent at radius r.
void glowFill(Pen& g, Colour c, double cx, double cy, double r, double alpha = 1);

// The soft white highlight of round shapes: an ellipse with no outline.
void gloss(Pen& g, double cx, double cy, double rx, double ry, double alpha = 0.45);

struct Pt {
    double x, y;
};
// A smooth closed outline through the points (Catmull-Rom turned into cubic curves). Must be
// called between beginFill and endFill (or with a line style for a stroke only).
void smoothClosed(Pen& g, const std::vector<Pt>& points);
// A smooth open curve through the points.
void smoothOpen(Pen& g, const std::vector<Pt>& points);

// An ellipse centred at (cx, cy) with radii rx, ry, turned by `turn` radians.
void ellipse(Pen& g, double cx, double cy, double rx, double ry, double turn = 0);

// The part of the circle below the height where a level of `level` (0 empty .. 1 full) stands:
// the liquid in a round flask.
void circleBelow(Pen& g, double cx, double cy, double r, double level);

// A drop pointing up (round below, a tip above), centred on its round part.
void dropShape(Pen& g, double cx, double cy, double r, double turn = 0);
// A five-pointed star.
void star(Pen& g, double cx, double cy, double outer, double inner, double turn = 0);
// A heart whose notch is at (cx, cy - size / 2).
void heart(Pen& g, double cx, double cy, double size);
// A four-pointed sparkle.
void sparkle(Pen& g, double cx, double cy, double size, double turn = 0);
// The letter Z drawn as one outlined, filled band (for sleep).
void sleepZ(Pen& g, double cx, double cy, double size, double alpha);

} // namespace art::paint
