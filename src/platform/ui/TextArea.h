#pragma once
#include "platform/ui/TextInput.h"

#include <memory>

namespace ui {

class ScrollBar;

// A text entry of many lines (Enter breaks the line) with a vertical scroll bar and, when lines do
// not wrap, a horizontal one. Editing is that of TextInput; the view follows the caret, the wheel
// scrolls three lines a step anywhere over the area, and the bars follow the view.
//
// Long documents stay quick: the text is laid out a line break at a time, an edit lays out only the
// paragraphs it touches and drawing visits only the lines in view.
class TextArea : public TextInput {
  public:
    explicit TextArea(Skin skin = {});
    ~TextArea() override;

    // Off by default (lines run on and scroll sideways, as code does).
    bool wordWrap() const;
    void setWordWrap(bool wrap);

    ScrollBar& verticalScrollBar() { return *vertical_; }
    ScrollBar& horizontalScrollBar() { return *horizontal_; }
    // Brings the bars up to date with the view; also done on every frame.
    void syncScrollBars();

  protected:
    void placeField(double w, double h) override;
    void enabledChanged() override;
    void skinChanged() override;
    void stepFrame() override { syncScrollBars(); }

  private:
    std::shared_ptr<ScrollBar> vertical_, horizontal_;
};

} // namespace ui
