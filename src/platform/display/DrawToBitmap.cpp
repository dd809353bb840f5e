#include "platform/display/DrawToBitmap.h"

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Offscreen.h"

#include <cmath>
#include <functional>
#include <optional>
#include <typeinfo>
#include <vector>

namespace display {
namespace {

// The drawing is made here, then laid onto the bitmap. One area per thread serves every call (the
// game draws many small objects into its frame buffer each frame, and worker threads capture art);
// a call made while it is in use, from inside a drawing, gets an area of its own.
struct SharedArea {
    Offscreen area;
    bool busy = false;
};

SharedArea& sharedArea() {
    thread_local SharedArea s;
    return s;
}

// A tree of plain containers and bitmaps (the usual clip of a world object: a frame bitmap in a
// turned container) is drawn by the raster code, bitmap by bitmap, without going through Cairo.
struct Direct {
    const raster::Bitmap* pixels;
    raster::Matrix matrix;
    raster::ColorTransform transform;
    bool smoothing;
};

bool plain(const DisplayObject& o) {
    return !o.drawsAsGroup();
}

// Collects the bitmaps of `o`'s content in drawing order; false when anything else is drawn there.
bool collectDirect(const DisplayObject& o, const Matrix& world, const raster::ColorTransform& ct,
                   double alpha, std::vector<Direct>& out) {
    if (typeid(o) == typeid(Bitmap)) {
        const auto* b = static_cast<const Bitmap*>(&o);
        if (b->bitmapData() && !b->bitmapData()->isEmpty()) {
            raster::ColorTransform t = ct;
            t.alphaMultiplier *= alpha;
            t.alphaOffset *= alpha;
            out.push_back({b->bitmapData().get(), world, t, b->smoothing()});
        }
        return true;
    }
    // Only the plain containers: anything else may draw something of its own.
    const std::type_info& type = typeid(o);
    if (type != typeid(Sprite) && type != typeid(MovieClip) && type != typeid(DisplayObjectContainer))
        return false;
    const auto* c = static_cast<const DisplayObjectContainer*>(&o);
    if (type != typeid(DisplayObjectContainer) && !static_cast<const Sprite*>(c)->graphics().isEmpty())
        return false;
    for (const auto& child : c->children()) {
        if (!child->visible() || child->maskedObject()) continue;
        const double a = alpha * std::clamp(child->alpha(), 0.0, 1.0);
        if (a <= 0) continue;
        if (!plain(*child)) return false;
        const raster::ColorTransform inner =
            child->colorTransform().isIdentity() ? ct : ct.concat(child->colorTransform());
        if (!collectDirect(*child, world * child->transformMatrix(), inner, a, out)) return false;
    }
    return true;
}

bool drawDirect(raster::Bitmap& dest, DisplayObject& source, const Matrix& matrix,
                const raster::DrawOptions& options, const raster::IntRect& area) {
    thread_local std::vector<Direct> found;
    found.clear();
    if (!collectDirect(source, matrix, options.colorTransform, 1.0, found)) return false;
    // Blend modes other than Normal lay the drawing on as a whole: only one bitmap can go alone.
    if (found.size() > 1 && options.blendMode != BlendMode::Normal) return false;
    for (const Direct& d : found) {
        raster::DrawOptions o;
        o.colorTransform = d.transform;
        o.blendMode = options.blendMode;
        o.clipRect = area;
        o.smoothing = d.smoothing || options.smoothing;
        raster::draw(dest, *d.pixels, d.matrix, o);
    }
    return true;
}

// Draws the source into the thread's shared area (or one of its own when that is in use) over
// the part of `area` the drawing can reach, and hands the area's pixels and that part to `use`.
// False when nothing of the drawing lands in `area`.
template <class Use>
bool drawThroughArea(DisplayObject& source, const Matrix& matrix, const raster::IntRect& area, bool smoothing,
                     const raster::ColorTransform& colorTransform, Use&& use) {
    // Only the pixels the drawing can reach are drawn (the clip keeps antialiasing within them).
    BoundsBuilder bounds;
    source.collectDrawnBounds(matrix, bounds);
    if (!bounds.any()) return false;
    const Rectangle b = bounds.rect();
    const double left = std::floor(b.left()), top = std::floor(b.top());
    const double right = std::ceil(b.right()), bottom = std::ceil(b.bottom());
    if (!(right > area.x && bottom > area.y && left < double(area.right()) && top < double(area.bottom())))
        return false;
    raster::IntRect r{int(std::max<double>(left, area.x)), int(std::max<double>(top, area.y)), 0, 0};
    r.width = int(std::min<double>(right, double(area.right()))) - r.x;
    r.height = int(std::min<double>(bottom, double(area.bottom()))) - r.y;
    if (r.isEmpty()) return false;

    SharedArea& shared = sharedArea();
    std::optional<Offscreen> own;
    Offscreen* work = &shared.area;
    if (shared.busy) work = &own.emplace();
    struct Release {
        bool* busy;
        ~Release() {
            if (busy) *busy = false;
        }
    } release{own ? nullptr : &shared.busy};
    shared.busy = true;
    Offscreen& off = *work;
    cairo_t* cr = off.begin(r.width, r.height);
    if (!cr) return false;

    RenderContext rc;
    rc.cr = cr;
    cairo_matrix_init_translate(&rc.base, -r.x, -r.y);
    rc.smoothing = smoothing;
    rc.colorTransform = colorTransform.isIdentity() ? nullptr : &colorTransform;
    source.renderAsRoot(rc, matrix);
    use(off.pixels(), r);
    return true;
}

} // namespace

void drawToBitmap(raster::Bitmap& dest, DisplayObject& source, const Matrix& matrix,
                  const raster::DrawOptions& options) {
    if (dest.isEmpty() || !matrix.isFinite() || !matrix.isInvertible()) return;
    raster::IntRect area = dest.rect();
    if (options.clipRect) area = area.intersection(*options.clipRect);
    if (area.isEmpty()) return;

    if (drawDirect(dest, source, matrix, options, area)) return;
    drawThroughArea(source, matrix, area, options.smoothing, options.colorTransform,
                    [&](const raster::Bitmap& pixels, const raster::IntRect& r) {
                        raster::DrawOptions lay;
                        lay.blendMode = options.blendMode;
                        lay.clipRect = r;
                        raster::draw(dest, pixels, raster::Matrix::translation(r.x, r.y), lay);
                    });
}

bool drawToArea(DisplayObject& source, const Matrix& matrix, int width, int height,
                const std::function<void(const raster::Bitmap& pixels, const raster::IntRect& area)>& use) {
    if (width <= 0 || height <= 0 || !matrix.isFinite() || !matrix.isInvertible()) return true;
    thread_local std::vector<Direct> found;
    found.clear();
    if (collectDirect(source, matrix, {}, 1.0, found)) return false; // drawToBitmap lays these on itself
    drawThroughArea(source, matrix, {0, 0, width, height}, false, {}, use);
    return true;
}

} // namespace display
