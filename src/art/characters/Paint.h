#pragma once
#include "art/Palette.h"
#include "art/characters/Pen.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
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

// The same outline drawn as a dark copy of the shape, grown by half the outline, under the fill,
// shrunk by as much: it looks the same as a stroke and rasterises in about half the time, so the
// big and frequent shapes (bodies, eyes, hands) use it.
struct Oval {
    double cx, cy, rx, ry;
};
// Ovals that do not overlap, in one fill of `colour` (`line` scales the outline as for outline()).
void outlinedOvals(Pen& g, std::initializer_list<Oval> ovals, Colour colour, double alpha = 1,
                   double line = 1);
void outlinedRoundRect(Pen& g, double x, double y, double w, double h, double radius, Colour colour,
                       double line = 1);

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

// The soft white highlight of round shapes: an ellipse with no outline, tilted towards the light
// unless `turn` says otherwise (0 for the streak along a tube).
void gloss(Pen& g, double cx, double cy, double rx, double ry, double alpha = 0.45, double turn = -0.5);

struct Pt {
    double x, y;
};
// A smooth closed outline through the points (Catmull-Rom turned into cubic curves). Must be
// called between beginFill and endFill (or with a line style for a stroke only).
void smoothClosed(Pen& g, const std::vector<Pt>& points);
// The points of a closed outline moved outwards (d > 0) or inwards along their normals.
std::vector<Pt> offsetOutline(const std::vector<Pt>& points, double d);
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

// A shape outlined by a dark copy of itself scaled up about (cx, cy) under the fill scaled down:
// for small custom shapes whose offset is hard to compute, where scaling is close enough to a
// 2 px outline. rx and ry are the shape's half sizes; `path` emits it.
template <class Path>
void outlinedShape(Pen& g, Colour colour, double cx, double cy, double rx, double ry, Path path,
                   double line = 1) {
    g.lineStyle();
    g.save();
    g.scaleAbout(cx, cy, (rx + line) / rx, (ry + line) / ry);
    g.beginFill(palette::OUTLINE);
    path();
    g.endFill();
    g.restore();
    g.save();
    g.scaleAbout(cx, cy, std::max(0.0, rx - line) / rx, std::max(0.0, ry - line) / ry);
    g.beginFill(colour);
    path();
    g.endFill();
    g.restore();
}

// Shading of the big shapes drawn every frame, without the cost of a gradient over the whole
// shape: the shape in `shade`, then, slightly smaller and nudged towards the light (upper left),
// in `base`, so that the shade remains as a crescent at the lower right; then a patch of `light`
// at the lit side. `path` emits the shape; (cx, cy) is its middle, w and h its size.
template <class Path>
void toned(Pen& g, Colour light, Colour base, Colour shade, double cx, double cy, double w, double h,
           Path path) {
    g.lineStyle();
    g.beginFill(shade);
    path();
    g.endFill();
    g.save();
    g.translate(-w * 0.035, -h * 0.045);
    g.scaleAbout(cx, cy, 0.92, 0.92);
    g.beginFill(base);
    path();
    g.endFill();
    g.restore();
    // The light: a flat translucent fill costs far less than a gradient.
    g.beginFill(mix(base, light, 0.55));
    g.drawEllipse(cx - w * 0.34, cy - h * 0.34, w * 0.4, h * 0.36);
    g.endFill();
}

} // namespace art::paint
