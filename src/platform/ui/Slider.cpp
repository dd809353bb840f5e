/*
 * Maps a value to a thumb position and a pointer position back to a value. thumbX() and valueAt()
 * share the same radius and span, so they undo each other apart from clamping and snapping. A
 * press stores the grab offset and then runs the drag code, so presses and moves take one path to
 * userSet().
 */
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
    : ValueControl(WIDTH, HEIGHT, std::move(skin), StepRange{0, 100, 0}),
      thumb_(std::make_shared<display::Sprite>()) {
    setMouseChildren(false);
    addChild(thumb_);
    redraw();
}

void Slider::setSnapInterval(double v) {
    // NaN fails this test as well as negative numbers do, and the old step stays.
    if (v >= 0) setStep(v);
}

double Slider::radius() const {
    return std::max(1.0, componentHeight() / 2 - 1);
}

double Slider::span() const {
    return std::max(range().minimum, range().maximum) - range().minimum;
}

double Slider::thumbX() const {
    const double r = radius(), travel = std::max(0.0, componentWidth() - 2 * r);
    // At 120 x 22 the radius is 10 and the travel 100, so 25 in a range of 0 to 100 puts the thumb
    // at 35. An empty range has no span to divide by and rests at the left end.
    const double t = span() > 0 ? (range().clamp(value()) - range().minimum) / span() : 0;
    return r + t * travel;
}

double Slider::valueAt(double thumbCentre) const {
    const double r = radius(), travel = componentWidth() - 2 * r;
    const double t = travel > 0 ? std::clamp((thumbCentre - r) / travel, 0.0, 1.0) : 0;
    // With the same size and a step of 10, a thumb centre of 47 gives 37, which snaps to 40.
    return range().nearest(range().minimum + t * span());
}

void Slider::pointerPressed(const display::Point& local, bool) {
    if (!enabled()) return;
    dragging_ = true;
    const double x = thumbX();
    // On the thumb: it keeps its place under the pointer. On the groove: it comes to the pointer.
    grab_ = std::abs(local.x - x) <= radius() ? local.x - x : 0;
    // Runs even without movement, so pressing the thumb can snap a value set from code: 37 becomes
    // 40 with a step of 10.
    pointerDragged(local);
}

void Slider::pointerDragged(const display::Point& local) {
    if (!dragging_ || !enabled()) return;
    const double v = valueAt(local.x - grab_);
    // Moves that stay on the same grid value cause no redraw.
    if (v != value()) userSet(v);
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
