/*
 * Keeps a widget's size, enabled state and skin, and turns changes to them into a redraw. Setters
 * store the new value first, then run the hook for child widgets, then redraw, so overrides read
 * the new state through the accessors.
 */
#include "platform/ui/Component.h"

#include <algorithm>
#include <cmath>

namespace ui {

// Nothing is drawn here, as redraw() is pure virtual until the subclass is constructed.
Component::Component(double width, double height, Skin skin)
    : width_(std::max(0.0, width)), height_(std::max(0.0, height)), skin_(std::move(skin)) {}

void Component::setSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height)) return;
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    redraw();
}

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    enabledChanged();
    redraw();
}

void Component::setSkin(Skin skin) {
    // Skins are not compared, so setting an equal one still runs the hook and redraws.
    skin_ = std::move(skin);
    skinChanged();
    redraw();
}

void Component::dispatchChange() {
    display::Event e(display::Event::CHANGE);
    dispatchEvent(e);
}

} // namespace ui
