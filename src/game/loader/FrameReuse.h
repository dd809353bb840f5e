#pragma once
#include "platform/raster/Bitmap.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

// Captured frames that come out pixel for pixel the same as an earlier one (an animation that
// loops inside a longer state, a pose held across states) share that earlier bitmap: the art cache
// keeps one copy of each. One per task; not for several threads at once.
class FrameReuse {
  public:
    using Frame = std::shared_ptr<raster::Bitmap>;

    // The earlier frame with the same size and pixels, or `frame` itself (then remembered).
    Frame reuse(Frame frame);

  private:
    std::map<std::pair<int, int>, std::vector<Frame>> bySize_;
};
