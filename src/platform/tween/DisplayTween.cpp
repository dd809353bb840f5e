/*
 * Turns display properties into the getter and setter pairs that TweenDef animates. Each builder
 * method registers its pair and returns the same object for chaining; nothing is read from or
 * written to the display object until the engine runs the tween. The lambdas hold a plain pointer,
 * so they rely on the engine checking the target's liveness before each use.
 */
#include "platform/tween/DisplayTween.h"

#include "platform/display/DisplayObject.h"

namespace tween {

using display::DisplayObject;

namespace {

// The values are passed by position, so their order must follow the field order of
// ColourTransform.
ColourTransform toTween(const raster::ColorTransform& c) {
    return {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
            c.redOffset,     c.greenOffset,     c.blueOffset,     c.alphaOffset};
}

raster::ColorTransform fromTween(const ColourTransform& c) {
    return {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier,
            c.redOffset,     c.greenOffset,     c.blueOffset,     c.alphaOffset};
}

} // namespace

// The target holds only a weak reference, so a pending tween does not keep the object alive. A
// null object gives an empty target, which the base constructor rejects.
DisplayTween::DisplayTween(const std::shared_ptr<DisplayObject>& object, double durationSeconds)
    : TweenDef(Target(object), durationSeconds), object_(object.get()) {}

DisplayTween& DisplayTween::x(double end) {
    // The lambdas capture this local, not the builder: the engine takes the definition by value as
    // a TweenDef, so the builder may be gone when they run.
    DisplayObject* o = object_;
    to([o] { return o->x(); }, [o](double v) { o->setX(v); }, end);
    return *this;
}

DisplayTween& DisplayTween::y(double end) {
    DisplayObject* o = object_;
    to([o] { return o->y(); }, [o](double v) { o->setY(v); }, end);
    return *this;
}

DisplayTween& DisplayTween::scaleX(double end) {
    DisplayObject* o = object_;
    to([o] { return o->scaleX(); }, [o](double v) { o->setScaleX(v); }, end);
    return *this;
}

DisplayTween& DisplayTween::scaleY(double end) {
    DisplayObject* o = object_;
    to([o] { return o->scaleY(); }, [o](double v) { o->setScaleY(v); }, end);
    return *this;
}

// From 90 to an end of 450, an eased progress of 0.75 hands the setter 90 + 360 × 0.75 = 360.
DisplayTween& DisplayTween::rotation(double endDegrees) {
    DisplayObject* o = object_;
    to([o] { return o->rotation(); }, [o](double v) { o->setRotation(v); }, endDegrees);
    return *this;
}

DisplayTween& DisplayTween::alpha(double end) {
    DisplayObject* o = object_;
    to([o] { return o->alpha(); }, [o](double v) { o->setAlpha(v); }, end);
    return *this;
}

DisplayTween& DisplayTween::tint(std::uint32_t rgb, double amount) {
    DisplayObject* o = object_;
    // The base class must be named, because this class's own tint() hides the inherited one.
    TweenDef::tint([o] { return toTween(o->colorTransform()); },
                   [o](const ColourTransform& c) { o->setColorTransform(fromTween(c)); }, rgb, amount);
    return *this;
}

DisplayTween& DisplayTween::removeTint() {
    DisplayObject* o = object_;
    TweenDef::removeTint([o] { return toTween(o->colorTransform()); },
                         [o](const ColourTransform& c) { o->setColorTransform(fromTween(c)); });
    return *this;
}

} // namespace tween
