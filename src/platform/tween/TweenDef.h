#pragma once

#include "platform/tween/ColourTransform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Target.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tween {

// The description of one tween: a target, a duration in seconds, and any number of number-valued
// properties (each a getter, a setter and an end value) plus at most one tint, all eased together
// from the values they hold when the tween starts (after its delay) to their end values.
//
//     engine.start(TweenDef(clip, 0.3).to(getX, setX, 100).to(getY, setY, 50).onComplete(arrive));
//
// Bad values (negative or non-finite times, non-finite end values, a tint amount outside [0, 1],
// an empty getter or setter, an empty target) throw std::invalid_argument where they are given.
class TweenDef {
  public:
    using Getter = std::function<double()>;
    using Setter = std::function<void(double)>;
    using TintGetter = std::function<ColourTransform()>;
    using TintSetter = std::function<void(const ColourTransform&)>;

    TweenDef(Target target, double durationSeconds);

    TweenDef& to(Getter get, Setter set, double end);
    // Tints towards rgb (0xRRGGBB) by amount; a later tint() or removeTint() replaces this one.
    TweenDef& tint(TintGetter get, TintSetter set, std::uint32_t rgb, double amount = 1);
    // Brings the colour back to neutral (the alpha part is left as it is).
    TweenDef& removeTint(TintGetter get, TintSetter set);
    TweenDef& delay(double seconds);
    TweenDef& ease(Ease ease);
    // Runs once the tween has set its end values, unless the target expired or the tween was killed.
    TweenDef& onComplete(std::function<void()> callback);

    const Target& target() const { return target_; }
    double duration() const { return duration_; }
    double delaySeconds() const { return delay_; }
    // Whether the tween changes the colour (a tint or a tint removal).
    bool tints() const { return tint_.active; }

  private:
    friend class TweenEngine;

    struct Track {
        Getter get;
        Setter set;
        double end;
        double start = 0;
    };
    struct TintTrack {
        TintGetter get;
        TintSetter set;
        bool removal = false;
        std::uint32_t rgb = 0;
        double amount = 0;
        ColourTransform start, end;
        bool active = false;
    };

    void begin();
    void apply(double progress);

    Target target_;
    double duration_;
    double delay_ = 0;
    Ease ease_ = Ease::QUAD_OUT;
    std::vector<Track> tracks_;
    TintTrack tint_;
    std::function<void()> onComplete_;
    bool started_ = false;
    bool completed_ = false;
};

} // namespace tween
