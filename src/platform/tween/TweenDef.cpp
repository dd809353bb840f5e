/*
 * Collects and checks the description of a tween, then plays it for the engine. The builder
 * methods store tracks and settings without calling a getter. Later begin() reads the start values
 * once, and apply() writes the values for a given progress, so begin() has to come before the
 * first apply(). Both call into the target, which the engine must have found alive.
 */
#include "platform/tween/TweenDef.h"

#include <cmath>
#include <stdexcept>

namespace tween {
namespace {

void checkTime(double seconds, const char* what) {
    // The finiteness test also rejects NaN, which would pass the comparison with 0.
    if (!std::isfinite(seconds) || seconds < 0)
        throw std::invalid_argument(std::string("tween ") + what +
                                    " must be a finite number of seconds >= 0");
}

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

} // namespace

TweenDef::TweenDef(Target target, double durationSeconds)
    : target_(std::move(target)), duration_(durationSeconds) {
    // Tests the member, since the parameter has already been moved from.
    if (target_.empty()) throw std::invalid_argument("a tween needs a target");
    checkTime(durationSeconds, "duration");
}

TweenDef& TweenDef::to(Getter get, Setter set, double end) {
    if (!get || !set) throw std::invalid_argument("a tweened property needs a getter and a setter");
    if (!std::isfinite(end)) throw std::invalid_argument("a tween's end value must be finite");
    tracks_.push_back(Track{std::move(get), std::move(set), end});
    return *this;
}

TweenDef& TweenDef::tint(TintGetter get, TintSetter set, std::uint32_t rgb, double amount) {
    if (!get || !set) throw std::invalid_argument("a tint tween needs a getter and a setter");
    // Written as a negated range so that NaN fails too.
    if (!(amount >= 0 && amount <= 1)) throw std::invalid_argument("a tint amount must lie in [0, 1]");
    // The empty start and end transforms are filled in by begin(); the last value marks the track
    // as active.
    tint_ = TintTrack{std::move(get), std::move(set), false, rgb & 0xFFFFFF, amount, {}, {}, true};
    return *this;
}

TweenDef& TweenDef::removeTint(TintGetter get, TintSetter set) {
    if (!get || !set) throw std::invalid_argument("a tint tween needs a getter and a setter");
    tint_ = TintTrack{std::move(get), std::move(set), true, 0, 0, {}, {}, true};
    return *this;
}

TweenDef& TweenDef::delay(double seconds) {
    checkTime(seconds, "delay");
    delay_ = seconds;
    return *this;
}

TweenDef& TweenDef::ease(Ease ease) {
    ease_ = ease;
    return *this;
}

TweenDef& TweenDef::onComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void TweenDef::begin() {
    started_ = true;
    // Reading here, not when the tween was described, lets it continue from wherever earlier
    // tweens or its own delay left the property.
    for (auto& track : tracks_)
        track.start = track.get();
    if (tint_.active) {
        tint_.start = tint_.get();
        // A removal aims at the default transform: multipliers 1 and offsets 0.
        ColourTransform end =
            tint_.removal ? ColourTransform{} : ColourTransform::tint(tint_.rgb, tint_.amount);
        // A tint changes the colour only; the alpha part stays as the target has it.
        end.alphaMultiplier = tint_.start.alphaMultiplier;
        end.alphaOffset = tint_.start.alphaOffset;
        tint_.end = end;
    }
}

void TweenDef::apply(double progress) {
    const double t = applyEase(ease_, progress);
    // The end value is written directly at full progress, as mix() could miss it by a rounding
    // error. Halfway from 0 to 100 with QUAD_OUT, t is 0.75 and the setter gets 75.
    for (auto& track : tracks_)
        track.set(progress >= 1 ? track.end : mix(track.start, track.end, t));
    if (tint_.active) {
        const ColourTransform& a = tint_.start;
        const ColourTransform& b = tint_.end;
        // Starting from the end transform carries the alpha parts, which begin() made equal to the
        // start's, through every step. At full progress it is written as it stands.
        ColourTransform c = b;
        if (progress < 1) {
            c.redMultiplier = mix(a.redMultiplier, b.redMultiplier, t);
            c.greenMultiplier = mix(a.greenMultiplier, b.greenMultiplier, t);
            c.blueMultiplier = mix(a.blueMultiplier, b.blueMultiplier, t);
            c.redOffset = mix(a.redOffset, b.redOffset, t);
            c.greenOffset = mix(a.greenOffset, b.greenOffset, t);
            c.blueOffset = mix(a.blueOffset, b.blueOffset, t);
        }
        tint_.set(c);
    }
}

} // namespace tween
