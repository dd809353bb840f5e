#pragma once
#include "platform/ui/Component.h"

#include <memory>

namespace ui {

class ScrollBar;
class Viewport;

// A view of a display object taller than itself, scrolled up and down. The content stands with its
// origin at the pane's top-left corner and is cut to the pane; a vertical scroll bar appears at the
// right while the content is taller than the pane (the view is then narrower by the bar). The user
// scrolls with the bar or the wheel anywhere over the pane.
//
// The pane measures its content when it is given and on update(); call update() after the content
// grew or shrank.
class ScrollPane : public Component {
  public:
    explicit ScrollPane(Skin skin = {});
    ~ScrollPane() override;

    const std::shared_ptr<display::DisplayObject>& source() const { return source_; }
    // The new content replaces the old one, which leaves the pane; nullptr leaves the pane empty.
    void setSource(std::shared_ptr<display::DisplayObject> content);
    void update();

    // Pixels from the content's top to the top of the view, held within 0..maxVerticalScrollPosition.
    double verticalScrollPosition() const { return position_; }
    void setVerticalScrollPosition(double position);
    double maxVerticalScrollPosition() const;
    // The part of the pane the content shows in (without the bar).
    double viewWidth() const;
    double viewHeight() const { return componentHeight(); }

    ScrollBar& verticalScrollBar() { return *bar_; }

    // Pixels one wheel step scrolls.
    static constexpr double WHEEL_STEP = 30;

  protected:
    void redraw() override;
    void enabledChanged() override;
    void skinChanged() override;

  private:
    void scrollTo(double position);

    std::shared_ptr<Viewport> view_;
    std::shared_ptr<ScrollBar> bar_;
    std::shared_ptr<display::DisplayObject> source_;
    double contentHeight_ = 0;
    double position_ = 0;
};

} // namespace ui
