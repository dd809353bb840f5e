#pragma once
#include "platform/ui/Component.h"

#include <memory>
#include <string>

namespace display {
class SimpleButton;
}

namespace ui {

// A push button with a caption. A press and release on it raise CLICK (from its inner button,
// bubbling through this one); a disabled button takes no pointer.
class Button : public Component {
  public:
    explicit Button(std::string label = {}, Skin skin = {});
    ~Button() override;

    const std::string& label() const { return label_; }
    void setLabel(std::string label);

  protected:
    Button(std::string label, double width, double height, Skin skin);
    void redraw() override;
    // The simple button that takes the pointer and shows the looks.
    display::SimpleButton& inner() { return *button_; }

  private:
    std::string label_;
    std::shared_ptr<display::SimpleButton> button_;
};

} // namespace ui
