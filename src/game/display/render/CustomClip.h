#pragma once
#include "platform/raster/Bitmap.h"
#include "platform/raster/ColorTransform.h"
#include "platform/tween/Lifetime.h"

#include <memory>
#include <vector>

namespace display {
class DisplayObject;
}
namespace tween {
class TweenEngine;
}

class ClipOwner;

// A node of the level's software display tree: a position, a frame counter, an optional owner and
// ordered child clips. Top-level clips live in the layers of a Renderer, which draws them into its
// buffer once per frame pass; the variants decide how a picture reaches the buffer. The base clip
// draws nothing of its own, only its children.
//
// Clips are held by shared_ptr: the layer (or the parent) owns a clip, and its owner object may keep
// a reference too. A clip never owns its owner.
class CustomClip : public std::enable_shared_from_this<CustomClip> {
  public:
    explicit CustomClip(ClipOwner* object, double playSpeed = 1);
    CustomClip(const CustomClip&) = delete;
    CustomClip& operator=(const CustomClip&) = delete;
    virtual ~CustomClip();

    // The hover highlight shared by all clips: every colour channel x 0.75 + 63.75, alpha unchanged.
    static const raster::ColorTransform& overTransform();

    // Five pulses towards white and back, 2.1 s in all, on any display object.
    static void blinkSprite(const std::shared_ptr<display::DisplayObject>& displayObject);

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    ClipOwner* object() const { return object_; }
    // The frame the next render draws (from 0 in the bitmap variants, from 1 in DrawCustomClip).
    int currentFrame() const { return currentFrame_; }
    double realFrame() const { return realFrame_; }
    int totalFrames() const { return totalFrames_; }
    double playSpeed() const { return playSpeed_; }
    bool isPlaying() const { return isPlaying_; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool stopAfterEnd() const { return stopAfterEnd_; }
    void setStopAfterEnd(bool v) { stopAfterEnd_ = v; }
    bool isDestroyed() const { return isDestroyed_; }
    CustomClip* parent() const { return parent_; }
    const std::vector<std::shared_ptr<CustomClip>>& children() const { return children_; }

    // Follows the owner's body: position, and in the rotating variants the angle (degrees).
    virtual void sync(double x, double y, double angle);
    virtual void blink() {}
    virtual void tint() {}
    virtual void untint() {}
    // The animation has ended: stops with stopAfterEnd, then tells the parent.
    virtual void onAnimationEnd();
    virtual void onChildAnimationEnd(CustomClip& /*child*/) {}
    virtual void setPos(double x, double y);
    // Whether a picture at (x, y) would meet the screen; clips that are never culled say yes.
    virtual bool isOnScreen(double /*x*/, double /*y*/) const { return true; }
    // Appends a child (the clip takes ownership); a null child is refused.
    void addChild(std::shared_ptr<CustomClip> child);

    // Draws this clip and its children into the buffer at an offset, and steps its frames.
    virtual void render(raster::Bitmap& buffer, double offX, double offY);

    // Glides to (x, y) in TELEPORT_TIME, then endTeleport; owned, living clips only.
    virtual void playTeleportAnimation(double x, double y);
    // Jumps to the owner's teleport target.
    virtual void endTeleport();
    // The animation is over: a state passes this to its StateClip, anything else tells its owner.
    virtual void trueEndTeleport();

    // Draws the children in order at this clip's position plus the offset; drops, in place, those
    // that are destroyed or whose owner is.
    void renderChildren(raster::Bitmap& buffer, double offX, double offY);

    virtual void play();
    virtual void stop();
    virtual void stopAt(int frame);
    virtual void playFrom(int frame);
    // Once only: stops the clip's tweens and destroys its children.
    virtual void destroy();

    // Whether the clip must leave the tree: destroyed itself, or its owner is.
    bool isDead() const;

  protected:
    // The liveness token of tweens that drive this clip's own fields.
    tween::Target tweenTarget() const { return life_.target(); }
    // The run's tween engine (RunContext), which runs the teleport, blink and highlight tweens; none
    // when the run has none.
    static tween::TweenEngine* tweenEngine();
    // The engine, or std::logic_error naming what needed it.
    static tween::TweenEngine& requireEngine(const char* what);

    int currentFrame_ = 0;
    double realFrame_ = 0;
    int totalFrames_ = 0;
    bool isPlaying_ = true;

  private:
    friend class StateClip; // hands its owner to its states

    double x_ = 0, y_ = 0;
    ClipOwner* object_;
    double playSpeed_;
    bool visible_ = true;
    bool stopAfterEnd_ = false;
    bool isDestroyed_ = false;
    CustomClip* parent_ = nullptr;
    std::vector<std::shared_ptr<CustomClip>> children_;
    tween::Lifetime life_;
};
