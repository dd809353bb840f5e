#pragma once
#include "platform/ui/ValueControl.h"

#include <memory>

namespace ui {

// A horizontal slider: a round thumb in a groove, the part before it filled. The user drags the
// thumb, or presses the groove to bring the thumb there and drags on; each value the user gives it
// lies in the range on the grid of snapInterval (0: any value) and raises CHANGE when it differs.
// A value set from code is kept as given (ValueControl): the thumb stops at the groove's end for one
// outside the range.
class Slider : public ValueControl {
  public:
    explicit Slider(Skin skin = {});

    double snapInterval() const { return range().step; }
    // 0 or more.
    void setSnapInterval(double v);

  protected:
    void redraw() override;
    void showValue() override { redraw(); }
    void rangeChanged() override { redraw(); }
    void pointerPressed(const display::Point& local, bool shift) override;
    void pointerDragged(const display::Point& local) override;
    void pointerReleased() override { dragging_ = false; }

  private:
    double radius() const;
    // From the minimum to the top of the range.
    double span() const;
    double thumbX() const;
    double valueAt(double thumbCentre) const;

    std::shared_ptr<display::Sprite> thumb_;
    bool dragging_ = false;
    double grab_ = 0; // from the thumb's centre to the pointer, along the groove
};

} // namespace ui
