/*
 * Limits a sprite's children to a box at its own origin by applying that box to drawing, pointer
 * hits and bounds alike.
 */
#include "platform/ui/Viewport.h"

#include <algorithm>
#include <cmath>

namespace ui {

void Viewport::setViewSize(double width, double height) {
    // One bad number rejects the whole call, and both old sizes stay.
    if (!std::isfinite(width) || !std::isfinite(height)) return;
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
}

bool Viewport::inside(const display::Point& p) const {
    // The right and bottom edges are outside, so a view of zero size is never hit.
    return p.x >= 0 && p.y >= 0 && p.x < width_ && p.y < height_;
}

display::DisplayObject* Viewport::mouseTarget(const display::Point& local) {
    return inside(local) ? Sprite::mouseTarget(local) : nullptr;
}

bool Viewport::hitsContent(const display::Point& local) const {
    return inside(local) && Sprite::hitsContent(local);
}

void Viewport::draw(display::RenderContext& rc, const display::Matrix& world, double alpha) {
    cairo_save(rc.cr);
    rc.applyMatrix(world);
    // A path left over from earlier drawing would otherwise become part of the clip.
    cairo_new_path(rc.cr);
    cairo_rectangle(rc.cr, 0, 0, width_, height_);
    cairo_clip(rc.cr);
    Sprite::draw(rc, world, alpha);
    // Lifts the clip again, so it does not cut what is drawn after this sprite.
    cairo_restore(rc.cr);
}

void Viewport::collectBounds(const display::Matrix& toTarget, bool withStrokes,
                             display::BoundsBuilder& out) const {
    // Collected apart from out, which may already hold the bounds of other objects that must not
    // be cut.
    display::BoundsBuilder content;
    Sprite::collectBounds(toTarget, withStrokes, content);
    if (!content.any()) return;
    display::BoundsBuilder view;
    for (const display::Point& corner : {display::Point{0, 0}, display::Point{width_, 0},
                                         display::Point{0, height_}, display::Point{width_, height_}})
        view.add(toTarget.mapX(corner.x, corner.y), toTarget.mapY(corner.x, corner.y));
    const display::Rectangle a = content.rect(), b = view.rect();
    // The overlap of both boxes in the target's frame: content from 0 to 500 in a view from 0 to
    // 200 counts as 0 to 200.
    const double left = std::max(a.left(), b.left()), right = std::min(a.right(), b.right());
    const double top = std::max(a.top(), b.top()), bottom = std::min(a.bottom(), b.bottom());
    // Without any overlap nothing is added, while boxes that just touch still add their shared
    // edge.
    if (right < left || bottom < top) return;
    out.add(left, top);
    out.add(right, bottom);
}

} // namespace ui
