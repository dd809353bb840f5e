/*
 * Maps a scroll position to a thumb's place along a groove and pointer moves back to a position.
 * Geometry is worked out on demand from the size, range and page, with length, thickness and along
 * hiding the orientation. Presses and drags go through userScroll(), which clamps, moves the thumb
 * and raises SCROLL; setters from code skip that event. A plain move only places the thumb, while
 * a new range redraws it because its length changes.
 */
#include "platform/ui/ScrollBar.h"

#include "platform/ui/Looks.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double THICKNESS = 14;
constexpr double LENGTH = 100;

} // namespace

ScrollBar::ScrollBar(Orientation orientation, Skin skin)
    : Component(orientation == Orientation::Vertical ? THICKNESS : LENGTH,
                orientation == Orientation::Vertical ? LENGTH : THICKNESS, std::move(skin)),
      orientation_(orientation), thumb_(std::make_shared<display::Sprite>()) {
    // Presses on the thumb then go to the bar itself, which tells thumb from groove by position.
    setMouseChildren(false);
    addChild(thumb_);
    redraw();
}

void ScrollBar::setScrollPosition(double position) {
    if (!std::isfinite(position)) return;
    position_ = std::clamp(position, min_, max_);
    placeThumb();
}

void ScrollBar::setScrollProperties(double pageSize, double minPosition, double maxPosition) {
    if (!std::isfinite(pageSize) || !std::isfinite(minPosition) || !std::isfinite(maxPosition)) return;
    const double page = std::max(0.0, pageSize), top = std::max(minPosition, maxPosition);
    // Unchanged values return early, which spares a redraw when a view reports the same range
    // again.
    if (page == page_ && minPosition == min_ && top == max_) return;
    page_ = page;
    min_ = minPosition;
    max_ = top;
    position_ = std::clamp(position_, min_, max_);
    redraw();
}

double ScrollBar::length() const {
    return orientation_ == Orientation::Vertical ? componentHeight() : componentWidth();
}

double ScrollBar::thickness() const {
    return orientation_ == Orientation::Vertical ? componentWidth() : componentHeight();
}

double ScrollBar::thumbLength() const {
    // The whole is the range plus one page, since the last position still shows a full page. With
    // a page of 50, a range of 0 to 150 and a length of 100, the share is 50 / 200 and the thumb
    // is 25 long. It is at least 1.5 times the thickness but never longer than the bar.
    const double whole = max_ - min_ + page_;
    const double share = whole > 0 ? page_ / whole : 1;
    return std::min(length(), std::max(thickness() * 1.5, length() * share));
}

double ScrollBar::thumbStart() const {
    const double travel = length() - thumbLength();
    // Only the track left over by the thumb counts as travel: 75 in that case, so position 75 of
    // 150 puts the thumb at 37.5. An empty range gives 0 instead of dividing by zero.
    return isScrollable() ? (position_ - min_) / (max_ - min_) * travel : 0;
}

double ScrollBar::along(const display::Point& p) const {
    return orientation_ == Orientation::Vertical ? p.y : p.x;
}

void ScrollBar::placeThumb() {
    if (orientation_ == Orientation::Vertical)
        thumb_->setY(thumbStart());
    else
        thumb_->setX(thumbStart());
}

void ScrollBar::userScroll(double position) {
    if (!enabled() || !std::isfinite(position)) return;
    position = std::clamp(position, min_, max_);
    // A move held at the end of the range changes nothing and raises no SCROLL.
    if (position == position_) return;
    position_ = position;
    placeThumb();
    display::Event e(SCROLL);
    dispatchEvent(e);
}

void ScrollBar::pointerPressed(const display::Point& local, bool) {
    if (!enabled() || !isScrollable()) return;
    const double at = along(local), start = thumbStart();
    if (at >= start && at <= start + thumbLength()) {
        dragging_ = true;
        // Remembering where the thumb was gripped keeps it from jumping to the pointer when the
        // drag starts.
        grab_ = at - start;
    } else {
        userScroll(position_ + (at < start ? -page_ : page_));
    }
}

void ScrollBar::pointerDragged(const display::Point& local) {
    if (!dragging_) return;
    // This is thumbStart() turned round: with travel 75, a range of 0 to 150, the pointer at 60
    // and a grip of 10, the position is 50 / 75 * 150 = 100. A thumb that fills the bar has no
    // travel to divide by.
    const double travel = length() - thumbLength();
    if (travel <= 0) return;
    userScroll(min_ + (along(local) - grab_) / travel * (max_ - min_));
}

void ScrollBar::redraw() {
    const bool vertical = orientation_ == Orientation::Vertical;
    const double w = componentWidth(), h = componentHeight();
    auto& g = graphics();
    g.clear();
    looks::groove(g, skin(), 0, 0, w, h, enabled());
    auto& t = thumb_->graphics();
    t.clear();
    thumb_->setVisible(isScrollable());
    const double len = thumbLength(), thick = thickness();
    const double tw = vertical ? thick : len, th = vertical ? len : thick;
    // The extra pixel makes up for the one face() leaves free at the bottom, so the thumb fills
    // its computed size.
    looks::face(t, skin(), 0, 0, tw, th + 1, thick / 2, skin().face,
                enabled() ? looks::State::Up : looks::State::Disabled);
    // placeThumb() sets only the coordinate along the bar, so the one across it is set here.
    if (vertical)
        thumb_->setX(0);
    else
        thumb_->setY(0);
    placeThumb();
}

} // namespace ui
