#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/IntPoint.h"

#include <memory>
#include <vector>

// One pre-rendered animation (or a still picture as a set of one frame): the frames in play order,
// each with its offset from the registration point of the art to the frame's top-left corner. A
// clip standing at P draws frame i with its corner at P + getShift(i).
//
// A set never changes once built and is shared by every clip that shows it; the frames are held by
// shared_ptr so that bitmap display objects can show them without a copy.
class BitmapdataFrameSet {
  public:
    using Frame = std::shared_ptr<raster::Bitmap>;

    // Both lists must be equally long, and no frame may be null (std::invalid_argument otherwise).
    BitmapdataFrameSet(std::vector<Frame> frames, std::vector<raster::IntPoint> shifts);

    const std::vector<Frame>& frames() const { return frames_; }
    const std::vector<raster::IntPoint>& shifts() const { return shifts_; }
    int totalFrames() const { return static_cast<int>(frames_.size()); }
    bool isEmpty() const { return frames_.empty(); }

    // Frame i and its offset; std::out_of_range outside 0..totalFrames() - 1.
    const raster::Bitmap& getFrame(int i) const { return *frames_[checked(i)]; }
    const Frame& getFramePtr(int i) const { return frames_[checked(i)]; }
    raster::IntPoint getShift(int i) const { return shifts_[checked(i)]; }

  private:
    std::size_t checked(int i) const;

    std::vector<Frame> frames_;
    std::vector<raster::IntPoint> shifts_;
};
