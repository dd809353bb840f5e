#include "platform/ui/Slider.h"

#include "platform/ui/Looks.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double WIDTH = 120, HEIGHT = 22;
constexpr double GROOVE = 8;

} // namespace

Slider::Slider(Skin skin)
    : Component(WIDTH, HEIGHT, std::move(skin)), thumb_(std::make_shared<display::Sprite>()) {
    setMouseChildren(false);
    addChild(thumb_);
    redraw();
}

void Slider::setValue(double v) {
    if (!std::isfinite(v) || v == value_) return;
    value_ = v;
    redraw();
}

void Slider::setMinimum(double v) {
    if (!std::isfinite(v)) return;
    range_.minimum = v;
    redraw();
}

void Slider::setMaximum(double v) {
    if (!std::isfinite(v)) return;
    range_.maximum = v;
    redraw();
}

void Slider::setSnapInterval(double v) {
    if (std::isfinite(v) && v >= 0) range_.step = v;
}

double Slider::radius() const {
    return std::max(1.0, componentHeight() / 2 - 1);
}

double Slider::thumbX() const {
    const double r = radius(), travel = std::max(0.0, componentWidth() - 2 * r);
    const double span = std::max(range_.minimum, range_.maximum) - range_.minimum;
    const double t = span > 0 ? (range_.clamp(value_) - range_.minimum) / span : 0;
    return r + t * travel;
}

double Slider::valueAt(double thumbCentre) const {
    const double r = radius(), travel = componentWidth() - 2 * r;
    const double t = travel > 0 ? std::clamp((thumbCentre - r) / travel, 0.0, 1.0) : 0;
    const double span = std::max(range_.minimum, range_.maximum) - range_.minimum;
    return range_.nearest(range_.minimum + t * span);
}

void Slider::pointerPressed(const display::Point& local, bool) {
    if (!enabled()) return;
    dragging_ = true;
    const double x = thumbX();
    // On the thumb: it keeps its place under the pointer. On the groove: it comes to the pointer.
    grab_ = std::abs(local.x - x) <= radius() ? local.x - x : 0;
    pointerDragged(local);
}

void Slider::pointerDragged(const display::Point& local) {
    if (!dragging_ || !enabled()) return;
    const double v = valueAt(local.x - grab_);
    if (v == value_) return;
    value_ = v;
    redraw();
    dispatchChange();
}

void Slider::redraw() {
    const double w = componentWidth(), h = componentHeight(), r = radius();
    const double x = thumbX();
    const bool on = enabled();
    auto& g = graphics();
    g.clear();
    // An invisible band over the whole widget, so a press anywhere along it counts.
    g.beginFill(0, 0);
    g.drawRect(0, 0, w, h);
    g.endFill();
    const double gy = (h - GROOVE) / 2;
    looks::groove(g, skin(), 0, gy, w, GROOVE, on);
    if (x > GROOVE / 2) {
        g.lineStyle(2, on ? skin().outline : looks::mix(skin().outline, skin().disabled, 0.5));
        g.beginFill(on ? skin().fill : looks::mix(skin().fill, skin().disabled, 0.7));
        g.drawRoundRect(1, gy + 1, x, GROOVE - 2, GROOVE - 2);
        g.endFill();
        g.lineStyle();
    }
    auto& t = thumb_->graphics();
    t.clear();
    looks::face(t, skin(), -r, -r, 2 * r, 2 * r + 1, r, skin().face,
                on ? looks::State::Up : looks::State::Disabled);
    thumb_->setX(x);
    thumb_->setY(h / 2);
}

} // namespace ui
