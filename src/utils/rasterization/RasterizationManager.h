#pragma once
#include <memory>

namespace display {
class DisplayObject;
}

class RasterizatedClip;

// Flattens clips into one bitmap each; the level reader uses it for the layer of ENVIRONMENT
// pictures. One instance for the run.
class RasterizationManager {
  public:
    static RasterizationManager& instance();

    // A new flattened copy of the clip (see RasterizatedClip).
    std::shared_ptr<RasterizatedClip> getClipByClip(const std::shared_ptr<display::DisplayObject>& clip,
                                                    double scaleX = 1, double scaleY = 1,
                                                    double rotation = 0) const;

  private:
    RasterizationManager() = default;
};
