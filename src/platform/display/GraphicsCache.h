#pragma once
#include "platform/display/Graphics.h"
#include "platform/display/RenderContext.h"

#include <cairo.h>

#include <cstdint>

namespace display {

// The pixels of one Graphics, kept between frames. Rasterising vectors is the costly part of a
// frame; most drawings (interface art, still pictures) land on the same pixels frame after frame,
// and for them one copy of the cached picture replaces the rasterising.
//
// A drawing is cached once it is drawn twice running with the same device placement (apart from
// whole-pixel moves), alpha, clip and content; until then, and whenever any of these changes, it is
// drawn directly, so animated drawings pay nothing for the cache. Cached and direct pictures agree
// up to 8-bit rounding (OVER compositing is associative).
class GraphicsCache {
  public:
    GraphicsCache() = default;
    ~GraphicsCache();
    GraphicsCache(const GraphicsCache&) = delete;
    GraphicsCache& operator=(const GraphicsCache&) = delete;

    // Draws `g` placed by `world` (relative to rc.base) with `alpha` and rc's colour transform.
    void draw(RenderContext& rc, const Graphics& g, const Matrix& world, double alpha);
    // Drops the cached pixels (memory back; the next frames draw directly until stable again).
    void clear();

  private:
    struct Key {
        std::uint64_t version = 0;
        double a = 0, b = 0, c = 0, d = 0; // device matrix
        int fx = 0, fy = 0;                // the translation's fraction, in 64ths of a pixel
        double alpha = 0;
        int clipX = 0, clipY = 0, clipW = 0, clipH = 0; // the visible part, relative to the picture
        raster::ColorTransform transform;
        friend bool operator==(const Key&, const Key&) = default;
    };

    void releasePixels();
    bool fill(cairo_t* cr, const Graphics& g, const cairo_matrix_t& device, double alpha,
              const raster::ColorTransform* ct, int x, int y, int w, int h);

    // The drawing's device bounds (margins included) apart from the translation, kept while the
    // content and the matrix's linear part stay the same.
    std::uint64_t boundsVersion_ = 0;
    double boundsA_ = 0, boundsB_ = 0, boundsC_ = 0, boundsD_ = 0;
    bool boundsValid_ = false, boundsAny_ = false;
    Rectangle bounds_;

    Key last_;
    bool seen_ = false;   // last_ holds the key of the previous draw
    bool cached_ = false; // surface_ holds the picture of last_
    cairo_surface_t* surface_ = nullptr;
    cairo_pattern_t* pattern_ = nullptr; // of surface_, moved to where it is copied
    int x_ = 0, y_ = 0; // where the picture's top-left pixel lies, relative to the translation's whole part
};

} // namespace display
