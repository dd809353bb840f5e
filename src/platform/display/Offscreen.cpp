/*
 * Lends out one Cairo surface again and again for drawings whose pixels must be processed. A
 * caller draws through the context from begin(), takes the pixels with pixels(), changes them and
 * writes them back with commit(). Cairo keeps its colours premultiplied, so both transfers
 * convert, and only for the area last asked for.
 */
#include "platform/display/Offscreen.h"

#include "platform/raster/PixelConvert.h"

#include <algorithm>

namespace display {
namespace {

// Rounds up to a multiple of 64, so 100 becomes 128 and small growth needs no new surface.
int roundUp(int v) {
    return std::min(raster::Bitmap::MAX_SIDE, (v + 63) / 64 * 64);
}

} // namespace

Offscreen::~Offscreen() {
    release();
}

void Offscreen::release() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    cr_ = nullptr;
    surface_ = nullptr;
    bitmap_ = raster::Bitmap();
}

cairo_t* Offscreen::begin(int width, int height) {
    if (width <= 0 || height <= 0 || width > raster::Bitmap::MAX_SIDE || height > raster::Bitmap::MAX_SIDE ||
        std::int64_t{width} * height > raster::Bitmap::MAX_PIXELS)
        return nullptr;
    const bool fits = surface_ && cairo_image_surface_get_width(surface_) >= width &&
                      cairo_image_surface_get_height(surface_) >= height;
    // A Cairo context that has met an error stays in error, so it is replaced even when the size
    // fits.
    if (!fits || cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
        // Neither side shrinks: a 128x64 surface asked for 64x128 becomes 128x128, so alternating
        // shapes soon stop causing new surfaces.
        const int w = std::max(roundUp(width), surface_ ? cairo_image_surface_get_width(surface_) : 0);
        const int h = std::max(roundUp(height), surface_ ? cairo_image_surface_get_height(surface_) : 0);
        if (std::int64_t{w} * h > raster::Bitmap::MAX_PIXELS) return nullptr;
        release();
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr_ = cairo_create(surface_);
        if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
            release();
            return nullptr;
        }
        bitmap_ = raster::Bitmap(w, h, true, 0);
        // Cairo knows a new surface is clear and draws the first picture into it by another path,
        // which rounds differently; marked dirty, a new surface draws exactly as a reused one, so a
        // drawing's pixels never depend on what the area was used for before.
        cairo_surface_mark_dirty(surface_);
    }
    width_ = width;
    height_ = height;
    // The clip and matrix of the previous use are still set and must go before the new area is
    // clipped and cleared.
    cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    cairo_new_path(cr_);
    cairo_rectangle(cr_, 0, 0, width, height);
    cairo_clip(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr_);
    cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
    return cr_;
}

raster::Bitmap& Offscreen::pixels() {
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y)
        raster::unpremultiplyRow(reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride),
                                 bitmap_.row(y), width_);
    return bitmap_;
}

// Expects pixels() to have been called since begin(); otherwise the bitmap still holds rows from
// an earlier use.
void Offscreen::commit() {
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y)
        raster::premultiplyRow(bitmap_.row(y),
                               reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride), width_);
    // Tells Cairo that its memory was changed from outside.
    cairo_surface_mark_dirty(surface_);
}

} // namespace display
