/*
 * Exercises clips that blend their frame bitmaps straight into the screen buffer at whole pixels.
 * Drawing, culling and the frame counter are tied to rendering, so the tests render a number of
 * times and then compare pixels, the current frame and the logged end signals. The remaining cases
 * cover wrapping of requested frames, a set without frames, and release of the shared set on
 * destruction. In several points the expected results differ from those of the container-drawn
 * clips: the end comes at the wrap, and a hidden clip still draws its children.
 */
#include "game/display/render/BitmapdataCustomClip.h"
#include "RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace rendertest;

namespace {

// Counts the end signals of the clip it is made for.
class CountingClip : public BitmapdataCustomClip {
  public:
    using BitmapdataCustomClip::BitmapdataCustomClip;
    void onAnimationEnd() override {
        ends.push_back(currentFrame());
        BitmapdataCustomClip::onAnimationEnd();
    }
    std::vector<int> ends; // the frame current when each end was signalled
};

// The frames drawn by `renders` passes, read at the clip's corner.
std::vector<int> drawnFrames(BitmapdataCustomClip& clip, int renders) {
    // A fresh buffer for each pass keeps old pixels from being taken for new ones, and the clip
    // has to stand at (10, 10) for the sample to hit it.
    std::vector<int> drawn;
    for (int i = 0; i < renders; ++i) {
        auto buffer = screenBuffer();
        clip.render(buffer, 0, 0);
        drawn.push_back(frameAt(buffer, 10, 10));
    }
    return drawn;
}

TEST(BitmapdataCustomClip, LoopsAndSignalsTheEndAtTheWrapAfterTheLastFrameWasDrawn) {
    struct Case {
        bool stopAfterEnd;
        std::vector<int> drawn;
    };
    // The third render draws frame 2, signals the end and wraps to 0. Looping, the sixth render
    // does the same, which makes two ends. With stopAfterEnd the clip stops at the first wrap and
    // so rests on frame 0, not on the last frame.
    for (const Case& c : {Case{false, {0, 1, 2, 0, 1, 2, 0}}, Case{true, {0, 1, 2, 0, 0, 0, 0}}}) {
        CountingClip clip(solidSet(3));
        clip.setPos(10, 10);
        clip.setStopAfterEnd(c.stopAfterEnd);
        clip.playFrom(0);
        EXPECT_EQ(drawnFrames(clip, 7), c.drawn) << "stopAfterEnd " << c.stopAfterEnd;
        // The end comes after frame 2 was drawn, at the wrap, before currentFrame becomes 0.
        const std::vector<int> ends = c.stopAfterEnd ? std::vector<int>{2} : std::vector<int>{2, 2};
        EXPECT_EQ(clip.ends, ends);
        EXPECT_EQ(clip.isPlaying(), !c.stopAfterEnd);
    }
}

TEST(BitmapdataCustomClip, DrawsAtTheFrameShiftBlendedByAlpha) {
    auto set = solidSet(1, 3, 2, {-1, -2});
    BitmapdataCustomClip clip(set);
    clip.setPos(20.7, 30.2);
    auto buffer = screenBuffer();
    // On an opaque backdrop, pixels the clip leaves alone can be told from pixels it overwrites
    // with transparency.
    buffer.fillRect({0, 0, 700, 525}, 0xFF00FF00u);
    clip.render(buffer, 5, 0);
    // Corner at the nearest pixel to (20.7 + 5 - 1, 30.2 - 2) = (25, 28), 3 x 2.
    EXPECT_EQ(buffer.getPixel32(24, 28), 0xFF00FF00u);
    // The shift gives 24.7 and 28.2, rounded to 25 and 28. The frame covers x 25 to 27 and y 28 to
    // 29; the other samples lie just beyond its left, right and bottom edges.
    EXPECT_EQ(frameAt(buffer, 25, 28), 0);
    EXPECT_EQ(frameAt(buffer, 27, 29), 0);
    EXPECT_EQ(buffer.getPixel32(28, 29), 0xFF00FF00u);
    EXPECT_EQ(buffer.getPixel32(25, 30), 0xFF00FF00u);

    // A transparent frame leaves the buffer as it was (blended, not replaced).
    std::vector<BitmapdataFrameSet::Frame> frames{std::make_shared<raster::Bitmap>(4, 4, true, 0x00FFFFFFu)};
    BitmapdataCustomClip clear(
        std::make_shared<BitmapdataFrameSet>(frames, std::vector<raster::IntPoint>{{0, 0}}));
    clear.render(buffer, 0, 0);
    EXPECT_EQ(buffer.getPixel32(0, 0), 0xFF00FF00u);
}

TEST(BitmapdataCustomClip, CullingIsStrictAtEveryScreenEdge) {
    // A 10 x 10 frame: the corner positions at which it just touches or just misses the 700 x 525 screen.
    struct Case {
        double x, y;
        bool onScreen;
    };
    // An edge that exactly meets the border still counts as on screen, though no pixel shows: at x
    // = -10 the right edge is at 0 and passes, at -10.01 it fails.
    const Case cases[] = {
        {-10, 100, true}, {-10.01, 100, false}, // right edge at 0
        {700, 100, true}, {700.01, 100, false}, // left edge at 700
        {100, -10, true}, {100, -10.01, false}, // bottom edge at 0
        {100, 525, true}, {100, 525.01, false}, // top edge at 525
        {-10, -10, true}, {700, 525, true},     {-5000, 0, false},
    };
    BitmapdataCustomClip clip(solidSet(1, 10, 10));
    for (const Case& c : cases)
        EXPECT_EQ(clip.isOnScreen(c.x, c.y), c.onScreen) << c.x << ", " << c.y;

    // A frame half off the left edge shows its visible half.
    clip.setPos(-5, 0);
    auto buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    EXPECT_EQ(frameAt(buffer, 0, 0), 0);
    EXPECT_EQ(frameAt(buffer, 4, 9), 0);
    EXPECT_EQ(frameAt(buffer, 5, 0), -1);
}

// Both renders fall outside the screen, yet the counter goes from 0 to 2. Clips that come into
// view are thus in step with those that were visible all along.
TEST(BitmapdataCustomClip, TheCounterAdvancesWhileCulled) {
    BitmapdataCustomClip clip(solidSet(4));
    clip.setPos(-100, -100);
    auto buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    clip.render(buffer, 0, 0);
    EXPECT_EQ(clip.currentFrame(), 2);
}

TEST(BitmapdataCustomClip, AHiddenClipNeitherDrawsNorStepsButDrawsItsChildren) {
    BitmapdataCustomClip clip(solidSet(3));
    auto child = std::make_shared<BitmapdataCustomClip>(solidSet(3, 2, 2, {}, 0xFF200000u));
    child->setPos(4, 0);
    clip.addChild(child);
    clip.setPos(10, 10);
    clip.setVisible(false);
    auto buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    EXPECT_EQ(frameAt(buffer, 10, 10), -1);
    // The parent's counter stands still at 0 while the child, drawn in the same pass, moves on to
    // 1.
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_EQ(frameAt(buffer, 14, 10, 0xFF200000u), 0) << "the child is drawn at the parent's position";
    EXPECT_EQ(child->currentFrame(), 1);
}

TEST(BitmapdataCustomClip, GoingToAFrameWrapsIntoTheSet) {
    BitmapdataCustomClip clip(solidSet(5));
    // Requests are taken modulo the five frames: 12 leaves 2. Negative ones count back from the
    // end, so -1 and -6 both give 4; the C++ remainder alone would give -1 for them.
    const std::pair<int, int> cases[] = {{0, 0}, {4, 4}, {5, 0}, {12, 2}, {-1, 4}, {-6, 4}};
    for (auto [asked, shown] : cases) {
        clip.stopAt(asked);
        EXPECT_EQ(clip.currentFrame(), shown) << asked;
        EXPECT_FALSE(clip.isPlaying());
        clip.playFrom(asked);
        EXPECT_EQ(clip.currentFrame(), shown) << asked;
        EXPECT_EQ(clip.realFrame(), shown);
        EXPECT_TRUE(clip.isPlaying());
    }
}

TEST(BitmapdataCustomClip, ASetWithoutFramesDrawsNothingAndNeverEnds) {
    CountingClip clip(std::make_shared<BitmapdataFrameSet>(std::vector<BitmapdataFrameSet::Frame>{},
                                                           std::vector<raster::IntPoint>{}));
    auto buffer = screenBuffer();
    for (int i = 0; i < 3; ++i)
        clip.render(buffer, 0, 0);
    // There is no frame to wrap 7 into, so the current frame has to stay 0.
    clip.playFrom(7);
    EXPECT_EQ(clip.currentFrame(), 0);
    EXPECT_TRUE(clip.ends.empty());
    EXPECT_FALSE(clip.isOnScreen(0, 0));
}

TEST(BitmapdataCustomClip, DestroyingDropsTheSetAndTheChildrenOnce) {
    auto set = solidSet(2);
    auto clip = std::make_shared<BitmapdataCustomClip>(set);
    auto child = std::make_shared<BitmapdataCustomClip>(set);
    clip->addChild(child);
    // Three holders: the local pointer, the clip and its child.
    EXPECT_EQ(set.use_count(), 3);
    clip->destroy();
    // The second call must change nothing. Destroying the parent has also destroyed the child, so
    // both have let go of the set and only the local pointer holds it.
    clip->destroy();
    EXPECT_TRUE(clip->isDestroyed());
    EXPECT_TRUE(child->isDestroyed());
    EXPECT_TRUE(clip->children().empty());
    EXPECT_EQ(set.use_count(), 1);
    // Late calls of a careless owner do nothing harmful.
    clip->stopAt(1);
    clip->playFrom(1);
    // A missing set is refused when the clip is made, unlike an empty one, which is accepted and
    // draws nothing.
    EXPECT_THROW(BitmapdataCustomClip(nullptr), std::invalid_argument);
}

} // namespace
