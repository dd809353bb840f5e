#pragma once
#include "art/objects/Brush.h"

#include <cstdint>
#include <vector>

// Pieces of the level backgrounds. A background is a calm picture at middle values behind the
// bright, outlined world objects: soft shapes without outlines, colours a step less saturated than
// anything in play, planes that grow lighter and hazier with distance, one light source, a little
// texture and a gentle vignette. Everything stays inside the 700 x 525 stage so that a background
// is exactly that picture.
namespace art::backdrop {

using brush::Graphics;
using brush::Poly;

constexpr double W = 700, H = 525;

// The whole stage in a top-to-bottom gradient through the given colours (ratios 0..255, spread
// evenly when empty).
void sky(Graphics& g, const std::vector<std::uint32_t>& colours, const std::vector<double>& ratios = {});
// A box in a top-to-bottom gradient.
void band(Graphics& g, double x, double y, double w, double h, const std::vector<std::uint32_t>& colours,
          const std::vector<double>& ratios = {});
// A soft round light (a glow, a lamp's pool, the sun's haze), cut to the stage.
void glow(Graphics& g, double x, double y, double r, std::uint32_t colour, double alpha);
// A beam of light: a quadrilateral from its top edge (x0..x1 at y0) to its bottom edge (x2..x3 at
// y1), fading from `alpha` at the top to nothing at the bottom.
void shaft(Graphics& g, double x0, double x1, double y0, double x2, double x3, double y1,
           std::uint32_t colour, double alpha);
// Darkened corners and edges: the last layer of every background.
void vignette(Graphics& g, double strength, std::uint32_t colour = 0x24160E);
// Small soft dabs scattered over a box: the grain of plaster, rock or earth.
void speckle(Graphics& g, double x, double y, double w, double h, int count, std::uint32_t colour,
             double alpha, int seed, double r0 = 1, double r1 = 3);
// A rolling ridge filled down to the bottom of the stage: the crest about `y`, bumps of `amp`,
// in a gradient from `top` at the crest to `bottom` at the foot; `rim` lights the crest (alpha 0:
// none).
void ridge(Graphics& g, double y, double amp, int bumps, std::uint32_t top, std::uint32_t bottom, int seed,
           std::uint32_t rim = 0, double rimAlpha = 0);
// A soft cloud: a shaded underside and a lit top, in flat colours (mixed with the sky behind it).
void cloud(Graphics& g, double x, double y, double w, std::uint32_t lit, std::uint32_t shade);
// A round tree on a trunk standing on y, lit from the left (`lightLeft`) or the right.
void tree(Graphics& g, double x, double y, double size, std::uint32_t lit, std::uint32_t shade,
          bool lightLeft);
// A grid of lines over a box (tiles, panels).
void grid(Graphics& g, double x, double y, double w, double h, double cellW, double cellH,
          std::uint32_t colour, double alpha, double thickness = 1.5);
// Rows of offset bricks over a box, each a little different, with mortar between them.
void bricks(Graphics& g, double x, double y, double w, double h, std::uint32_t colour, std::uint32_t mortar,
            int seed, double bw = 46, double bh = 20);
// A horizontal pipe from x0 to x1 at height y with flanges, lit from above.
void pipe(Graphics& g, double x0, double x1, double y, double thick, std::uint32_t colour);
// A vertical pipe from y0 to y1 at x with flanges, lit from the left.
void pipeDown(Graphics& g, double x, double y0, double y1, double thick, std::uint32_t colour);
// A building from `top` down to the bottom of the stage with lit windows; `lit` is the share of
// windows lit, `side` a darker face on its right (0: none).
void building(Graphics& g, double x, double w, double top, std::uint32_t colour, std::uint32_t window,
              int seed, double lit, double side = 0);
// A lamp hanging on its cable from the top of the stage, its copper shade's rim at (x, y), half as
// wide as `halfWidth` and `height` tall: a cone, or a bell (`bell`), with the bulb glowing under it.
void pendantLamp(Graphics& g, double x, double y, double halfWidth, double height, std::uint32_t cable,
                 bool bell);
// A gear.
void gear(Graphics& g, double x, double y, double r, int teeth, std::uint32_t colour, double alpha);
// A closed smooth blob through the points, in one colour.
void blob(Graphics& g, const Poly& pts, std::uint32_t colour, double alpha = 1);

} // namespace art::backdrop
