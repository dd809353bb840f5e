#pragma once
#include "platform/ui/Component.h"

#include <memory>

namespace ui {

enum class Orientation { Vertical, Horizontal };

// A scroll bar: a thumb in a groove, its length showing how much of the whole is in view. The user
// drags the thumb or presses the groove to move a page towards the pointer; each such move raises
// SCROLL (not bubbling). Positions set from code raise nothing. The thumb is hidden while there is
// nothing to scroll. The wheel is left to the widget the bar scrolls.
class ScrollBar : public Component {
  public:
    static constexpr const char* SCROLL = "scroll";

    explicit ScrollBar(Orientation orientation = Orientation::Vertical, Skin skin = {});

    Orientation orientation() const { return orientation_; }
    // Held within minScrollPosition..maxScrollPosition.
    double scrollPosition() const { return position_; }
    void setScrollPosition(double position);
    double minScrollPosition() const { return min_; }
    double maxScrollPosition() const { return max_; }
    double pageSize() const { return page_; }
    // The size of the view (pageSize) and the positions it can scroll between; a maximum below the
    // minimum counts as the minimum. The position is held within the new range.
    void setScrollProperties(double pageSize, double minPosition, double maxPosition);
    bool isScrollable() const { return max_ > min_; }

  protected:
    void redraw() override;
    void pointerPressed(const display::Point& local, bool shift) override;
    void pointerDragged(const display::Point& local) override;
    void pointerReleased() override { dragging_ = false; }

  private:
    double length() const;
    double thickness() const;
    double thumbLength() const;
    double thumbStart() const;
    double along(const display::Point& p) const;
    void placeThumb();
    void userScroll(double position);

    Orientation orientation_;
    std::shared_ptr<display::Sprite> thumb_;
    double position_ = 0, min_ = 0, max_ = 0, page_ = 1;
    bool dragging_ = false;
    double grab_ = 0; // from the thumb's start to the pointer
};

} // namespace ui
