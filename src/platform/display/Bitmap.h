#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/raster/Bitmap.h"
#include "platform/raster/ColorTransform.h"

#include <cairo.h>

#include <memory>

namespace display {

// Shows a raster bitmap with its top-left corner at the origin, one pixel per unit. The pixels are
// read at every draw, so changes to the bitmap show at the next frame. With smoothing a scaled or
// turned bitmap is filtered bilinearly; without, each pixel is drawn as a sharp square. Like a
// shape, a bitmap never takes the pointer itself: its container does, anywhere on its rectangle.
class Bitmap : public DisplayObject {
  public:
    Bitmap() = default;
    explicit Bitmap(std::shared_ptr<raster::Bitmap> data, bool smoothing = false);
    ~Bitmap() override;

    const std::shared_ptr<raster::Bitmap>& bitmapData() const { return data_; }
    void setBitmapData(std::shared_ptr<raster::Bitmap> data) { data_ = std::move(data); }
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v) { smoothing_ = v; }

  protected:
    void draw(RenderContext& rc, const Matrix& world, double alpha) override;
    void collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const override;
    bool hitsOwnContent(const Point& local) const override;

  private:
    // Premultiplied copy of the pixels for Cairo, reused while the size stays.
    cairo_surface_t* surfaceFor(const raster::Bitmap& data, const raster::ColorTransform* transform);
    void release();

    std::shared_ptr<raster::Bitmap> data_;
    bool smoothing_ = false;
    cairo_surface_t* surface_ = nullptr;
    cairo_pattern_t* pattern_ = nullptr;
};

} // namespace display
