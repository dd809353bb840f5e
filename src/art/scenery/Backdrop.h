#pragma once
#include "art/objects/Brush.h"

#include <cstdint>

// Pieces of the level backgrounds. Backgrounds are calm and darker than anything in play: soft
// shapes without outlines, muted colours, a little light. Everything stays inside the 700 x 525
// stage so that a background is exactly that picture.
namespace art::backdrop {

using brush::Graphics;

constexpr double W = 700, H = 525;

// The whole stage in a top-to-bottom gradient.
void sky(Graphics& g, std::uint32_t top, std::uint32_t bottom, double mid = 0.5, std::uint32_t middle = 0);
// A soft round light (a glow, a lamp's pool, the sun behind haze).
void glow(Graphics& g, double x, double y, double r, std::uint32_t color, double alpha);
// Tiny stars in the upper part of the stage, twinkle-free (a background does not move).
void stars(Graphics& g, int count, double maxY, int seed, double alpha = 0.7);
// A rolling ridge filled down to the bottom of the stage: the horizon at `y`, bumps of `amp`.
void ridge(Graphics& g, double y, double amp, int bumps, std::uint32_t color, int seed, double alpha = 1);
// A soft cloud made of overlapping puffs, in one flat colour (mix it with the sky behind it).
void cloud(Graphics& g, double x, double y, double w, std::uint32_t color);
// A crescent moon with its halo.
void moon(Graphics& g, double x, double y, double r, std::uint32_t sky);
// A round tree on a trunk, standing on y.
void tree(Graphics& g, double x, double y, double size, std::uint32_t color);
// A grid of lines over a box (tiles, panels).
void grid(Graphics& g, double x, double y, double w, double h, double cellW, double cellH,
          std::uint32_t color, double alpha);
// Rows of offset bricks over a box.
void bricks(Graphics& g, double x, double y, double w, double h, std::uint32_t color, int seed);
// A horizontal pipe from x0 to x1 at height y with flanges.
void pipe(Graphics& g, double x0, double x1, double y, double thick, std::uint32_t color);
// A silhouette building with lit windows.
void building(Graphics& g, double x, double w, double top, std::uint32_t color, std::uint32_t light, int seed,
              double litShare);
// A gear silhouette.
void gear(Graphics& g, double x, double y, double r, int teeth, std::uint32_t color, double alpha);

} // namespace art::backdrop
