#pragma once
#include "platform/display/DisplayObject.h"

#include <memory>

namespace display {

// A button of four looks: up, over (the pointer over it), down (pressed while over it) and the hit
// area, which is never drawn and decides where the pointer counts as over the button (without one
// the button takes no pointer). The look shown follows the stage's pointer. The looks are display
// objects of their own, outside the tree: they have no parent and their timelines do not advance.
// A disabled button shows its up look and takes no pointer, so clicks go to what lies beneath.
class SimpleButton : public DisplayObject {
  public:
    enum class State { Up, Over, Down };

    SimpleButton() = default;
    SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                 std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit);

    const std::shared_ptr<DisplayObject>& upState() const { return up_; }
    void setUpState(std::shared_ptr<DisplayObject> o) { up_ = std::move(o); }
    const std::shared_ptr<DisplayObject>& overState() const { return over_; }
    void setOverState(std::shared_ptr<DisplayObject> o) { over_ = std::move(o); }
    const std::shared_ptr<DisplayObject>& downState() const { return down_; }
    void setDownState(std::shared_ptr<DisplayObject> o) { down_ = std::move(o); }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return hit_; }
    void setHitTestState(std::shared_ptr<DisplayObject> o) { hit_ = std::move(o); }

    bool enabled() const { return enabled_; }
    void setEnabled(bool v) { enabled_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }

    // The look shown now.
    State currentState() const;
    const std::shared_ptr<DisplayObject>& shownState() const;

    bool isInteractive() const override { return true; }
    bool showsHandCursor() const override { return enabled_ && useHandCursor_; }
    DisplayObject* mouseTarget(const Point& local) override;
    bool hitsContent(const Point& local) const override;

  protected:
    void draw(RenderContext& rc, const Matrix& world, double alpha) override;
    void collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const override;
    raster::IntPoint descendantsReach() const override;

  private:
    static bool hits(const DisplayObject* look, const Point& local);

    std::shared_ptr<DisplayObject> up_, over_, down_, hit_;
    bool enabled_ = true;
    bool useHandCursor_ = true;
};

} // namespace display
