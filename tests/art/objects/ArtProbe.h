#pragma once
// Small probes over instances of the asset library, shared by the object and scenery art tests.
#include "art/Library.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/RenderContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace artprobe {

inline const art::Library& library() {
    return art::Library::instance();
}

// A fresh instance of a clip symbol, stopped on frame `frame`.
inline std::shared_ptr<display::MovieClip> clipAt(const std::string& name, int frame = 1) {
    auto c = library().createClip(name);
    c->gotoAndStop(frame);
    return c;
}

// What the object draws, in its own frame: without line thickness (rect) or with it (bounds).
inline display::Rectangle rect(const display::DisplayObject& o) {
    return o.getRect(&o);
}
inline display::Rectangle bounds(const display::DisplayObject& o) {
    return o.getBounds(&o);
}

// The child reached by a dotted path of instance names ("main.base.arrow"), or nullptr.
inline std::shared_ptr<display::DisplayObject> child(const display::DisplayObject& root,
                                                     const std::string& path) {
    std::shared_ptr<display::DisplayObject> at;
    const display::DisplayObject* from = &root;
    std::stringstream parts(path);
    std::string name;
    while (std::getline(parts, name, '.')) {
        auto* c = dynamic_cast<const display::DisplayObjectContainer*>(from);
        if (!c) return nullptr;
        at = c->getChildByName(name);
        if (!at) return nullptr;
        from = at.get();
    }
    return at;
}

// Child 0 as a timeline clip, or nullptr when child 0 is missing or no clip.
inline std::shared_ptr<display::MovieClip> firstChildClip(const display::DisplayObjectContainer& c) {
    if (c.numChildren() == 0) return nullptr;
    return std::dynamic_pointer_cast<display::MovieClip>(c.getChildAt(0));
}

// The premultiplied ARGB pixels the object paints into a w x h box at (x, y) of its parent's frame,
// over a transparent box or, given a backdrop colour (0xRRGGBB), over that colour: what the object
// looks like standing on it.
inline std::vector<std::uint32_t> drawnPixels(display::DisplayObject& o, double x, double y, int w, int h,
                                              const std::uint32_t* backdrop) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(s);
    if (backdrop) {
        cairo_set_source_rgb(cr, ((*backdrop >> 16) & 0xFF) / 255.0, ((*backdrop >> 8) & 0xFF) / 255.0,
                             (*backdrop & 0xFF) / 255.0);
        cairo_paint(cr);
    }
    display::RenderContext rc = display::RenderContext::fromCurrent(cr);
    o.render(rc, display::Matrix(1, 0, 0, 1, -x, -y), 1.0);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    std::vector<std::uint32_t> out(std::size_t(w) * h);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int j = 0; j < h; ++j)
        std::memcpy(&out[std::size_t(j) * w], data + std::size_t(j) * stride, std::size_t(w) * 4);
    cairo_surface_destroy(s);
    return out;
}

inline std::vector<std::uint32_t> snapshot(display::DisplayObject& o, double x, double y, int w, int h) {
    return drawnPixels(o, x, y, w, h, nullptr);
}

inline std::vector<std::uint32_t> snapshotOver(display::DisplayObject& o, std::uint32_t backdrop, double x,
                                               double y, int w, int h) {
    return drawnPixels(o, x, y, w, h, &backdrop);
}

// The alpha-weighted middle of what the object paints into the box (x, y, w, h) of its frame.
inline display::Point centroid(display::DisplayObject& o, double x, double y, int w, int h) {
    const auto pixels = snapshot(o, x, y, w, h);
    double sx = 0, sy = 0, total = 0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const double a = pixels[std::size_t(j) * w + i] >> 24;
            sx += a * (x + i + 0.5);
            sy += a * (y + j + 0.5);
            total += a;
        }
    return total > 0 ? display::Point{sx / total, sy / total} : display::Point{x + w / 2.0, y + h / 2.0};
}

// The largest alpha (0..255) of any pixel the object paints into that box.
inline int maxAlpha(display::DisplayObject& o, double x, double y, int w, int h) {
    int most = 0;
    for (std::uint32_t p : snapshot(o, x, y, w, h))
        most = std::max(most, int(p >> 24));
    return most;
}

// The pixels of the object over its own bounds (with a margin), for comparing looks.
inline std::vector<std::uint32_t> look(display::DisplayObject& o, const display::Rectangle& box) {
    return snapshot(o, box.x - 2, box.y - 2, int(std::ceil(box.width)) + 4, int(std::ceil(box.height)) + 4);
}

inline std::string describe(const display::Rectangle& r) {
    std::ostringstream os;
    os << r;
    return os.str();
}

} // namespace artprobe
