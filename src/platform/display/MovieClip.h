#pragma once
#include "platform/display/Sprite.h"
#include "platform/display/Timeline.h"

#include <memory>
#include <vector>

namespace display {

// A sprite with a timeline: numbered frames (1 to totalFrames()), each showing what its Timeline
// places there. Going to frame 0 or below shows frame 1, going past the last shows the last.
//
// A playing clip on a stage advances one frame per stage frame and wraps from the last frame to the
// first; a clip off the stage stands still unless stepped by hand (step()). Nested clips have their
// own timelines: a child that stays on consecutive frames of its layer keeps its identity, its
// frame and whatever code did to it; a child whose layer is entered anew is a new instance that
// starts at its frame 1. Timeline children sit in layer order among themselves, below children
// that code added on top.
//
// A child's placement follows its layer's pose on every frame until code moves, scales, turns,
// fades or hides it: from then on the clip leaves that child's placement to the code.
class MovieClip : public Sprite {
  public:
    // A clip of one empty frame.
    MovieClip();
    explicit MovieClip(std::shared_ptr<const Timeline> timeline);

    int currentFrame() const { return frame_; }
    int totalFrames() const { return frames_; }
    bool isPlaying() const { return playing_; }
    const Timeline& timeline() const { return *timeline_; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    // One frame on and stopped; the last frame stays (no wrap). prevFrame likewise towards frame 1.
    void nextFrame();
    void prevFrame();
    // What the stage does once per frame: a playing clip moves to its next frame, wrapping.
    void step();

  protected:
    void stepFrame() override { step(); }

  private:
    struct Slot {
        std::shared_ptr<DisplayObject> child;
        bool gone = false;       // taken away by code while its span lasts: not made again until re-entered
        bool followsPose = true; // false once code has changed the child's placement
        Timeline::Pose applied;
    };

    void show(int frame);
    void build(int frame);
    void enterLayer(size_t index, int frame);
    int insertionIndex(size_t layer) const;
    void applyPose(Slot& slot, const Timeline::Layer& layer, int frame);
    void removeSlotChild(Slot& slot);

    std::shared_ptr<const Timeline> timeline_;
    int frames_ = 1;
    int frame_ = 0; // 0 until the first frame is built
    bool playing_ = true;
    std::vector<Slot> slots_; // one per layer
    bool building_ = false;
    int pending_ = 0; // a frame asked for while a frame was being built
};

} // namespace display
