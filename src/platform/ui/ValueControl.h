#pragma once
#include "platform/ui/Component.h"
#include "platform/ui/StepRange.h"

namespace ui {

// The base of the widgets that edit one number within a range (the numeric stepper, the slider).
// A value set from code is kept exactly as given, also outside the range or off the step, and raises
// nothing; so do changes of the range. Only the user's own edits are held to the range and step
// (StepRange), and each that changes the value raises CHANGE.
class ValueControl : public Component {
  public:
    double value() const { return value_; }
    // Values that are not finite are ignored, here and in the setters below.
    void setValue(double v);
    double minimum() const { return range_.minimum; }
    void setMinimum(double v);
    double maximum() const { return range_.maximum; }
    void setMaximum(double v);

  protected:
    ValueControl(double width, double height, Skin skin, StepRange range);

    const StepRange& range() const { return range_; }
    void setStep(double step);
    // The user's edit: the value becomes v (already held to the range by the caller) and is shown;
    // CHANGE follows when it differs from the value before.
    void userSet(double v);
    // Shows the value: after it was set, by code or by the user.
    virtual void showValue() = 0;
    // After the range changed (the value stays).
    virtual void rangeChanged() {}

  private:
    StepRange range_;
    double value_ = 0;
};

} // namespace ui
