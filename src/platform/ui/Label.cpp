/*
 * Shows text through a single child text field that fills the label's width. The field itself
 * holds the text, while alignment, weight and wrapping are kept in the label and pushed to the
 * field by redraw(). Setters therefore only store a value and redraw.
 */
#include "platform/ui/Label.h"

#include "platform/display/TextField.h"
#include "platform/ui/Looks.h"

#include <algorithm>

namespace ui {
namespace {

constexpr double WIDTH = 100, HEIGHT = 20;

} // namespace

Label::Label(std::string text, Skin skin)
    : Component(WIDTH, HEIGHT, std::move(skin)), field_(std::make_shared<display::TextField>()) {
    field_->setSelectable(false);
    field_->setMouseEnabled(false);
    field_->setMultiline(true);
    field_->setText(text);
    addChild(field_);
    setMouseChildren(false);
    setMouseEnabled(false);
    // The field must exist by now, since redraw() formats and places it.
    redraw();
}

const std::string& Label::text() const {
    return field_->text();
}

void Label::setText(std::string_view utf8) {
    field_->setText(utf8);
    redraw();
}

void Label::setAlign(display::TextAlign align) {
    if (align == align_) return;
    align_ = align;
    redraw();
}

void Label::setBold(bool bold) {
    if (bold == bold_) return;
    bold_ = bold;
    redraw();
}

void Label::setWordWrap(bool wrap) {
    if (wrap == wordWrap_) return;
    wordWrap_ = wrap;
    redraw();
}

void Label::redraw() {
    const double w = componentWidth(), h = componentHeight();
    field_->setDefaultFormat(looks::textFormat(skin(), enabled(), bold_, align_));
    field_->setWordWrap(wordWrap_);
    field_->setFieldSize(w, h);
    if (wordWrap_) {
        field_->setY(0);
        return;
    }
    // The height is measured after the format is set, because the font decides it. A text height
    // of 12 in a label 20 high gives a box of 16 placed at y 2; taller text is held to the label's
    // height and starts at 0.
    const double boxH = std::min(h, field_->textHeight() + 4);
    field_->setFieldSize(w, boxH);
    field_->setY((h - boxH) / 2);
}

} // namespace ui
