#pragma once
#include "platform/ui/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace display {
class TextField;
}

namespace ui {

// A single-line text entry in a framed box. The text field inside does the editing (typing, the
// caret, selection, Ctrl+A/C/X/V through the stage's clipboard service); every edit of the user
// raises CHANGE at this widget, text set from code raises none. A field that is not editable can
// still be selected and copied from. The frame shows a ring while the field has the keyboard focus.
class TextInput : public Component {
  public:
    explicit TextInput(Skin skin = {});
    ~TextInput() override;

    const std::string& text() const;
    void setText(std::string_view utf8);
    bool editable() const { return editable_; }
    void setEditable(bool editable);
    // 0: no limit; limits the user's typing only.
    int maxChars() const;
    void setMaxChars(int n);

    // The text field inside, for selection, scrolling and focus.
    display::TextField& field() { return *field_; }
    const display::TextField& field() const { return *field_; }
    bool hasFocus() const;

  protected:
    TextInput(double width, double height, Skin skin, bool multiline);
    void redraw() override;
    void enabledChanged() override;
    // The field's box inside the frame (w x h is the widget's size).
    virtual void placeField(double w, double h);
    // The frame, drawn into this widget's own graphics.
    void drawFrame();

  private:
    void applyMode();

    std::shared_ptr<display::TextField> field_;
    bool editable_ = true;
};

} // namespace ui
