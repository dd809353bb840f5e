#pragma once
#include "platform/display/Sprite.h"

namespace ui {

// A sprite that shows its children only inside the box (0, 0, width, height) of its own frame: what
// lies outside is neither drawn, nor hit by the pointer, nor counted in its bounds. A plain clip,
// cheaper than a mask, for views that scroll their content.
class Viewport : public display::Sprite {
  public:
    double viewWidth() const { return width_; }
    double viewHeight() const { return height_; }
    void setViewSize(double width, double height);

    display::DisplayObject* mouseTarget(const display::Point& local) override;
    bool hitsContent(const display::Point& local) const override;

  protected:
    void draw(display::RenderContext& rc, const display::Matrix& world, double alpha) override;
    void collectBounds(const display::Matrix& toTarget, bool withStrokes,
                       display::BoundsBuilder& out) const override;

  private:
    bool inside(const display::Point& local) const;

    double width_ = 0, height_ = 0;
};

} // namespace ui
