/*
 * Draws a tick box and its caption into the looks of the button inherited from Button, and toggles
 * it on click. selected_ is read while the looks are drawn, not when they are shown, so a change
 * to it appears only after redraw(). A user's click and setSelected() both store the state and
 * redraw, but only the click goes on to dispatchChange().
 */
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

CheckBox::CheckBox(std::string label, Skin skin) : Button(std::move(label), WIDTH, HEIGHT, std::move(skin)) {
    // The flag is flipped and drawn before CHANGE goes out, so its listeners already read the new
    // state.
    inner().addEventListener(display::MouseEvent::CLICK, [this](display::Event&) {
        selected_ = !selected_;
        redraw();
        dispatchChange();
    });
    // While Button's constructor runs, a virtual call cannot reach this override, so the check box
    // draws itself here.
    redraw();
}

void CheckBox::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    redraw();
}

void CheckBox::redraw() {
    const double w = componentWidth(), h = componentHeight();
    // At the default height of 22 the box is 18 with 2 px above it; at height 10 it shrinks to 10
    // and starts at 0.
    const double box = std::min(BOX, h);
    const double top = (h - box) / 2;
    looks::dress(inner(), w, h, enabled(), [&](display::Sprite& look, looks::State s) {
        const bool on = s != looks::State::Disabled;
        auto& g = look.graphics();
        // Under the pointer the box shows the focus ring's colour round its rim.
        looks::field(g, skin(), 0, top, box, box, s == looks::State::Over || s == looks::State::Down, on);
        if (selected_) looks::checkMark(g, skin(), 0, top + (s == looks::State::Down ? 1 : 0), box, on);
        if (!label().empty())
            look.addChild(looks::caption(label(), looks::textFormat(skin(), on), box + 4, 0,
                                         std::max(0.0, w - box - 4), h));
    });
}

} // namespace ui
