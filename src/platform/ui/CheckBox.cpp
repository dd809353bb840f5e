#include "platform/ui/CheckBox.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/ui/Looks.h"

#include <algorithm>

namespace ui {
namespace {

constexpr double WIDTH = 120, HEIGHT = 22;
constexpr double BOX = 18;

} // namespace

CheckBox::CheckBox(std::string label, Skin skin)
    : Component(WIDTH, HEIGHT, std::move(skin)), label_(std::move(label)),
      button_(std::make_shared<display::SimpleButton>()) {
    button_->addEventListener(display::MouseEvent::CLICK, [this](display::Event&) {
        selected_ = !selected_;
        redraw();
        dispatchChange();
    });
    addChild(button_);
    redraw();
}

CheckBox::~CheckBox() {
    button_->removeAllEventListeners();
}

void CheckBox::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    redraw();
}

void CheckBox::setLabel(std::string label) {
    if (label == label_) return;
    label_ = std::move(label);
    redraw();
}

void CheckBox::redraw() {
    const double w = componentWidth(), h = componentHeight();
    const double box = std::min(BOX, h);
    const double top = (h - box) / 2;
    looks::dress(*button_, w, h, enabled(), [&](display::Sprite& look, looks::State s) {
        const bool on = s != looks::State::Disabled;
        auto& g = look.graphics();
        // Over lightens the box's rim; the box itself stays a field to tick.
        looks::field(g, skin(), 0, top, box, box, s == looks::State::Over || s == looks::State::Down, on);
        if (selected_) looks::checkMark(g, skin(), 0, top + (s == looks::State::Down ? 1 : 0), box, on);
        if (!label_.empty())
            look.addChild(looks::caption(label_, looks::textFormat(skin(), on), box + 4, 0,
                                         std::max(0.0, w - box - 4), h));
    });
}

} // namespace ui
