/*
 * Draws a captioned button by dressing an inner SimpleButton with one look per state. The inner
 * button is created once and kept; a new label leads to redraw(), which builds the looks again
 * from the current size, skin, label and enabled state.
 */
#include "platform/ui/Button.h"

#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/ui/Looks.h"

namespace ui {
namespace {

constexpr double WIDTH = 100, HEIGHT = 26;

} // namespace

// Only this constructor draws. The protected one leaves that to the derived class, whose own
// redraw() cannot be reached while the base is being constructed.
Button::Button(std::string label, Skin skin) : Button(std::move(label), WIDTH, HEIGHT, std::move(skin)) {
    redraw();
}

Button::Button(std::string label, double width, double height, Skin skin)
    : Component(width, height, std::move(skin)), label_(std::move(label)),
      button_(std::make_shared<display::SimpleButton>()) {
    addChild(button_);
}

// The inner button may be held elsewhere (the stage's pointer); its listeners must not outlive this.
Button::~Button() {
    button_->removeAllEventListeners();
}

void Button::setLabel(std::string label) {
    if (label == label_) return;
    label_ = std::move(label);
    redraw();
}

void Button::redraw() {
    const double w = componentWidth(), h = componentHeight();
    looks::dress(*button_, w, h, enabled(), [&](display::Sprite& look, looks::State state) {
        looks::face(look.graphics(), skin(), 0, 0, w, h, h / 2, skin().face, state);
        // The pressed look sets its caption one unit lower, at 0 instead of -1.
        const double dy = state == looks::State::Down ? 1 : 0;
        look.addChild(looks::caption(
            label_,
            looks::textFormat(skin(), state != looks::State::Disabled, true, display::TextAlign::Center), 4,
            dy - 1, w - 8, h));
    });
}

} // namespace ui
