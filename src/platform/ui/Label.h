#pragma once
#include "platform/display/TextLayout.h"
#include "platform/ui/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace display {
class TextField;
}

namespace ui {

// A caption: text in the skin's ink, not selectable and transparent to the pointer. Without word
// wrap it is one line, centred vertically in the widget's height; with word wrap it flows over lines
// from the top.
class Label : public Component {
  public:
    explicit Label(std::string text = {}, Skin skin = {});

    const std::string& text() const;
    void setText(std::string_view utf8);
    display::TextAlign align() const { return align_; }
    void setAlign(display::TextAlign align);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

    const display::TextField& field() const { return *field_; }

  protected:
    void redraw() override;

  private:
    std::shared_ptr<display::TextField> field_;
    display::TextAlign align_ = display::TextAlign::Left;
    bool bold_ = false;
    bool wordWrap_ = false;
};

} // namespace ui
