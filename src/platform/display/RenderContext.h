#pragma once
#include "platform/display/Matrix.h"
#include "platform/raster/ColorTransform.h"

#include <cairo.h>

namespace display {

// What a display object draws into: the Cairo context and the user space the caller gave it (the
// stage's pixels). An object's world matrix is relative to that base.
struct RenderContext {
    cairo_t* cr = nullptr;
    cairo_matrix_t base{1, 0, 0, 1, 0, 0};
    // The colour transform concatenated down to the object being drawn; nullptr: none. Every colour
    // an object draws goes through it (vector colours as they are drawn, bitmap pixels one by one).
    const raster::ColorTransform* colorTransform = nullptr;
    // Bitmaps are smoothed whatever their own flag says (drawing into a bitmap with smoothing).
    bool smoothing = false;

    static RenderContext fromCurrent(cairo_t* cr) {
        RenderContext rc;
        rc.cr = cr;
        cairo_get_matrix(cr, &rc.base);
        return rc;
    }
    // Sets the context's matrix to place drawing in the frame of an object at `world`.
    void applyMatrix(const Matrix& world) const {
        const cairo_matrix_t m{world.a, world.b, world.c, world.d, world.tx, world.ty};
        cairo_matrix_t r;
        cairo_matrix_multiply(&r, &m, &base);
        cairo_set_matrix(cr, &r);
    }
};

} // namespace display
