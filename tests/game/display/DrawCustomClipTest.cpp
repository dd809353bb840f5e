/*
 * Exercises clips that draw a live display object instead of prepared frame bitmaps. The clip and
 * the object's timeline each have a current frame, and the tests render or send the clip to a
 * frame and then check that both agree. Frames count from 1 here, where the clips on frame sets
 * count from 0. The last case checks the transform given at construction by sampling pixels around
 * the drawn shape.
 */
#include "game/display/render/DrawCustomClip.h"
#include "RenderFixtures.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace rendertest;

namespace {

// Only the number of signals is kept, and the base handler still runs so that stopping after the
// end works as usual.
class CountingLiveClip : public DrawCustomClip {
  public:
    using DrawCustomClip::DrawCustomClip;
    void onAnimationEnd() override {
        ++ends;
        DrawCustomClip::onAnimationEnd();
    }
    int ends = 0;
};

// The timeline is given nothing but its length; stepping needs no content to draw.
std::shared_ptr<display::MovieClip> timelineClip(int frames) {
    auto t = std::make_shared<display::Timeline>();
    t->frames = frames;
    return std::make_shared<display::MovieClip>(t);
}

TEST(DrawCustomClip, AOneFrameObjectSignalsTheEndAtEveryRenderAndStaysOnFrameOne) {
    // A plain container (no timeline) counts as one frame; so does a one-frame clip.
    for (std::shared_ptr<display::DisplayObject> live :
         {std::shared_ptr<display::DisplayObject>(std::make_shared<display::Sprite>()),
          std::shared_ptr<display::DisplayObject>(timelineClip(1))}) {
        CountingLiveClip clip(nullptr, live);
        auto buffer = screenBuffer();
        for (int i = 0; i < 3; ++i)
            clip.render(buffer, 0, 0);
        EXPECT_EQ(clip.ends, 3);
        EXPECT_EQ(clip.currentFrame(), 1);
        EXPECT_EQ(clip.totalFrames(), 1);
        EXPECT_TRUE(clip.isPlaying());
    }
}

TEST(DrawCustomClip, StepsTheLiveTimelineFromOneAndHoldsTheLastFrameWithStopAfterEnd) {
    struct Case {
        bool stopAfterEnd;
        std::vector<int> frames; // the live object's frame after each render
        int ends;
    };
    // Frames are read after each render, which has already stepped, so the first reading is 2 and
    // not 1. Looping, six renders go round the three frames twice and signal two ends. With
    // stopAfterEnd the clip holds 3 from the second render on and signals once.
    const Case cases[] = {{false, {2, 3, 1, 2, 3, 1}, 2}, {true, {2, 3, 3, 3, 3, 3}, 1}};
    for (const Case& c : cases) {
        auto live = timelineClip(3);
        CountingLiveClip clip(nullptr, live);
        clip.setStopAfterEnd(c.stopAfterEnd);
        std::vector<int> frames;
        auto buffer = screenBuffer();
        for (int i = 0; i < 6; ++i) {
            clip.render(buffer, 0, 0);
            frames.push_back(live->currentFrame());
        }
        EXPECT_EQ(frames, c.frames) << "stopAfterEnd " << c.stopAfterEnd;
        EXPECT_EQ(clip.ends, c.ends);
        // Stopping the clip must stop the live object as well, or its timeline could run on away
        // from the counter.
        EXPECT_EQ(live->isPlaying(), !c.stopAfterEnd);
    }
}

TEST(DrawCustomClip, GoingToAFrameMovesTheLiveTimelineAndTheCounterTogether) {
    auto live = timelineClip(4);
    DrawCustomClip clip(nullptr, live);
    clip.stopAt(3);
    EXPECT_EQ(live->currentFrame(), 3);
    EXPECT_FALSE(live->isPlaying());
    auto buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    EXPECT_EQ(live->currentFrame(), 3) << "a stopped clip holds its frame";
    // Sent to frame 2, the clip steps once in the next render, which brings the timeline to 3.
    clip.playFrom(2);
    clip.render(buffer, 0, 0);
    EXPECT_EQ(live->currentFrame(), 3) << "playing on from the frame it was sent to";
    // A frame past the end is held at the last one, so 9 gives 4 here; a frame-set clip would wrap
    // instead.
    clip.stopAt(9);
    EXPECT_EQ(clip.currentFrame(), 4);
}

TEST(DrawCustomClip, DrawsTheLiveObjectWithItsTransformsAtThePosition) {
    auto live = std::make_shared<display::Sprite>();
    live->setScaleX(5); // overwritten by the constructor
    auto square = std::make_shared<display::Shape>();
    square->graphics().beginFill(0xFF0000);
    square->graphics().drawRect(0, 0, 10, 4);
    square->graphics().endFill();
    live->addChild(square);
    // The arguments after the object are the position (100, 50), the scales 1 and 2, and the angle
    // of 90 degrees.
    DrawCustomClip clip(nullptr, live, 100, 50, 1, 2, 90);
    EXPECT_EQ(live->scaleX(), 1);
    EXPECT_EQ(live->scaleY(), 2);
    auto buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    // Scaled to 10 x 8, then turned a quarter clockwise: x from 92 to 100, y from 50 to 60.
    EXPECT_EQ(buffer.getPixel32(95, 55), 0xFFFF0000u);
    EXPECT_EQ(buffer.getPixel32(101, 55), 0u);
    EXPECT_EQ(buffer.getPixel32(95, 61), 0u);
    // The object must not stay attached to a parent that was needed only for drawing.
    EXPECT_EQ(live->parent(), nullptr);
    EXPECT_THROW(DrawCustomClip(nullptr, nullptr), std::invalid_argument);
}

} // namespace
