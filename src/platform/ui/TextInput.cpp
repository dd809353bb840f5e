/*
 * Puts a display text field inside a drawn frame and passes its edits on as the widget's own
 * CHANGE. The field keeps the text, the length limit and the focus, while applyMode() turns the
 * widget's enabled and editable states into field settings. redraw() sets the text format first,
 * because placeField() sizes the box from the measured text, and draws the frame last.
 */
#include "platform/ui/TextInput.h"

#include "platform/display/FocusEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/ui/Looks.h"

#include <algorithm>

namespace ui {
namespace {

constexpr double WIDTH = 120, HEIGHT = 24;
constexpr double PAD_X = 4;

} // namespace

TextInput::TextInput(Skin skin) : TextInput(WIDTH, HEIGHT, std::move(skin), false) {}

TextInput::TextInput(double width, double height, Skin skin, bool multiline)
    : Component(width, height, std::move(skin)), field_(std::make_shared<display::TextField>()) {
    field_->setMultiline(multiline);
    field_->setDefaultFormat(looks::textFormat(this->skin(), true));
    // The field's edits become this widget's CHANGE; focus moving redraws the ring.
    field_->addEventListener(display::Event::CHANGE, [this](display::Event& e) {
        // Otherwise the field's own event could bubble up here too, and listeners would hear one
        // edit twice.
        e.stopPropagation();
        dispatchChange();
    });
    field_->addEventListener(display::FocusEvent::FOCUS_IN, [this](display::Event&) { drawFrame(); });
    field_->addEventListener(display::FocusEvent::FOCUS_OUT, [this](display::Event&) { drawFrame(); });
    // A press on the frame round the field counts as one on the field.
    addEventListener(display::MouseEvent::MOUSE_DOWN, [this](display::Event& e) {
        display::Stage* s = stage();
        // The target test leaves out presses on children, such as the scroll bars a subclass adds.
        if (e.target() == this && enabled() && s) s->setFocus(field_);
    });
    addChild(field_);
    applyMode();
    // A virtual call made here would run this class's placeField(), not the subclass's, so a
    // multi-line subclass calls redraw() itself once its parts are built.
    if (!multiline) redraw();
}

// The field may be held elsewhere (the stage's focus); its listeners must not outlive this widget.
TextInput::~TextInput() {
    field_->removeAllEventListeners();
}

const std::string& TextInput::text() const {
    return field_->text();
}

void TextInput::setText(std::string_view utf8) {
    field_->setText(utf8);
    // Returns to the first line and the left edge, since the old scroll position belongs to the
    // old text.
    field_->setScrollV(1);
    field_->setScrollH(0);
}

void TextInput::setEditable(bool editable) {
    if (editable == editable_) return;
    editable_ = editable;
    applyMode();
}

int TextInput::maxChars() const {
    return field_->maxChars();
}

void TextInput::setMaxChars(int n) {
    field_->setMaxChars(n);
}

bool TextInput::hasFocus() const {
    return field_->hasFocus();
}

void TextInput::applyMode() {
    const bool on = enabled();
    // editable_ is kept apart from the enabled state, so enabling the widget again brings back the
    // mode it had before.
    field_->setType(on && editable_ ? display::TextFieldType::Input : display::TextFieldType::Dynamic);
    field_->setSelectable(on);
    field_->setMouseEnabled(on);
    // A disabled field must not go on holding the keyboard focus.
    if (!on && field_->hasFocus())
        if (display::Stage* s = stage()) s->setFocus(nullptr);
}

void TextInput::enabledChanged() {
    applyMode();
}

// Separate from redraw(), so a focus change repaints the ring without resetting the format or the
// field's box.
void TextInput::drawFrame() {
    graphics().clear();
    looks::field(graphics(), skin(), 0, 0, componentWidth(), componentHeight(), hasFocus(), enabled());
}

void TextInput::placeField(double w, double h) {
    // One line, centred in the frame.
    const double line = field_->textHeight() / std::max(1, field_->numLines());
    // A line height of 15 in a frame 24 high gives a box of 19 placed at y 2.5; a low frame limits
    // the box to its height less 2.
    const double boxH = std::min(std::max(0.0, h - 2), line + 4);
    field_->setX(PAD_X);
    field_->setY((h - boxH) / 2);
    field_->setFieldSize(std::max(0.0, w - 2 * PAD_X), boxH);
}

void TextInput::redraw() {
    field_->setDefaultFormat(looks::textFormat(skin(), enabled()));
    placeField(componentWidth(), componentHeight());
    drawFrame();
}

} // namespace ui
