/*
 * Adds scroll bars to the text entry and keeps them in step with the field, which holds the real
 * scroll state. A bar's SCROLL event moves the field, and syncScrollBars() copies the field's view
 * back to the bars after edits, after layout and on each frame. Layout of field and bars happens
 * in placeField(), which the base class's redraw() calls.
 */
#include "platform/ui/TextArea.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double WIDTH = 300, HEIGHT = 150;
constexpr double PAD = 4;
constexpr double BAR = 14;
constexpr int WHEEL_LINES = 3;

} // namespace

TextArea::TextArea(Skin skin)
    : TextInput(WIDTH, HEIGHT, std::move(skin), true),
      vertical_(std::make_shared<ScrollBar>(Orientation::Vertical, this->skin())),
      horizontal_(std::make_shared<ScrollBar>(Orientation::Horizontal, this->skin())) {
    vertical_->addEventListener(ScrollBar::SCROLL, [this](display::Event&) {
        field().setScrollV(static_cast<int>(std::lround(vertical_->scrollPosition())));
    });
    horizontal_->addEventListener(
        ScrollBar::SCROLL, [this](display::Event&) { field().setScrollH(horizontal_->scrollPosition()); });
    // The field scrolls itself under the wheel; over the frame or the bars the area does it.
    addEventListener(display::MouseEvent::MOUSE_WHEEL, [this](display::Event& e) {
        // Stopped in every case, even when disabled, so a scrolling ancestor does not move along
        // with the text.
        e.stopPropagation();
        const auto* m = e.as<display::MouseEvent>();
        // Without the target test a wheel step over the field would scroll twice. A delta of 1
        // takes the first line from 10 to 7.
        if (m && e.target() != &field() && enabled())
            field().setScrollV(field().scrollV() - WHEEL_LINES * m->delta);
    });
    addEventListener(display::Event::CHANGE, [this](display::Event&) { syncScrollBars(); });
    addChild(vertical_);
    addChild(horizontal_);
    // The base constructor skips this for multi-line fields, because placeField() needs the two
    // bars to exist.
    redraw();
}

TextArea::~TextArea() {
    vertical_->removeAllEventListeners();
    horizontal_->removeAllEventListeners();
}

bool TextArea::wordWrap() const {
    return field().wordWrap();
}

void TextArea::setWordWrap(bool wrap) {
    if (wrap == field().wordWrap()) return;
    field().setWordWrap(wrap);
    redraw();
}

void TextArea::enabledChanged() {
    TextInput::enabledChanged();
    vertical_->setEnabled(enabled());
    horizontal_->setEnabled(enabled());
}

void TextArea::skinChanged() {
    vertical_->setSkin(skin());
    horizontal_->setSkin(skin());
}

void TextArea::placeField(double w, double h) {
    const bool sideways = !field().wordWrap();
    const double bottom = sideways ? BAR : 0;
    field().setX(PAD);
    field().setY(PAD - 1);
    // At 300 x 150 the field is 278 wide, and 130 high with the horizontal bar's strip or 144 when
    // lines wrap.
    field().setFieldSize(std::max(0.0, w - 2 * PAD - BAR), std::max(0.0, h - 2 * PAD + 2 - bottom));
    vertical_->setX(w - BAR - 2);
    vertical_->setY(2);
    vertical_->setSize(BAR, std::max(0.0, h - 4 - bottom));
    horizontal_->setVisible(sideways);
    horizontal_->setX(2);
    horizontal_->setY(h - BAR - 2);
    // Stops short of the vertical bar's column, leaving the corner free.
    horizontal_->setSize(std::max(0.0, w - 4 - BAR), BAR);
    syncScrollBars();
}

void TextArea::syncScrollBars() {
    const display::TextField& f = field();
    const int first = f.scrollV();
    vertical_->setScrollProperties(std::max(1, f.bottomScrollV() - first + 1), 1, f.maxScrollV());
    vertical_->setScrollPosition(first);
    horizontal_->setScrollProperties(f.fieldWidth(), 0, f.maxScrollH());
    horizontal_->setScrollPosition(f.scrollH());
}

} // namespace ui
