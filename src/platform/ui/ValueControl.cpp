/*
 * Stores a number and its range and tells the subclass to show changes. The setters store finite
 * input without clamping; userSet() updates the display before raising CHANGE, so listeners find
 * the new state in place.
 */
#include "platform/ui/ValueControl.h"

#include <cmath>

namespace ui {

ValueControl::ValueControl(double width, double height, Skin skin, StepRange range)
    : Component(width, height, std::move(skin)), range_(range) {}

void ValueControl::setValue(double v) {
    if (!std::isfinite(v)) return;
    value_ = v;
    showValue();
}

void ValueControl::setMinimum(double v) {
    if (!std::isfinite(v)) return;
    range_.minimum = v;
    rangeChanged();
}

void ValueControl::setMaximum(double v) {
    if (!std::isfinite(v)) return;
    range_.maximum = v;
    rangeChanged();
}

void ValueControl::setStep(double step) {
    if (!std::isfinite(step)) return;
    range_.step = step;
    rangeChanged();
}

void ValueControl::userSet(double v) {
    // Compared before value_ is overwritten.
    const bool changed = v != value_;
    value_ = v;
    showValue();
    if (changed) dispatchChange();
}

} // namespace ui
