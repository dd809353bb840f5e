/*
 * Draws a vector picture either directly through Cairo or by painting a surface rasterised
 * earlier. draw() finds the device pixels the picture can touch and builds a key from what decides
 * their content. A key that differs from the stored one is stored and the picture drawn directly;
 * when the same key comes again, fill() renders the surface, and further repeats only paint it.
 */
#include "platform/display/GraphicsCache.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

// Pictures larger than this are drawn directly (4 MB each at most).
constexpr long MAX_PIXELS = 1024 * 1024;

} // namespace

GraphicsCache::~GraphicsCache() {
    clear();
}

// The pointers are nulled so that a repeated call, such as clear() after a failed fill(), destroys
// nothing twice.
void GraphicsCache::releasePixels() {
    if (pattern_) cairo_pattern_destroy(pattern_);
    if (surface_) cairo_surface_destroy(surface_);
    pattern_ = nullptr;
    surface_ = nullptr;
    cached_ = false;
}

void GraphicsCache::clear() {
    releasePixels();
    // last_ keeps its old value, but with seen_ false the next draw cannot match it.
    seen_ = boundsValid_ = false;
}

bool GraphicsCache::fill(cairo_t* target, const Graphics& g, const cairo_matrix_t& device, double alpha,
                         const raster::ColorTransform* ct, int x, int y, int w, int h) {
    // A surface of the right size is reused; otherwise the pattern goes with it, being bound to
    // that surface.
    if (!surface_ || cairo_image_surface_get_width(surface_) != w ||
        cairo_image_surface_get_height(surface_) != h) {
        releasePixels();
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
            releasePixels();
            return false;
        }
        pattern_ = cairo_pattern_create_for_surface(surface_);
    }
    cairo_t* cr = cairo_create(surface_);
    // A reused surface still holds the previous picture, which OVER would blend with the new one.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // Rasterised as the target would, so the picture matches drawing directly.
    cairo_set_antialias(cr, cairo_get_antialias(target));
    cairo_set_tolerance(cr, cairo_get_tolerance(target));
    cairo_matrix_t m = device;
    // Puts device pixel (x, y) at the surface's origin: with x 100, an x0 of 110.25 becomes 10.25,
    // keeping the fraction and so the same antialiasing.
    m.x0 -= x;
    m.y0 -= y;
    cairo_set_matrix(cr, &m);
    g.draw(cr, alpha, ct);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    return ok;
}

void GraphicsCache::draw(RenderContext& rc, const Graphics& g, const Matrix& world, double alpha) {
    cairo_t* cr = rc.cr;
    const raster::ColorTransform* ct = rc.colorTransform;
    rc.applyMatrix(world);
    // Only plain drawing can be replaced by a copy of its pixels.
    if (cairo_get_operator(cr) != CAIRO_OPERATOR_OVER) {
        g.draw(cr, alpha, ct);
        return;
    }
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    const Matrix d(device.xx, device.yx, device.xy, device.yy, device.x0, device.y0);

    // Where the drawing can leave pixels: its bounds, what a line may reach beyond them, and a
    // pixel for antialiasing; only what the clip lets through.
    if (!boundsValid_ || boundsVersion_ != g.version() || boundsA_ != d.a || boundsB_ != d.b ||
        boundsC_ != d.c || boundsD_ != d.d) {
        BoundsBuilder b;
        // Collected without the translation, so that a picture that only moves keeps its bounds.
        g.collectBounds(Matrix(d.a, d.b, d.c, d.d, 0, 0), true, b);
        // The hypotenuses are the furthest a unit length can reach along device x and y: at scale
        // 2 an overhang of 3 gives a margin of 8.
        const double margin = 2 + g.strokeOverhang() * std::max(std::hypot(d.a, d.c), std::hypot(d.b, d.d));
        boundsAny_ = b.any();
        bounds_ = b.rect().inflated(margin, margin);
        boundsVersion_ = g.version();
        boundsA_ = d.a;
        boundsB_ = d.b;
        boundsC_ = d.c;
        boundsD_ = d.d;
        boundsValid_ = true;
    }
    if (!boundsAny_) return;
    const Rectangle r{bounds_.x + d.tx, bounds_.y + d.ty, bounds_.width, bounds_.height};
    double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    // Cairo reports clip extents in user space, so the identity matrix makes them device pixels.
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    cairo_set_matrix(cr, &device);
    const double left = std::floor(std::max(r.left(), cx1)), top = std::floor(std::max(r.top(), cy1));
    const double right = std::ceil(std::min(r.right(), cx2)), bottom = std::ceil(std::min(r.bottom(), cy2));
    // Negated comparisons also return when an edge is NaN.
    if (!(right > left) || !(bottom > top)) return; // nothing of it can show
    const double wholeX = std::floor(d.tx), wholeY = std::floor(d.ty);
    // These limits also keep the int conversions below in range.
    if ((right - left) * (bottom - top) > MAX_PIXELS || std::abs(wholeX) > 1e6 || std::abs(wholeY) > 1e6) {
        g.draw(cr, alpha, ct);
        return;
    }
    const int x = static_cast<int>(left), y = static_cast<int>(top);
    const int w = static_cast<int>(right - left), h = static_cast<int>(bottom - top);
    // Fractions compared in 64ths: a whole-pixel move carries rounding noise in the last bits.
    const Key key{g.version(),
                  d.a,
                  d.b,
                  d.c,
                  d.d,
                  static_cast<int>(std::lround((d.tx - wholeX) * 64)),
                  static_cast<int>(std::lround((d.ty - wholeY) * 64)),
                  alpha,
                  x - static_cast<int>(wholeX),
                  y - static_cast<int>(wholeY),
                  w,
                  h,
                  ct ? *ct : raster::ColorTransform{}};
    if (!seen_ || !(key == last_)) {
        last_ = key;
        seen_ = true;
        cached_ = false;
        g.draw(cr, alpha, ct);
        return;
    }
    if (!cached_) {
        // On failure cached_ stays false, so the next matching draw tries again.
        if (!fill(cr, g, device, alpha, ct, x, y, w, h)) {
            g.draw(cr, alpha, ct);
            return;
        }
        cached_ = true;
        x_ = key.clipX;
        y_ = key.clipY;
    }
    // The pattern maps the target's pixels to the picture's: a whole-pixel translation.
    cairo_matrix_t place;
    // With wholeX 10 and x_ -2, device column 8 maps to surface column 0.
    cairo_matrix_init_translate(&place, -(wholeX + x_), -(wholeY + y_));
    cairo_pattern_set_matrix(pattern_, &place);
    cairo_identity_matrix(cr);
    cairo_set_source(cr, pattern_);
    // Alpha and colour transform are already in the pixels; beyond the surface the pattern is
    // transparent.
    cairo_paint(cr);
    cairo_set_matrix(cr, &device);
}

} // namespace display
