#pragma once

#include "platform/tween/TweenDef.h"

#include <cstdint>
#include <memory>

namespace display {
class DisplayObject;
}

namespace tween {

// A tween of a display object's placement and alpha, targeted at the object itself (so killTweensOf
// with the object stops it, and it is dropped once the object is gone). The display properties come
// first, then anything of TweenDef:
//
//     engine.start(DisplayTween(clip, 0.3).x(350).y(200).rotation(clip->rotation() + 360)
//                      .onComplete(arrive));
//
// Rotation is tweened from the angle read at the start to the given end without wrapping, so an end
// of start + 360 turns the object once round.
class DisplayTween : public TweenDef {
  public:
    DisplayTween(const std::shared_ptr<display::DisplayObject>& object, double durationSeconds);

    DisplayTween& x(double end);
    DisplayTween& y(double end);
    DisplayTween& scaleX(double end);
    DisplayTween& scaleY(double end);
    DisplayTween& scale(double end) { return scaleX(end).scaleY(end); }
    DisplayTween& rotation(double endDegrees);
    DisplayTween& alpha(double end);
    // Tints the object's colour transform towards rgb (0xRRGGBB) by amount, or back to neutral.
    DisplayTween& tint(std::uint32_t rgb, double amount = 1);
    DisplayTween& removeTint();

  private:
    display::DisplayObject* object_; // only touched through the engine, which checks liveness first
};

} // namespace tween
