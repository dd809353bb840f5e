#pragma once
#include "game/display/render/CustomClip.h"
#include "platform/raster/BlendMode.h"

#include <memory>

namespace display {
class DisplayObject;
class MovieClip;
} // namespace display

// Draws a live display object with all its transforms and children: metal and plastic blocks,
// wheels, the explosive box, joint and rope-end pins, the tutorial's hint layer. Frames count from
// 1, as on the live object's timeline; an object that is not a timeline clip has one frame. With one
// frame, each render signals the end once and stays on frame 1.
class DrawCustomClip : public CustomClip {
  public:
    // The object is required (std::invalid_argument when null); its scale and rotation are set to
    // the arguments, overwriting what it had.
    DrawCustomClip(ClipOwner* object, std::shared_ptr<display::DisplayObject> sprite, double x = 0,
                   double y = 0, double scaleX = 1, double scaleY = 1, double rotation = 0);
    ~DrawCustomClip() override;

    // The live object; kept after destroy (the clip does not own it).
    const std::shared_ptr<display::DisplayObject>& sprite() const { return sprite_; }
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
    void play() override;
    void stop() override;
    void stopAt(int frame) override;
    void playFrom(int frame) override;
    void destroy() override;

  private:
    void stepFrame();
    // The frame clamped into 1..totalFrames.
    int clampFrame(int frame) const;

    std::shared_ptr<display::DisplayObject> sprite_;
    display::MovieClip* timeline_; // the live object as a timeline clip, or null
    double rotation_ = 0;
    raster::BlendMode blendMode_ = raster::BlendMode::Normal;
};
