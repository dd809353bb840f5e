#pragma once
#include "platform/ui/Component.h"
#include "platform/ui/StepRange.h"

#include <memory>

namespace ui {

// A horizontal slider: a round thumb in a groove, the part before it filled. The user drags the
// thumb, or presses the groove to bring the thumb there and drags on; each value the user gives it
// lies in the range on the grid of snapInterval (0: any value) and raises CHANGE when it differs.
// A value set from code is kept as given (the thumb stops at the groove's end for one outside the
// range) and raises nothing.
class Slider : public Component {
  public:
    explicit Slider(Skin skin = {});

    double value() const { return value_; }
    // Values that are not finite are ignored.
    void setValue(double v);
    double minimum() const { return range_.minimum; }
    void setMinimum(double v);
    double maximum() const { return range_.maximum; }
    void setMaximum(double v);
    double snapInterval() const { return range_.step; }
    // 0 or more.
    void setSnapInterval(double v);

  protected:
    void redraw() override;
    void pointerPressed(const display::Point& local, bool shift) override;
    void pointerDragged(const display::Point& local) override;
    void pointerReleased() override { dragging_ = false; }

  private:
    double radius() const;
    double thumbX() const;
    double valueAt(double thumbCentre) const;

    std::shared_ptr<display::Sprite> thumb_;
    StepRange range_{0, 100, 0};
    double value_ = 0;
    bool dragging_ = false;
    double grab_ = 0; // from the thumb's centre to the pointer, along the groove
};

} // namespace ui
