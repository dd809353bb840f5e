/*
 * Renders display objects off screen through cairo and hands the picture back as a bitmap. Both
 * public methods work out a translation and a size, and draw() does the rendering and the pixel
 * conversion. While region() leaves the object in its place, bounds() rescales it and hangs it in
 * GameConst's shared clip for the capture.
 */
#include "engine/ArtCapture.h"

#include "engine/GameConst.h"
#include "platform/display/MovieClip.h"
#include "platform/display/RenderContext.h"
#include "platform/raster/PixelConvert.h"

#include <cairo.h>

#include <cmath>

namespace {

// Draws `object` placed by `parentWorld` into a width x height bitmap.
raster::Bitmap draw(const display::DisplayObject& object, const display::Matrix& parentWorld, int width,
                    int height) {
    raster::Bitmap out(width, height, true, 0);
    if (out.isEmpty()) return out;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    display::RenderContext rc = display::RenderContext::fromCurrent(cr);
    // render() is not const, but drawing leaves the object as it was.
    const_cast<display::DisplayObject&>(object).render(rc, parentWorld, 1.0);
    cairo_destroy(cr);
    // Pending drawing has to be flushed before the pixels are read directly. They belong to the
    // surface, so it is destroyed only after the last row is converted.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        raster::unpremultiplyRow(reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride),
                                 out.row(y), width);
    cairo_surface_destroy(surface);
    return out;
}

} // namespace

raster::Bitmap ArtCapture::region(const display::DisplayObject& object, int x, int y, int width, int height) {
    display::Matrix m;
    m.translate(-x, -y);
    return draw(object, m, width, height);
}

raster::Bitmap ArtCapture::bounds(display::DisplayObject& object, double scale, display::Point* offset) {
    display::MovieClip& wrap = GameConst::getEmptyClip();
    std::shared_ptr<display::DisplayObject> keep = object.shared();
    const double oldX = object.scaleX(), oldY = object.scaleY();
    object.setScaleX(oldX * scale);
    object.setScaleY(oldY * scale);
    wrap.addChild(keep);
    display::Rectangle r = wrap.getBounds();
    // Both edges are rounded outwards, not the width alone: x -3.4 and width 10 give left -4 and
    // right edge 7, so w is 11. Empty bounds still give a 1 x 1 bitmap.
    const double left = std::floor(r.x), top = std::floor(r.y);
    const int w = std::max(1, static_cast<int>(std::ceil(r.x + r.width) - left));
    const int h = std::max(1, static_cast<int>(std::ceil(r.y + r.height) - top));
    display::Matrix m;
    m.translate(-left, -top);
    raster::Bitmap out = draw(wrap, m, w, h);
    wrap.removeChild(keep.get());
    object.setScaleX(oldX);
    object.setScaleY(oldY);
    if (offset) *offset = {left, top};
    return out;
}
