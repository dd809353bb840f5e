#pragma once
#include "game/display/render/ClipOwner.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/raster/Bitmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rendertest {

// The opaque colour that marks frame i of a fixture set: blue channel i + 1.
inline std::uint32_t frameColour(int i, std::uint32_t base = 0xFF100000u) {
    return base | std::uint32_t(i + 1);
}

// A set of `n` solid w x h frames coloured frameColour(i, base), each shifted by `shift`.
inline std::shared_ptr<BitmapdataFrameSet> solidSet(int n, int w = 2, int h = 2, raster::IntPoint shift = {},
                                                    std::uint32_t base = 0xFF100000u) {
    std::vector<BitmapdataFrameSet::Frame> frames;
    std::vector<raster::IntPoint> shifts;
    for (int i = 0; i < n; ++i) {
        frames.push_back(std::make_shared<raster::Bitmap>(w, h, true, frameColour(i, base)));
        shifts.push_back(shift);
    }
    return std::make_shared<BitmapdataFrameSet>(std::move(frames), std::move(shifts));
}

// The frame index a fixture colour stands for, or -1 for anything else (transparent included).
inline int frameAt(const raster::Bitmap& b, int x, int y, std::uint32_t base = 0xFF100000u) {
    const std::uint32_t p = b.getPixel32(x, y);
    if ((p & 0xFFFFFF00u) != base) return -1;
    return int(p & 0xFF) - 1;
}

// An owner that records the teleport calls it receives.
class FakeOwner : public ClipOwner {
  public:
    bool isDestroyed() const override { return destroyed; }
    display::Point teleportTarget() const override { return target; }
    void teleportAtTarget() override { ++arrivals; }

    bool destroyed = false;
    display::Point target;
    int arrivals = 0;
};

inline raster::Bitmap screenBuffer() {
    return raster::Bitmap(700, 525, true, 0);
}

} // namespace rendertest
