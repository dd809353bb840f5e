#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"
#include "platform/display/GraphicsCache.h"

namespace display {

// A vector drawing and nothing else. A shape never takes the pointer itself: a pointer over it
// targets its container.
class Shape : public DisplayObject {
  public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

  protected:
    void draw(RenderContext& rc, const Matrix& world, double alpha) override;
    void collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const override;
    bool hitsOwnContent(const Point& local) const override { return graphics_.hitTest(local); }
    void setStageTree(Stage* stage) override;

  private:
    Graphics graphics_;
    GraphicsCache cache_;
};

} // namespace display
