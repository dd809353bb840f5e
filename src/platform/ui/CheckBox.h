#pragma once
#include "platform/ui/Button.h"

#include <string>

namespace ui {

// A box that is ticked or not, with a caption to its right. A click of the user on the box or its
// caption toggles it and raises CHANGE; the CLICK then bubbles on from the inner button, so CLICK
// listeners of the check box see the new state too. Selected set from code raises neither.
class CheckBox : public Button {
  public:
    explicit CheckBox(std::string label = {}, Skin skin = {});

    bool selected() const { return selected_; }
    void setSelected(bool selected);

  protected:
    void redraw() override;

  private:
    bool selected_ = false;
};

} // namespace ui
