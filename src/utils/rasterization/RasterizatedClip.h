#pragma once
#include "platform/display/Sprite.h"
#include "platform/raster/Bitmap.h"

#include <memory>

namespace display {
class Bitmap;
class DisplayObject;
} // namespace display

// A flattened copy of a clip: a container whose only child is a smoothed bitmap view of what the
// clip showed at the given scale and rotation, placed at the corner of the clip's bounds. Put at
// (0, 0) into the clip's former parent, it shows the picture where the clip's content stood. The
// clip itself is left without a parent, at scale 1 and rotation 0.
class RasterizatedClip : public display::Sprite {
  public:
    // The bitmap is a tenth larger than the bounds (the spare lies to the right and below), at
    // least 1 and at most MAX_SIDE pixels a side: the layer flattened per level comes from level
    // data, which may place or size its pictures absurdly.
    static constexpr int MAX_SIDE = 4096;

    // std::invalid_argument for a null clip.
    RasterizatedClip(const std::shared_ptr<display::DisplayObject>& clip, double scaleX = 1,
                     double scaleY = 1, double rotation = 0);

    const std::shared_ptr<display::Bitmap>& bitmap() const { return bitmap_; }

  private:
    std::shared_ptr<display::Bitmap> bitmap_;
};
