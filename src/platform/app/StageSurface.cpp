/*
 * Draws the stage with Cairo, either into an image surface it owns or into pixel memory lent by
 * the caller. A Cairo context is made for each drawing and released after it.
 */
#include "platform/app/StageSurface.h"

#include "platform/display/Stage.h"

namespace app {

StageSurface::StageSurface(int width, int height)
    : width_(width), height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

StageSurface::~StageSurface() { cairo_surface_destroy(surface_); }

void StageSurface::render(display::Stage& stage) {
    cairo_t* cr = cairo_create(surface_);
    stage.render(cr);
    cairo_destroy(cr);
    // Cairo may hold back drawing; the flush completes it before pixels() is read directly.
    cairo_surface_flush(surface_);
}

// The memory must hold height_ rows of stride bytes, with a stride Cairo accepts for ARGB32. The
// temporary surface only wraps it, so destroying that surface leaves the pixels with the caller.
void StageSurface::renderInto(display::Stage& stage, unsigned char* pixels, int stride) {
    cairo_surface_t* target =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width_, height_, stride);
    cairo_t* cr = cairo_create(target);
    stage.render(cr);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
}

const unsigned char* StageSurface::pixels() { return cairo_image_surface_get_data(surface_); }

int StageSurface::stride() const { return cairo_image_surface_get_stride(surface_); }

// Saves what render() drew; frames drawn through renderInto() do not reach this surface.
std::string StageSurface::writePng(const std::string& path) {
    cairo_status_t status = cairo_surface_write_to_png(surface_, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) return "cannot write " + path + ": " + cairo_status_to_string(status);
    return {};
}

} // namespace app
