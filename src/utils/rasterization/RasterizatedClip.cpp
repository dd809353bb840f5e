/*
 * Takes a picture of a clip by parenting it to a temporary holder, measuring it there and drawing
 * the holder into a bitmap.
 */
#include "utils/rasterization/RasterizatedClip.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DrawToBitmap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// A side of 200 gives 220 and one of 5000 stops at 4096. The minimum is taken before the cast
// because converting a double beyond int's range is undefined.
int side(double boundsSide) {
    const double s = boundsSide * 1.1;
    if (!std::isfinite(s)) return 1;
    return std::clamp(int(std::min(s, double(RasterizatedClip::MAX_SIDE))), 1, RasterizatedClip::MAX_SIDE);
}

} // namespace

RasterizatedClip::RasterizatedClip(const std::shared_ptr<display::DisplayObject>& clip, double scaleX,
                                   double scaleY, double rotation) {
    if (!clip) throw std::invalid_argument("RasterizatedClip: the clip is null");
    clip->setScaleX(scaleX);
    clip->setScaleY(scaleY);
    clip->setRotation(rotation);
    // Measured from a parent, the bounds include the clip's own scale and rotation.
    auto holder = std::make_shared<display::Sprite>();
    holder->addChild(clip);
    const display::Rectangle b = holder->getRect();
    const double x = std::isfinite(b.x) ? b.x : 0, y = std::isfinite(b.y) ? b.y : 0;
    auto pixels = std::make_shared<raster::Bitmap>(side(b.width), side(b.height), true, 0u);
    raster::DrawOptions options;
    options.smoothing = true;
    // Drawing is shifted by (-x, -y) so that the bounds' corner lands on pixel (0, 0); placing the
    // bitmap at (x, y) undoes the shift.
    display::drawToBitmap(*pixels, *holder, display::Matrix::translation(-x, -y), options);
    bitmap_ = std::make_shared<display::Bitmap>(pixels, true);
    bitmap_->setX(x);
    bitmap_->setY(y);
    addChild(bitmap_);
    clip->setScaleX(1);
    clip->setScaleY(1);
    clip->setRotation(0);
    holder->removeChild(clip.get());
}
