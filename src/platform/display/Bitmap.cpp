/*
 * Shows a raster bitmap through Cairo by copying its pixels into an image surface at each draw,
 * colour-transformed and premultiplied on the way, and painting that surface through a pattern.
 * Surface and pattern are created and released together, so between calls either both exist or
 * neither does.
 */
#include "platform/display/Bitmap.h"

#include "platform/raster/ColorTransform.h"
#include "platform/raster/PixelConvert.h"

#include <algorithm>

namespace display {

Bitmap::Bitmap(std::shared_ptr<raster::Bitmap> data, bool smoothing)
    : data_(std::move(data)), smoothing_(smoothing) {}

Bitmap::~Bitmap() {
    release();
}

void Bitmap::release() {
    if (pattern_) cairo_pattern_destroy(pattern_);
    if (surface_) cairo_surface_destroy(surface_);
    // Cleared because surfaceFor tests surface_ to decide whether to create a new pair, and the
    // destructor calls release again.
    pattern_ = nullptr;
    surface_ = nullptr;
}

cairo_surface_t* Bitmap::surfaceFor(const raster::Bitmap& data, const raster::ColorTransform* transform) {
    const int w = data.width(), h = data.height();
    if (!surface_ || cairo_image_surface_get_width(surface_) != w ||
        cairo_image_surface_get_height(surface_) != h) {
        release();
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        pattern_ = cairo_pattern_create_for_surface(surface_);
        // Cairo reports failure through the status of the object, not by a null pointer. Releasing
        // both leaves the next draw free to try again.
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS ||
            cairo_pattern_status(pattern_) != CAIRO_STATUS_SUCCESS) {
            release();
            return nullptr;
        }
    }
    // Cairo needs a flush before its pixels are written directly and mark_dirty afterwards;
    // otherwise it may go on using an older copy.
    cairo_surface_flush(surface_);
    unsigned char* bytes = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes and may exceed four times the width, so each row is located from
        // it.
        auto* out = reinterpret_cast<std::uint32_t*>(bytes + std::size_t(y) * std::size_t(stride));
        if (transform) {
            // The transform takes the bitmap's own colours, so it comes before premultiplying,
            // which then works in place on the output row.
            const std::uint32_t* in = data.row(y);
            for (int x = 0; x < w; ++x)
                out[x] = transform->apply(in[x]);
            raster::premultiplyRow(out, out, w);
        } else {
            raster::premultiplyRow(data.row(y), out, w);
        }
    }
    cairo_surface_mark_dirty(surface_);
    return surface_;
}

void Bitmap::draw(RenderContext& rc, const Matrix& world, double alpha) {
    if (!data_ || data_->isEmpty()) return;
    cairo_surface_t* s = surfaceFor(*data_, rc.colorTransform);
    if (!s) return;
    rc.applyMatrix(world);
    cairo_pattern_set_filter(pattern_,
                             smoothing_ || rc.smoothing ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    // Cairo fixes a source to the matrix current at this call, so the world matrix has to be
    // applied first.
    cairo_set_source(rc.cr, pattern_);
    // Painted rather than filled: the pattern ends at the bitmap's edges (softly with smoothing),
    // and Cairo composites a transformed picture much faster this way than through a path.
    cairo_paint_with_alpha(rc.cr, std::min(1.0, alpha));
}

void Bitmap::collectBounds(const Matrix& toTarget, bool, BoundsBuilder& out) const {
    if (!data_ || data_->isEmpty()) return;
    const double w = data_->width(), h = data_->height();
    // All four corners are needed since a turned rectangle reaches further: 10 by 10 at 45 degrees
    // is about 14.1 wide.
    for (const Point& p : {Point{0, 0}, Point{w, 0}, Point{0, h}, Point{w, h}}) {
        const Point q = toTarget.transformPoint(p);
        out.add(q.x, q.y);
    }
}

bool Bitmap::hitsOwnContent(const Point& local) const {
    // The right and bottom edges are outside: a width of 10 takes 9.9 but not 10. Transparent
    // pixels count as hits.
    return data_ && local.x >= 0 && local.y >= 0 && local.x < data_->width() && local.y < data_->height();
}

} // namespace display
