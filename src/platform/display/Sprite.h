#pragma once
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/GraphicsCache.h"

#include <optional>

namespace display {

// The usual container: children over a vector drawing of its own. With buttonMode and
// useHandCursor the pointer shows a hand over it; startDrag makes it follow the pointer.
class Sprite : public DisplayObjectContainer {
  public:
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool v) { useHandCursor_ = v; }
    bool showsHandCursor() const override { return buttonMode_ && useHandCursor_; }

    // Follows the pointer on the stage: keeping the offset at which it was grabbed, or with its
    // origin under the pointer (lockCenter). `bounds` (in the parent's frame) limits the position.
    // One object is dragged at a time; a sprite off the stage does not drag.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();

  protected:
    void draw(RenderContext& rc, const Matrix& world, double alpha) override;
    void collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const override;
    bool hitsOwnContent(const Point& local) const override { return graphics_.hitTest(local); }
    void setStageTree(Stage* stage) override;

  private:
    Graphics graphics_;
    GraphicsCache cache_;
    bool buttonMode_ = false;
    bool useHandCursor_ = true;
};

} // namespace display
