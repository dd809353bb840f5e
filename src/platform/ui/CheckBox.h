#pragma once
#include "platform/ui/Component.h"

#include <memory>
#include <string>

namespace display {
class SimpleButton;
}

namespace ui {

// A box that is ticked or not, with a caption to its right. A click of the user on the box or its
// caption toggles it and raises CHANGE; the CLICK then bubbles on from the inner button, so CLICK
// listeners of the check box see the new state too. Selected set from code raises neither.
class CheckBox : public Component {
  public:
    explicit CheckBox(std::string label = {}, Skin skin = {});
    ~CheckBox() override;

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    const std::string& label() const { return label_; }
    void setLabel(std::string label);

  protected:
    void redraw() override;

  private:
    std::string label_;
    bool selected_ = false;
    std::shared_ptr<display::SimpleButton> button_;
};

} // namespace ui
