#pragma once
#include "engine/DynamicGameObject.h"
#include "engine/RunContext.h"

#include <memory>
#include <string>

class StateClip;

namespace physics {
class Shape;
}

// The torch the player lights and puts out with a click: a steel body that falls and is pushed like
// any loose object, with a flame (a 100 x 8 sensor carrying FIRING_OBJECT, leaving the nozzle towards
// -x, towards +x when mirrored) that is on the body only while the candle is lit. The flame lights
// every burnable that comes into it at once and kills monsters (collision rules 9, 17, 18).
class CandleObject : public DynamicGameObject {
  public:
    static constexpr int PICTURE_UNLIT = 0;
    static constexpr int PICTURE_LIT = 1;
    static constexpr double FLAME_SOUND_VOLUME = 0.9;
    // The flame's glass is this many times lighter than glass.
    static constexpr double FLAME_LIGHTNESS = 10000;

    // Set by every candle click, cleared when a candle is destroyed (the tutorial reads it).
    static constinit inline bool& isClicked = RunContext::current().tutorialFlags.candleClicked;

    // `touchSprite` (CandleTouchSprite) stands at the element's place and turn in the level's display
    // container and stays the candle's click target. A `scaleX` of exactly -1 mirrors the candle; any
    // other value leaves it as it is.
    CandleObject(std::string id, std::shared_ptr<display::DisplayObject> touchSprite, double scaleX);

    // Lights the candle, or puts it out.
    void onClick(display::Event* event = nullptr) override;

    bool isEnabled() const { return isEnabled_; }
    bool isMirrored() const { return mirrored_; }
    const std::shared_ptr<physics::Shape>& fireShape() const { return fireShape_; }
    StateClip* picture() const;

  protected:
    void renewSound() override;
    void onDestroy() override;

  private:
    std::shared_ptr<physics::Shape> fireShape_;
    bool isEnabled_ = false;
    bool mirrored_ = false;
};
