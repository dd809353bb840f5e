/*
 * Gives access to clip flattening through one shared object that caches nothing, so repeated
 * requests for a clip each draw it again.
 */
#include "utils/rasterization/RasterizationManager.h"

#include "utils/rasterization/RasterizatedClip.h"

RasterizationManager& RasterizationManager::instance() {
    static RasterizationManager manager;
    return manager;
}

// The std::invalid_argument for a null clip passes through to the caller.
std::shared_ptr<RasterizatedClip>
RasterizationManager::getClipByClip(const std::shared_ptr<display::DisplayObject>& clip, double scaleX,
                                    double scaleY, double rotation) const {
    return std::make_shared<RasterizatedClip>(clip, scaleX, scaleY, rotation);
}
