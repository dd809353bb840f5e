/*
 * Rejects unequal lists and null frames at construction, so each later lookup needs only one range
 * check for both frame and offset.
 */
#include "game/display/render/frame/BitmapdataFrameSet.h"

#include <stdexcept>
#include <string>

BitmapdataFrameSet::BitmapdataFrameSet(std::vector<Frame> frames, std::vector<raster::IntPoint> shifts)
    : frames_(std::move(frames)), shifts_(std::move(shifts)) {
    if (frames_.size() != shifts_.size())
        throw std::invalid_argument("BitmapdataFrameSet: " + std::to_string(frames_.size()) + " frames but " +
                                    std::to_string(shifts_.size()) + " offsets");
    for (const auto& f : frames_)
        if (!f) throw std::invalid_argument("BitmapdataFrameSet: a frame is null");
}

std::size_t BitmapdataFrameSet::checked(int i) const {
    // In an empty set totalFrames() is 0, so even index 0 throws. A negative i is caught here,
    // before the cast could turn it into a huge index.
    if (i < 0 || i >= totalFrames())
        throw std::out_of_range("BitmapdataFrameSet: frame " + std::to_string(i) + " outside 0.." +
                                std::to_string(totalFrames() - 1));
    return static_cast<std::size_t>(i);
}
