#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextLayout.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace display {

enum class TextFieldType { Dynamic, Input };
// None: the box keeps its size. Otherwise the box fits the text (the height only, with word wrap),
// growing from its left edge, its centre or its right edge.
enum class TextFieldAutoSize { None, Left, Center, Right };

// A box of text drawn with Pango. Text is UTF-8 (invalid bytes become U+FFFD, line breaks "\n");
// indices (selection, caret) count characters. The text sits 2 px inside the box on every side;
// textWidth and textHeight measure the text alone.
//
// A selectable field takes the keyboard focus on a press; press and drag selects, Ctrl+A selects
// all and Ctrl+C copies. An input field is also edited by the user: typed text, Backspace, Delete,
// Ctrl+X and Ctrl+V (through the stage's clipboard), Enter in a multiline field, the caret moved
// with the arrows, Home and End (Ctrl: the whole text), Shift extending the selection. Each user
// edit raises CHANGE (bubbling); text set from code raises none. maxChars limits user input only.
// Long text scrolls: the wheel moves three lines a step, and the view follows the caret.
class TextField : public DisplayObject {
  public:
    TextField();
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view utf8);
    void appendText(std::string_view utf8);
    std::size_t length() const;

    // Font, size, colour, bold and alignment together.
    TextFormat defaultFormat() const;
    void setDefaultFormat(const TextFormat& format);
    // A family, or a comma-separated list; "DejaVu Sans" is always the last fallback.
    const std::string& font() const { return font_; }
    void setFont(std::string family);
    double size() const { return style_.size; }
    void setSize(double px);
    std::uint32_t textColor() const { return color_; }
    void setTextColor(std::uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    bool bold() const { return style_.bold; }
    void setBold(bool v);
    TextAlign align() const { return style_.align; }
    void setAlign(TextAlign a);
    bool wordWrap() const { return style_.wordWrap; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v);
    TextFieldType type() const { return type_; }
    void setType(TextFieldType t);
    // 0: no limit.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize a);
    bool background() const { return background_; }
    void setBackground(bool v) { background_ = v; }
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb) { backgroundColor_ = rgb & 0xFFFFFF; }
    bool border() const { return border_; }
    void setBorder(bool v) { border_ = v; }
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb) { borderColor_ = rgb & 0xFFFFFF; }

    // The box, in the field's own frame. setWidth/setHeight of DisplayObject (parent frame) set the
    // box too, not the scale.
    double fieldWidth() const { return boxW_; }
    double fieldHeight() const { return boxH_; }
    void setFieldSize(double width, double height);
    void setWidth(double w) override;
    void setHeight(double h) override;

    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // Vertical scroll position: the first line in view, from 1.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;
    // The last line wholly or partly in view, from 1.
    int bottomScrollV() const;
    // Horizontal scroll in pixels (fields without word wrap).
    double scrollH() const { return scrollH_; }
    void setScrollH(double px);
    double maxScrollH() const;

    // Selection in characters, begin <= end; the caret is at the end the user moves.
    void setSelection(std::size_t begin, std::size_t end);
    std::size_t selectionBeginIndex() const;
    std::size_t selectionEndIndex() const;
    std::size_t caretIndex() const;
    std::string selectedText() const;
    // Replaces the selection as code (no CHANGE, no maxChars).
    void replaceSelectedText(std::string_view utf8);
    // The character index nearest to a point of the field's frame.
    std::size_t charIndexAtPoint(double x, double y) const;

    bool isInteractive() const override { return true; }
    bool showsTextCursor() const override { return selectable_ || type_ == TextFieldType::Input; }
    bool hasFocus() const { return focused_; }

  protected:
    void draw(RenderContext& rc, const Matrix& world, double alpha) override;
    void collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const override;
    bool hitsOwnContent(const Point& local) const override;

    bool takesFocusOnPress() const override { return showsTextCursor(); }
    bool takesTextInput() const override { return type_ == TextFieldType::Input; }
    void pointerPressed(const Point& local, bool shift) override;
    void pointerDragged(const Point& local) override;
    void pointerReleased() override { dragging_ = false; }
    void wheelScrolled(int delta) override;
    void keyPressed(const KeyboardEvent& e) override;
    void textTyped(const std::string& utf8) override;
    void focusChanged(bool focused) override { focused_ = focused; }

  private:
    const TextLayout& layout() const;
    void styleChanged();
    void fitBox();
    double areaWidth() const { return std::max(0.0, boxW_ - 4); }
    double areaHeight() const { return std::max(0.0, boxH_ - 4); }
    double scrollTop() const;
    void clampScroll();
    void showCaret();
    std::size_t indexAtLocal(const Point& local) const;
    void moveCaret(std::size_t to, bool extend);
    std::size_t selBegin() const { return std::min(anchor_, caret_); }
    std::size_t selEnd() const { return std::max(anchor_, caret_); }
    // The single edit path: bytes [begin, end) become `cleaned` (already valid text).
    void replaceBytes(std::size_t begin, std::size_t end, const std::string& cleaned);
    // A user edit: the selection becomes `typed`, cut to maxChars; CHANGE when anything changed.
    void userReplace(const std::string& typed);
    void changed();

    std::string text_;
    std::string font_ = "Comfortaa";
    TextStyle style_;
    std::uint32_t color_ = 0;
    bool multiline_ = false;
    bool selectable_ = true;
    TextFieldType type_ = TextFieldType::Dynamic;
    int maxChars_ = 0;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool background_ = false, border_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF, borderColor_ = 0;
    double boxW_ = 100, boxH_ = 100;

    mutable TextLayout layout_;
    mutable bool layoutDirty_ = true;
    int scrollV_ = 1;
    double scrollH_ = 0;
    std::size_t anchor_ = 0, caret_ = 0; // byte offsets
    bool focused_ = false;
    bool dragging_ = false;
};

} // namespace display
