#pragma once
#include "platform/display/Graphics.h"

#include <cstdint>
#include <vector>

// Drawing helpers shared by the object and scenery art: colour mixing, gradient fills, outlines,
// rounded polygons, arcs, rivets, highlights and the small amount of motion maths the animations
// use. Everything draws into a display::Graphics in the symbol's own coordinates.
namespace art::brush {

using display::Graphics;

struct Pt {
    double x = 0, y = 0;
};
using Poly = std::vector<Pt>;

constexpr double PI = 3.14159265358979323846;
constexpr double LINE = 2; // the outline thickness of every object

// Colours (0xRRGGBB).
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);
inline std::uint32_t lighter(std::uint32_t c, double t) {
    return mix(c, 0xFFFFFF, t);
}
inline std::uint32_t darker(std::uint32_t c, double t) {
    return mix(c, 0x000000, t);
}

// Line styles.
void outline(Graphics& g, double alpha = 1, double thickness = LINE);
void line(Graphics& g, double thickness, std::uint32_t color, double alpha = 1);
void noLine(Graphics& g);

// Gradient fills over a box. Empty alphas mean all opaque; empty ratios spread the stops evenly.
void fillLinear(Graphics& g, double x, double y, double w, double h, double angle,
                const std::vector<std::uint32_t>& colors, std::vector<double> alphas = {},
                std::vector<double> ratios = {});
// Top to bottom.
void fillVertical(Graphics& g, double x, double y, double w, double h,
                  const std::vector<std::uint32_t>& colors, std::vector<double> alphas = {},
                  std::vector<double> ratios = {});
// Centred on (cx, cy), radius r; focal moves the bright spot along x (-1..1).
void fillRadial(Graphics& g, double cx, double cy, double r, const std::vector<std::uint32_t>& colors,
                std::vector<double> alphas = {}, std::vector<double> ratios = {}, double focal = 0);
// An elliptical radial gradient filling the box.
void fillRadialBox(Graphics& g, double x, double y, double w, double h,
                   const std::vector<std::uint32_t>& colors, std::vector<double> alphas = {},
                   std::vector<double> ratios = {}, double focal = 0);

// Paths (call between a fill and endFill, or alone for lines).
void polygon(Graphics& g, const Poly& pts);
// A closed polygon whose corners are rounded with the given radius (limited to half of each side).
void roundedPolygon(Graphics& g, const Poly& pts, double radius);
// The convex polygon moved inwards by d on every side (points in either winding order).
Poly inset(const Poly& pts, double d);
// The part of a polygon between the horizontal lines y0 and y1 (y0 < y1).
Poly clipBand(const Poly& shape, double y0, double y1);
// The part of a polygon inside a convex polygon (either winding order).
Poly clipConvex(const Poly& shape, const Poly& convex);
// A box centred on (cx, cy).
Poly box(double cx, double cy, double w, double h);
// The same with rounded corners of radius r, as a polygon of `perCorner` points a corner.
Poly roundedBox(double cx, double cy, double w, double h, double r, int perCorner = 6);
// An open polyline.
void polyline(Graphics& g, const Poly& pts);
// A smooth closed curve through the midpoints of the polygon's sides, the corners as control points.
void smoothClosed(Graphics& g, const Poly& pts);
// A smooth open curve through the points (quadratic joins through the midpoints).
void smoothOpen(Graphics& g, const Poly& pts);
// A circular arc from angle a0 to a1 (radians, clockwise on screen); moves to its start unless
// `connect`, in which case it draws a line from the pen to the start.
void arc(Graphics& g, double cx, double cy, double r, double a0, double a1, bool connect = false);
// A ring between two radii (even-odd fill does the hole).
void ring(Graphics& g, double cx, double cy, double r0, double r1);

// An outline drawn as a filled ring just inside the rounded box (x, y, w, h): for pictures whose
// measured size must be exactly their box, with or without line thickness.
void edgeRing(Graphics& g, double x, double y, double w, double h, double radius, double thickness = LINE);

// Pieces.
// A domed rivet head with a highlight, outlined.
void rivet(Graphics& g, double x, double y, double r = 3);
// A soft white highlight in an ellipse.
void gloss(Graphics& g, double x, double y, double w, double h, double alpha = 0.45);
// A shape filled flat with an outline: a convenience for small details.
void flatCircle(Graphics& g, double x, double y, double r, std::uint32_t color, double alpha = 1,
                bool outlined = true);
// A teardrop flame standing on (x, baseY), its tip leaning sideways by `lean` px: red rim, orange
// body, yellow heart.
void flame(Graphics& g, double x, double baseY, double width, double height, double lean, double alpha = 1);
// A zig-zag lightning bolt from (x0, y0) to (x1, y1) with `segments` kinks of amplitude `amp`,
// jittered by `seed`: a glow stroke and a bright core.
void bolt(Graphics& g, double x0, double y0, double x1, double y1, int segments, double amp, int seed,
          double glow = 8);

// Motion.
// Smooth step on 0..1 (clamped): eases in and out.
double ease(double t);
// Position of frame f (1-based) in a loop of n frames, 0..1 (frame 1 is 0).
inline double phase(int f, int n) {
    return n <= 0 ? 0 : double((f - 1) % n) / n;
}
// A sine wave over a loop of n frames, so that frame n + 1 would equal frame 1.
double loopSin(int f, int n, double shift = 0);
// A deterministic number in [0, 1) from two integers: the art's only randomness.
double hash(int a, int b = 0);

} // namespace art::brush
