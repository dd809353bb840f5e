#pragma once
#include "game/display/render/CustomClip.h"

#include <memory>

class BitmapdataFrameSet;

// Copies the frames of a pre-rendered frame set straight into the buffer, unrotated and unscaled,
// and skips the copy when the frame lies wholly off screen: the fast path for the background, the
// terrain, platforms, explosions and drops flying into a mouth. Frames count from 0. The end of the
// animation is signalled at the wrap to frame 0, after the last frame was drawn, so stopAfterEnd
// holds frame 0.
class BitmapdataCustomClip : public CustomClip {
  public:
    // The set is required (std::invalid_argument when null) and is never changed by the clip.
    explicit BitmapdataCustomClip(std::shared_ptr<const BitmapdataFrameSet> frameSet,
                                  ClipOwner* object = nullptr, double playSpeed = 1);

    // None once the clip is destroyed.
    const std::shared_ptr<const BitmapdataFrameSet>& frameSet() const { return frameSet_; }

    // Whether the current frame with its top-left corner at (x, y) meets the screen; the edges
    // count as meeting it.
    bool isOnScreen(double x, double y) const override;
    void render(raster::Bitmap& buffer, double offX, double offY) override;
    void stopAt(int frame) override;
    void playFrom(int frame) override;
    void destroy() override;

  protected:
    // frame modulo totalFrames, into 0..totalFrames - 1 (0 for a set without frames).
    int wrapFrame(int frame) const;

    std::shared_ptr<const BitmapdataFrameSet> frameSet_;

  private:
    void copyFrame(raster::Bitmap& buffer, double offX, double offY) const;
    void stepFrame();
};
