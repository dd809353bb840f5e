/*
 * Supplies shared helpers for display objects, geometry, random numbers and timers. The angle and
 * scale helpers walk the parent chain to convert between local and global values. Random numbers
 * and timers come from sources held by RunContext, which must be set first: getInt, getTimer and
 * GetTimer throw while theirs is null. The scratch clip and point are lent out by reference and
 * reused by the next call.
 */
#include "engine/GameConst.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/physics/Body.h"
#include "platform/raster/ColorAdjust.h"
#include "platform/system/Random.h"
#include "platform/system/TimerService.h"

#include <cmath>
#include <memory>
#include <stdexcept>

display::Point GameConst::scratchPoint_;
thread_local std::shared_ptr<display::MovieClip> GameConst::scratchClip_;

const GameConst::Material* GameConst::materialByName(std::string_view name) {
    if (name == "METAL") return &METAL;
    if (name == "STONE") return &STONE;
    if (name == "WOOD") return &WOOD;
    if (name == "GLASS") return &GLASS;
    return nullptr;
}

void GameConst::removeClip(display::DisplayObject* object) {
    if (object && object->parent()) object->removeFromParent();
}

void GameConst::reloadSprite(display::DisplayObject& object) {
    display::DisplayObjectContainer* parent = object.parent();
    if (!parent) throw std::logic_error("reloadSprite: the object has no parent");
    // Held while it is out of the list, so that removing it does not free it.
    std::shared_ptr<display::DisplayObject> keep = parent->removeChild(&object);
    parent->addChild(keep);
}

display::MovieClip& GameConst::getEmptyClip() {
    // Made on first use in each thread. The reset below runs on every call, so children, filters
    // or tints left by the previous borrower are gone.
    if (!scratchClip_) scratchClip_ = std::make_shared<display::MovieClip>();
    display::MovieClip& clip = *scratchClip_;
    clip.removeChildren();
    clip.setAlpha(1);
    clip.setScaleX(1);
    clip.setScaleY(1);
    clip.setRotation(0);
    clip.setX(0);
    clip.setY(0);
    clip.setVisible(true);
    clip.setFilters({});
    clip.setColorTransform({});
    return clip;
}

display::Point& GameConst::getPoint(double x, double y) {
    // Both arguments are read before the point changes, so the point's own values can be passed.
    scratchPoint_ = display::Point{x, y};
    return scratchPoint_;
}

raster::ColorMatrixFilter GameConst::getAdjustColorFilter(double brightness, double contrast,
                                                          double saturation, double hue) {
    return raster::adjustColor(brightness, contrast, saturation, hue);
}

const std::string& GameConst::getObjectClass(const display::DisplayObject& object) {
    return object.symbolName();
}

display::Point GameConst::getRealSize(display::DisplayObject& object) {
    const double rotation = object.rotation();
    // Width and height describe the upright bounding box, which changes as the object turns, so
    // the turn is taken off for the reading and restored.
    object.setRotation(0);
    display::Point size{object.width(), object.height()};
    object.setRotation(rotation);
    return size;
}

double GameConst::angleToGlobal(const display::DisplayObject& object) {
    double sum = 0;
    // Turns add up to the root: 30 degrees inside a parent at 45 gives 75.
    for (const display::DisplayObject* o = &object; o; o = o->parent())
        sum += o->rotation();
    return sum;
}

double GameConst::angleToLocal(double degrees, const display::DisplayObject& object) {
    // The object's own turn counts too: to appear at 90 degrees inside a container whose global
    // angle is 75, use 15.
    return degrees - angleToGlobal(object);
}

display::Point GameConst::scaleToGlobal(const display::DisplayObject& object) {
    display::Point scale{1, 1};
    for (const display::DisplayObject* o = &object; o; o = o->parent()) {
        scale.x *= o->scaleX();
        scale.y *= o->scaleY();
    }
    return scale;
}

display::Point GameConst::scaleToLocal(const display::Point& scales, const display::DisplayObject& object) {
    display::Point global = scaleToGlobal(object);
    return {scales.x / global.x, scales.y / global.y};
}

display::Point GameConst::rotatePoint(const display::Point& p, double angle, bool degrees) {
    const double a = degrees ? angle * DEG_TO_RAD : angle;
    const double c = std::cos(a), s = std::sin(a);
    // With y down, (1, 0) turned by 90 degrees becomes (0, 1).
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

physics::Vec2 GameConst::rotateVector(const physics::Vec2& v, double degrees) {
    return v.rotated(degrees * DEG_TO_RAD);
}

void GameConst::rotateBodyPart(const physics::Vec2& centre, double degrees, physics::Body& body,
                               const physics::Vec2* offset, bool flip) {
    physics::Vec2 position = body.position();
    // The position turns from where the body stands now, while the angle below is set outright.
    // About (100, 100), a body at (110, 100) turned by 90 goes to (100, 110) with angle pi/2,
    // whatever its angle was.
    display::Point turned = rotatePoint({position.x - centre.x, position.y - centre.y}, degrees);
    physics::Vec2 placed{centre.x + turned.x, centre.y + turned.y};
    if (offset) placed += *offset;
    body.setPosition(placed);
    body.setAngle(degrees * DEG_TO_RAD + (flip ? std::numbers::pi : 0.0));
}

physics::Vec2 GameConst::Vec2_middle(const physics::Vec2& a, const physics::Vec2& b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

physics::Vec2 GameConst::Vec2_FromPoints(const physics::Vec2& a, const physics::Vec2& b) {
    return b - a;
}

double GameConst::Vec2_DistanceTo(const physics::Vec2& a, const physics::Vec2& b) {
    return (b - a).length();
}

double GameConst::Vec2_GetAngle(const physics::Vec2& v) {
    // The result is in radians, from -pi to pi; the zero vector gives 0.
    return std::atan2(v.y, v.x);
}

double GameConst::getPointAngle(const display::Point& p) {
    return std::atan2(p.y, p.x);
}

std::int32_t GameConst::getInt(double n) {
    if (!random) throw std::logic_error("GameConst::getInt: no random source");
    // Drawn before n is checked, so a useless n still takes one number from the sequence.
    const double u = random->nextDouble();
    // A modulus of zero or one that is not a number has no answer; 0 keeps callers in range.
    if (!std::isfinite(n) || std::fabs(n) < 1e-12) return 0;
    // With u = 0.123456 and n = 7, 12345 mod 7 gives 4. A negative n acts like its absolute value,
    // as fmod keeps the dividend's sign.
    return static_cast<std::int32_t>(std::fmod(std::floor(u * 100000.0), n));
}

std::int64_t GameConst::getTimer() {
    if (!timers) throw std::logic_error("GameConst::getTimer: no timer service");
    return timers->now();
}

sys::Timer GameConst::GetTimer(std::function<void()> handler, double delayMs, int repeatCount) {
    if (!timers) throw std::logic_error("GameConst::GetTimer: no timer service");
    // A negative, infinite or NaN delay counts as 0; 16.6 rounds to 17.
    const auto delay =
        static_cast<std::int64_t>(std::llround(std::isfinite(delayMs) && delayMs > 0 ? delayMs : 0));
    if (repeatCount == 1) return timers->oneShot(delay, std::move(handler));
    if (repeatCount <= 0) return timers->repeating(std::max<std::int64_t>(delay, 1), std::move(handler));
    // A timer of a fixed number of ticks stops itself after the last one.
    auto left = std::make_shared<int>(repeatCount);
    // The handler must stop the timer it runs on, whose handle exists only once repeating returns;
    // this shared slot is filled then.
    auto self = std::make_shared<sys::Timer>();
    *self = timers->repeating(std::max<std::int64_t>(delay, 1), [handler = std::move(handler), left, self] {
        // Stopped before the last handler call, so the handler already finds it ended. With
        // repeatCount 3, left goes 2, 1, 0 and the third tick stops it.
        if (--*left <= 0) self->stop();
        handler();
    });
    return *self;
}

sys::Timer GameConst::destroyTimer(sys::Timer timer) {
    timer.stop();
    return sys::Timer{};
}
