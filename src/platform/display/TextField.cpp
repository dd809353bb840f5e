#include "platform/display/TextField.h"

#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/SourceColor.h"
#include "platform/display/Stage.h"
#include "platform/display/Utf8.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

constexpr double GUTTER = 2;
constexpr int WHEEL_LINES = 3;
constexpr std::uint32_t SELECTION_COLOR = 0xA8CCFF;

} // namespace

TextField::TextField() = default;
TextField::~TextField() = default;

// ---- layout ----

const TextLayout& TextField::layout() const {
    if (layoutDirty_) {
        TextStyle s = style_;
        s.fontDescription = font_ + ", DejaVu Sans";
        // Without wrapping, an auto-sized box follows the text, so alignment is to the widest line.
        s.width = style_.wordWrap || autoSize_ == TextFieldAutoSize::None ? areaWidth() : -1;
        layout_.reset(text_, s);
        layoutDirty_ = false;
    }
    return layout_;
}

void TextField::styleChanged() {
    layoutDirty_ = true;
    fitBox();
    clampScroll();
}

void TextField::fitBox() {
    if (autoSize_ == TextFieldAutoSize::None) return;
    const TextLayout& l = layout();
    const double w = style_.wordWrap ? boxW_ : l.width() + 2 * GUTTER;
    const double h = l.height() + 2 * GUTTER;
    const double grow = w - boxW_;
    if (grow != 0) {
        if (autoSize_ == TextFieldAutoSize::Center)
            setX(x() - grow / 2 * scaleX());
        else if (autoSize_ == TextFieldAutoSize::Right)
            setX(x() - grow * scaleX());
    }
    boxW_ = w;
    boxH_ = h;
}

void TextField::setText(std::string_view utf8) {
    text_ = utf8::clean(utf8);
    anchor_ = caret_ = text_.size();
    layoutDirty_ = true;
    fitBox();
    clampScroll();
}

void TextField::appendText(std::string_view utf8) {
    const std::size_t end = text_.size();
    const std::size_t a = anchor_, c = caret_;
    replaceBytes(end, end, utf8::clean(utf8));
    anchor_ = a;
    caret_ = c;
}

std::size_t TextField::length() const {
    return utf8::length(text_);
}

TextFormat TextField::defaultFormat() const {
    return {font_, style_.size, color_, style_.bold, style_.align};
}

void TextField::setDefaultFormat(const TextFormat& f) {
    std::string family = f.font.empty() ? std::string("Comfortaa") : f.font;
    const double size = std::isfinite(f.size) && f.size > 0 ? std::min(f.size, 1000.0) : style_.size;
    color_ = f.color & 0xFFFFFF;
    if (family == font_ && size == style_.size && f.bold == style_.bold && f.align == style_.align) return;
    font_ = std::move(family);
    style_.size = size;
    style_.bold = f.bold;
    style_.align = f.align;
    styleChanged();
}

void TextField::setFont(std::string family) {
    if (family.empty()) family = "Comfortaa";
    if (family == font_) return;
    font_ = std::move(family);
    styleChanged();
}

void TextField::setSize(double px) {
    if (!std::isfinite(px) || px <= 0 || px == style_.size) return;
    style_.size = std::min(px, 1000.0);
    styleChanged();
}

void TextField::setBold(bool v) {
    if (v == style_.bold) return;
    style_.bold = v;
    styleChanged();
}

void TextField::setAlign(TextAlign a) {
    if (a == style_.align) return;
    style_.align = a;
    styleChanged();
}

void TextField::setWordWrap(bool v) {
    if (v == style_.wordWrap) return;
    style_.wordWrap = v;
    if (v) scrollH_ = 0;
    styleChanged();
}

void TextField::setAutoSize(TextFieldAutoSize a) {
    if (a == autoSize_) return;
    autoSize_ = a;
    styleChanged();
}

void TextField::setSelectable(bool v) {
    selectable_ = v;
    if (!showsTextCursor()) dragging_ = false;
}

void TextField::setType(TextFieldType t) {
    type_ = t;
}

void TextField::setFieldSize(double width, double height) {
    if (!std::isfinite(width) || !std::isfinite(height)) return;
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    const bool relayout = width != boxW_ && (style_.wordWrap || style_.align != TextAlign::Left);
    boxW_ = width;
    boxH_ = height;
    if (relayout) layoutDirty_ = true;
    fitBox();
    clampScroll();
}

void TextField::setWidth(double w) {
    if (std::isfinite(w) && scaleX() != 0) setFieldSize(w / std::abs(scaleX()), boxH_);
}

void TextField::setHeight(double h) {
    if (std::isfinite(h) && scaleY() != 0) setFieldSize(boxW_, h / std::abs(scaleY()));
}

double TextField::textWidth() const {
    return layout().width();
}
double TextField::textHeight() const {
    return layout().height();
}
int TextField::numLines() const {
    return layout().lineCount();
}

// ---- scrolling ----

int TextField::maxScrollV() const {
    const TextLayout& l = layout();
    const int lines = l.lineCount();
    if (lines <= 1) return 1;
    // The first line from which every following line fits in the box.
    int lo = 0, hi = lines - 1;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (l.height() - l.lineTop(mid) <= areaHeight() + 0.01)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo + 1;
}

int TextField::scrollV() const {
    return std::clamp(scrollV_, 1, maxScrollV());
}

void TextField::setScrollV(int line) {
    scrollV_ = std::clamp(line, 1, maxScrollV());
}

int TextField::bottomScrollV() const {
    const TextLayout& l = layout();
    return l.lineAt(std::max(scrollTop(), scrollTop() + areaHeight() - 0.01)) + 1;
}

double TextField::maxScrollH() const {
    return style_.wordWrap ? 0 : std::max(0.0, layout().width() - areaWidth());
}

void TextField::setScrollH(double px) {
    if (std::isfinite(px)) scrollH_ = std::clamp(px, 0.0, maxScrollH());
}

double TextField::scrollTop() const {
    return layout().lineTop(scrollV() - 1);
}

void TextField::clampScroll() {
    scrollV_ = std::clamp(scrollV_, 1, maxScrollV());
    scrollH_ = std::clamp(scrollH_, 0.0, maxScrollH());
}

void TextField::showCaret() {
    const TextLayout& l = layout();
    const int line = l.lineOfIndex(caret_);
    if (line + 1 < scrollV_) {
        scrollV_ = line + 1;
    } else {
        // The first scroll position at or after the current one that shows the caret's line whole.
        int lo = scrollV_, hi = line + 1;
        const double bottom = l.lineBottom(line);
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (bottom - l.lineTop(mid - 1) <= areaHeight() + 0.01)
                hi = mid;
            else
                lo = mid + 1;
        }
        scrollV_ = lo;
    }
    if (!style_.wordWrap) {
        const double cx = l.caretAt(caret_).x;
        if (cx - scrollH_ > areaWidth() - 1) scrollH_ = cx - areaWidth() + 1;
        if (cx < scrollH_) scrollH_ = cx;
    }
    clampScroll();
}

void TextField::wheelScrolled(int delta) {
    setScrollV(scrollV() - WHEEL_LINES * delta);
}

// ---- selection ----

void TextField::setSelection(std::size_t begin, std::size_t end) {
    anchor_ = utf8::byteOffset(text_, begin);
    caret_ = utf8::byteOffset(text_, end);
    showCaret();
}

std::size_t TextField::selectionBeginIndex() const {
    return utf8::charIndex(text_, selBegin());
}
std::size_t TextField::selectionEndIndex() const {
    return utf8::charIndex(text_, selEnd());
}
std::size_t TextField::caretIndex() const {
    return utf8::charIndex(text_, caret_);
}
std::string TextField::selectedText() const {
    return text_.substr(selBegin(), selEnd() - selBegin());
}

void TextField::replaceSelectedText(std::string_view utf8) {
    replaceBytes(selBegin(), selEnd(), utf8::clean(utf8));
    showCaret();
}

std::size_t TextField::indexAtLocal(const Point& local) const {
    return layout().indexAt(local.x - GUTTER + scrollH_, local.y - GUTTER + scrollTop());
}

std::size_t TextField::charIndexAtPoint(double x, double y) const {
    return utf8::charIndex(text_, indexAtLocal({x, y}));
}

void TextField::moveCaret(std::size_t to, bool extend) {
    caret_ = std::min(to, text_.size());
    if (!extend) anchor_ = caret_;
    showCaret();
}

// ---- editing ----

void TextField::replaceBytes(std::size_t begin, std::size_t end, const std::string& cleaned) {
    begin = std::min(begin, text_.size());
    end = std::clamp(end, begin, text_.size());
    text_.replace(begin, end - begin, cleaned);
    if (!layoutDirty_) layout_.replaced(text_, begin, end, begin + cleaned.size());
    anchor_ = caret_ = begin + cleaned.size();
    fitBox();
    clampScroll();
}

void TextField::userReplace(const std::string& typed) {
    std::string insert = multiline_ ? utf8::clean(typed) : utf8::singleLine(typed);
    const std::size_t b = selBegin(), e = selEnd();
    if (maxChars_ > 0) {
        const std::size_t kept = utf8::length(text_) - utf8::length(std::string_view(text_).substr(b, e - b));
        const std::size_t room = static_cast<std::size_t>(maxChars_) > kept ? maxChars_ - kept : 0;
        insert.resize(utf8::prefixBytes(insert, room));
    }
    if (insert.empty() && b == e) return;
    replaceBytes(b, e, insert);
    showCaret();
    changed();
}

void TextField::changed() {
    Event e(Event::CHANGE, true);
    dispatchEvent(e);
}

void TextField::textTyped(const std::string& utf8) {
    if (type_ == TextFieldType::Input && !utf8.empty()) userReplace(utf8);
}

void TextField::pointerPressed(const Point& local, bool shift) {
    if (!showsTextCursor()) return;
    const std::size_t at = indexAtLocal(local);
    caret_ = at;
    if (!shift) anchor_ = at;
    dragging_ = true;
    showCaret();
}

void TextField::pointerDragged(const Point& local) {
    if (!dragging_) return;
    caret_ = indexAtLocal(local);
    showCaret();
}

void TextField::keyPressed(const KeyboardEvent& e) {
    if (!showsTextCursor()) return;
    namespace K = Keyboard;
    const bool input = type_ == TextFieldType::Input;
    const bool hasSelection = anchor_ != caret_;
    Clipboard* clipboard = stage() ? &stage()->clipboard() : nullptr;
    const TextLayout& l = layout();
    switch (e.keyCode) {
    case K::A:
        if (e.ctrlKey) {
            anchor_ = 0;
            caret_ = text_.size();
        }
        break;
    case K::C:
        if (e.ctrlKey && hasSelection && clipboard) clipboard->setText(selectedText());
        break;
    case K::X:
        if (e.ctrlKey && input && hasSelection) {
            if (clipboard) clipboard->setText(selectedText());
            userReplace("");
        }
        break;
    case K::V:
        if (e.ctrlKey && input && clipboard) userReplace(clipboard->text());
        break;
    case K::LEFT:
        if (hasSelection && !e.shiftKey)
            moveCaret(selBegin(), false);
        else
            moveCaret(utf8::previous(text_, caret_), e.shiftKey);
        break;
    case K::RIGHT:
        if (hasSelection && !e.shiftKey)
            moveCaret(selEnd(), false);
        else
            moveCaret(utf8::next(text_, caret_), e.shiftKey);
        break;
    case K::UP:
    case K::DOWN: {
        const int line = l.lineOfIndex(caret_) + (e.keyCode == K::UP ? -1 : 1);
        if (line < 0)
            moveCaret(0, e.shiftKey);
        else if (line >= l.lineCount())
            moveCaret(text_.size(), e.shiftKey);
        else
            moveCaret(l.indexAt(l.caretAt(caret_).x, (l.lineTop(line) + l.lineBottom(line)) / 2), e.shiftKey);
        break;
    }
    case K::HOME:
        moveCaret(e.ctrlKey ? 0 : l.lineStart(l.lineOfIndex(caret_)), e.shiftKey);
        break;
    case K::END:
        moveCaret(e.ctrlKey ? text_.size() : l.lineEnd(l.lineOfIndex(caret_)), e.shiftKey);
        break;
    case K::BACKSPACE:
        if (!input) break;
        if (!hasSelection) {
            if (caret_ == 0) break;
            anchor_ = utf8::previous(text_, caret_);
        }
        userReplace("");
        break;
    case K::DELETE_KEY:
        if (!input) break;
        if (!hasSelection) {
            if (caret_ >= text_.size()) break;
            anchor_ = utf8::next(text_, caret_);
        }
        userReplace("");
        break;
    case K::ENTER:
        if (input && multiline_) userReplace("\n");
        break;
    default:
        break;
    }
}

// ---- drawing and geometry ----

void TextField::collectBounds(const Matrix& m, bool, BoundsBuilder& out) const {
    out.add(m.mapX(0, 0), m.mapY(0, 0));
    out.add(m.mapX(boxW_, 0), m.mapY(boxW_, 0));
    out.add(m.mapX(0, boxH_), m.mapY(0, boxH_));
    out.add(m.mapX(boxW_, boxH_), m.mapY(boxW_, boxH_));
}

bool TextField::hitsOwnContent(const Point& p) const {
    return p.x >= 0 && p.y >= 0 && p.x <= boxW_ && p.y <= boxH_;
}

void TextField::draw(RenderContext& rc, const Matrix& world, double alpha) {
    cairo_t* cr = rc.cr;
    rc.applyMatrix(world);
    cairo_save(cr);
    if (background_) {
        cairo_rectangle(cr, 0, 0, boxW_, boxH_);
        SourceColor::set(cr, backgroundColor_, 1, alpha, rc.colorTransform);
        cairo_fill(cr);
    }
    if (border_) {
        cairo_rectangle(cr, 0.5, 0.5, std::max(0.0, boxW_ - 1), std::max(0.0, boxH_ - 1));
        cairo_set_line_width(cr, 1);
        SourceColor::set(cr, borderColor_, 1, alpha, rc.colorTransform);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 0, 0, boxW_, boxH_);
    cairo_clip(cr);
    const TextLayout& l = layout();
    const double top = scrollTop(), bottom = top + areaHeight();
    cairo_translate(cr, GUTTER - scrollH_, GUTTER - top);
    if (focused_ && anchor_ != caret_) {
        l.selectionBoxes(selBegin(), selEnd(), top, bottom,
                         [cr](double x, double y, double w, double h) { cairo_rectangle(cr, x, y, w, h); });
        SourceColor::set(cr, SELECTION_COLOR, 1, alpha, rc.colorTransform);
        cairo_fill(cr);
    }
    cairo_set_font_options(cr, TextLayout::fontOptions());
    SourceColor::set(cr, color_, 1, alpha, rc.colorTransform);
    l.draw(cr, top, bottom);
    if (focused_ && type_ == TextFieldType::Input && anchor_ == caret_) {
        const TextLayout::Caret c = l.caretAt(caret_);
        cairo_rectangle(cr, c.x, c.y, 1, c.height);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

} // namespace display
