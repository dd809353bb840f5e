#pragma once
#include "game/display/render/BitmapdataCustomClip.h"
#include "platform/raster/BlendMode.h"

#include <memory>

namespace display {
class Bitmap;
class Sprite;
} // namespace display

// Shows the current pre-rendered frame inside a small container, `sprite`, and draws the container
// with its rotation, scale, mask, colour transform and extra children: the common clip of world
// objects. The frame sits in the container at its shift, so the container's origin is the art's
// registration point. Never culled. The end of the animation is signalled when the last frame
// becomes current, one render before it is drawn, so stopAfterEnd holds the last frame.
class BitmapDrawClip : public BitmapdataCustomClip {
  public:
    BitmapDrawClip(std::shared_ptr<const BitmapdataFrameSet> frameSet,
                   raster::BlendMode blendMode = raster::BlendMode::Normal, ClipOwner* object = nullptr,
                   double playSpeed = 1);
    ~BitmapDrawClip() override;

    // The container the clip owns; callers may turn, scale, mask and tint it and add children to it.
    // None once destroyed.
    const std::shared_ptr<display::Sprite>& sprite() const { return sprite_; }
    // The container's first child, showing the current frame.
    const std::shared_ptr<display::Bitmap>& bitmap() const { return bitmap_; }
    // The base angle of the teleport turn (degrees).
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { rotation_ = degrees; }
    raster::BlendMode blendMode() const { return blendMode_; }

    void sync(double x, double y, double angle) override;
    void blink() override;
    void tint() override;
    void untint() override;
    bool isOnScreen(double, double) const override { return true; }
    void render(raster::Bitmap& buffer, double offX, double offY) override;
    void playTeleportAnimation(double x, double y) override;
    void endTeleport() override;
    void destroy() override;

  private:
    void showFrame();
    void stepFrame();

    std::shared_ptr<display::Sprite> sprite_;
    std::shared_ptr<display::Bitmap> bitmap_;
    double rotation_ = 0;
    raster::BlendMode blendMode_;
};
