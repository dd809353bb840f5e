#pragma once
#include "platform/ui/ValueControl.h"

#include <memory>

namespace display {
class SimpleButton;
}

namespace ui {

class TextInput;

// A number in an entry with an up and a down arrow beside it.
//
// A value set from code is kept exactly as given, also outside the range or off the step, and shown
// as it is (ValueControl). Only the user's own edits are held to the range and the step, and each
// that changes the value raises CHANGE:
// - an arrow pressed (held: it repeats after half a second, once a frame) or the Up and Down keys
//   in the entry: the next grid value above or below the value;
// - a number typed into the entry, taken when Enter is pressed or the entry loses the keyboard
//   focus: the grid value nearest to it. Text that is no number brings the value's own text back.
// The entry takes the keyboard focus on a press; the arrows do not.
class NumericStepper : public ValueControl {
  public:
    explicit NumericStepper(Skin skin = {});
    ~NumericStepper() override;

    // The step applies to the user's next edits, as the range does. It must be above 0.
    double stepSize() const { return range().step; }
    void setStepSize(double v);

    TextInput& entry() { return *entry_; }
    const TextInput& entry() const { return *entry_; }

    // Frames an arrow is held before it repeats.
    static constexpr int REPEAT_DELAY_FRAMES = 15;

  protected:
    void redraw() override;
    void enabledChanged() override;
    void skinChanged() override;
    void stepFrame() override;
    void showValue() override;

  private:
    void stepBy(int direction);
    void commitEntry();
    void pressArrow(int direction);

    std::shared_ptr<TextInput> entry_;
    std::shared_ptr<display::SimpleButton> up_, down_;
    bool edited_ = false; // the entry's text was typed by the user and is not taken yet
    int held_ = 0;        // the arrow being held: 1 up, -1 down, 0 none
    int heldFrames_ = 0;
};

} // namespace ui
