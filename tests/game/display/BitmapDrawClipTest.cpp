/*
 * Exercises clips that draw their frames through a display container: frame stepping, the end
 * signal, turning, scaling, tinting, masking, children and the tweened teleport and blink. The
 * drawing cases render into a fresh 700 x 525 buffer and read back which fixture colour landed on
 * a pixel, so a wrong frame or a shifted picture shows up as another index or as -1. Frames
 * advance by rendering, while the animations advance only with the tween engine, which the fixture
 * further down steps by hand. Those cases therefore check positions, scales, colours and the
 * owner's arrivals without drawing anything.
 */
#include "game/display/render/BitmapDrawClip.h"
#include "RenderFixtures.h"
#include "engine/RunContext.h"
#include "game/display/render/StateClip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace rendertest;

namespace {

// Logs the frame that is current at each end signal. It reads the frame before handing on to the
// base handler, so the list shows the state at the signal itself and not what the base makes of
// it.
class CountingDrawClip : public BitmapDrawClip {
  public:
    using BitmapDrawClip::BitmapDrawClip;
    void onAnimationEnd() override {
        ends.push_back(currentFrame());
        BitmapDrawClip::onAnimationEnd();
    }
    std::vector<int> ends;
};

// Each pass gets its own buffer, otherwise a pixel left by the previous pass could be read as this
// one's. The default sample point fits clips placed at (10, 10), and a pass that puts nothing
// there adds -1. The clip stays advanced afterwards, which some tests use just to step it.
std::vector<int> drawnFrames(CustomClip& clip, int renders, int px = 10, int py = 10) {
    std::vector<int> drawn;
    for (int i = 0; i < renders; ++i) {
        auto buffer = screenBuffer();
        clip.render(buffer, 0, 0);
        drawn.push_back(frameAt(buffer, px, py));
    }
    return drawn;
}

TEST(BitmapDrawClip, SignalsTheEndWhenTheLastFrameBecomesCurrentSoStopAfterEndHoldsIt) {
    struct Case {
        bool stopAfterEnd;
        std::vector<int> drawn;
        std::vector<int> ends;
    };
    // With three frames the second render draws 1 and makes 2 current, which is the first end
    // signal; the fifth render does so again, hence two ends in seven renders. With stopAfterEnd
    // the first signal stops the clip on frame 2, so the third and all later renders draw 2 and no
    // second end comes.
    const Case cases[] = {{false, {0, 1, 2, 0, 1, 2, 0}, {2, 2}}, {true, {0, 1, 2, 2, 2, 2, 2}, {2}}};
    for (const Case& c : cases) {
        CountingDrawClip clip(solidSet(3));
        clip.setPos(10, 10);
        clip.setStopAfterEnd(c.stopAfterEnd);
        clip.playFrom(0);
        EXPECT_EQ(drawnFrames(clip, 7), c.drawn) << "stopAfterEnd " << c.stopAfterEnd;
        EXPECT_EQ(clip.ends, c.ends);
    }
    // A one-frame clip signals the end at every render.
    CountingDrawClip still(solidSet(1));
    // This clip stands at (0, 0) and the sample point misses it, so the returned frames are
    // ignored; only the three renders matter.
    drawnFrames(still, 3);
    EXPECT_EQ(still.ends, (std::vector<int>{0, 0, 0}));
}

TEST(BitmapDrawClip, AHiddenClipDoesNothingAndResumesWhereItWasHidden) {
    BitmapDrawClip clip(solidSet(4));
    // The child gets its own base colour, so that frameAt can tell its pixels from those of the
    // parent.
    auto child = std::make_shared<BitmapDrawClip>(solidSet(1, 2, 2, {}, 0xFF200000u));
    child->setPos(4, 0);
    clip.addChild(child);
    clip.setPos(10, 10);
    // Two renders draw frames 0 and 1 and leave 2 current. The hidden render below must not step,
    // so the first visible one afterwards draws 2; a counter that ran on would show 3.
    drawnFrames(clip, 2);
    clip.setVisible(false);
    auto buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    EXPECT_EQ(frameAt(buffer, 10, 10), -1);
    EXPECT_EQ(frameAt(buffer, 14, 10, 0xFF200000u), -1) << "no children either";
    clip.setVisible(true);
    EXPECT_EQ(drawnFrames(clip, 1), std::vector<int>{2});
}

TEST(BitmapDrawClip, DrawsTheContainerWithItsRotationScaleAndTint) {
    // A 4 x 2 frame whose corner is at the registration point.
    BitmapDrawClip clip(solidSet(1, 4, 2));
    clip.sync(100, 100, 90); // (u, v) of the frame lands at (100 - v, 100 + u)
    auto buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    // Turned a quarter, the 4 x 2 frame covers x 98 to 99 and y 100 to 103. The first two samples
    // lie inside, the last two one pixel past the right and the bottom edge.
    EXPECT_EQ(frameAt(buffer, 98, 101), 0);
    EXPECT_EQ(frameAt(buffer, 99, 103), 0);
    EXPECT_EQ(frameAt(buffer, 100, 101), -1);
    EXPECT_EQ(frameAt(buffer, 98, 104), -1);

    clip.sync(100, 100, 0);
    // Doubled in width, the frame reaches from x 100 to 107, so 106 is covered and 108 is free.
    clip.sprite()->setScaleX(2);
    buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    EXPECT_EQ(frameAt(buffer, 106, 101), 0);
    EXPECT_EQ(frameAt(buffer, 108, 101), -1);

    // The hover highlight: channels x 0.75 + 63.75.
    BitmapDrawClip grey(std::make_shared<BitmapdataFrameSet>(
        std::vector<BitmapdataFrameSet::Frame>{std::make_shared<raster::Bitmap>(4, 4, true, 0xFF404040u)},
        std::vector<raster::IntPoint>{{0, 0}}));
    grey.tint();
    buffer = screenBuffer();
    grey.render(buffer, 0, 0);
    EXPECT_EQ(buffer.getPixel32(1, 1), 0xFF707070u); // 64 x 0.75 + 63.75 = 111.75
    grey.untint();
    buffer = screenBuffer();
    grey.render(buffer, 0, 0);
    EXPECT_EQ(buffer.getPixel32(1, 1), 0xFF404040u);
}

TEST(BitmapDrawClip, ABodyAtALeftoverAngleIsCopiedUnturned) {
    // A 30 x 20 frame around the registration point at a fractional place: upright it is copied
    // at the nearest whole pixel; a few thousandths of a degree change nothing of that, a turn
    // that moves its corners by a good part of a pixel is resampled.
    auto set = solidSet(1, 30, 20, {-15, -10});
    // A new clip for every angle keeps state of one drawing out of the next, so the angle is the
    // only difference between the buffers compared.
    auto drawnAt = [&](double angle) {
        BitmapDrawClip clip(set);
        clip.sync(100.3, 50.6, angle);
        auto buffer = screenBuffer();
        clip.render(buffer, 0, 0);
        return buffer;
    };
    const raster::Bitmap upright = drawnAt(0);
    // The corner falls at 100.3 - 15 = 85.3 and 50.6 - 10 = 40.6, which round to 85 and 41.
    EXPECT_EQ(frameAt(upright, 85, 41), 0) << "the corner, moved to the nearest whole pixel";
    EXPECT_EQ(frameAt(upright, 84, 41), -1);
    // The last value is a turn of -0.005 degrees written as a positive angle, so closeness to
    // upright has to be judged around the full circle as well.
    for (const double leftover : {0.004, -0.01, 359.995}) {
        const raster::Bitmap drawn = drawnAt(leftover);
        // The whole buffer is compared at four bytes a pixel; the size has to follow that of
        // screenBuffer.
        EXPECT_EQ(std::memcmp(drawn.data(), upright.data(), std::size_t(700) * 525 * 4), 0) << leftover;
    }
    // The frame's corners are about 18 pixels from the registration point, so one degree moves
    // them by about 0.31 pixel, against 0.003 for a hundredth of a degree.
    const raster::Bitmap turned = drawnAt(1);
    EXPECT_NE(std::memcmp(turned.data(), upright.data(), std::size_t(700) * 525 * 4), 0);
}

TEST(BitmapDrawClip, ExtraArtInTheContainerIsDrawnThroughTheDisplayRuntime) {
    BitmapDrawClip clip(solidSet(1, 6, 6, {-3, -3}));
    clip.setPos(50, 50);
    auto mark = std::make_shared<display::Shape>();
    mark->graphics().beginFill(0x00FF00);
    mark->graphics().drawRect(10, 0, 4, 4);
    mark->graphics().endFill();
    clip.sprite()->addChild(mark);
    // The half turn takes the shape from x 10 to 14, y 0 to 4 over to x -14 to -10, y -4 to 0.
    // Around (50, 50) that is 36 to 40 by 46 to 50, where (38, 48) is sampled.
    clip.sprite()->setRotation(180);
    auto buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    EXPECT_EQ(frameAt(buffer, 48, 48), 0) << "the frame, turned about the registration point";
    EXPECT_EQ(buffer.getPixel32(38, 48), 0xFF00FF00u) << "the added shape, turned with it";
    EXPECT_EQ(clip.sprite()->parent(), nullptr) << "the container leaves the scratch clip again";

    // A mask given to the container shows: only the left half of the frame is drawn.
    BitmapDrawClip masked(solidSet(1, 6, 6, {-3, -3}));
    masked.setPos(50, 50);
    auto mask = std::make_shared<display::Shape>();
    mask->graphics().beginFill(0xFFFFFF);
    // The mask is given in the container's own coordinates: x -3 to 0 becomes 47 to 50 on the
    // buffer. The frame itself reaches 53, so the empty pixel at 51 is the mask's work.
    mask->graphics().drawRect(-3, -3, 3, 6);
    mask->graphics().endFill();
    masked.sprite()->addChild(mask);
    masked.sprite()->setMask(mask);
    buffer = screenBuffer();
    masked.render(buffer, 0, 0);
    EXPECT_EQ(frameAt(buffer, 48, 50), 0);
    EXPECT_EQ(buffer.getPixel32(51, 50), 0u);
}

TEST(BitmapDrawClip, ChildrenAreDrawnAfterThePictureAtTheClipsPosition) {
    BitmapDrawClip clip(solidSet(1, 4, 4, {}, 0xFF100000u));
    auto child = std::make_shared<BitmapDrawClip>(solidSet(1, 4, 4, {}, 0xFF200000u));
    child->setPos(2, 2);
    clip.addChild(child);
    clip.setPos(10, 10);
    auto buffer = screenBuffer();
    clip.render(buffer, 5, 0);
    EXPECT_EQ(frameAt(buffer, 15, 10, 0xFF100000u), 0);
    // The parent covers this pixel too, so finding the child's colour proves the order of drawing.
    // The place is 10 + 5 + 2 across and 10 + 2 down.
    EXPECT_EQ(frameAt(buffer, 17, 12, 0xFF200000u), 0);
}

// Gives each test its own tween engine and makes it the current one through the run context. The
// engine is declared first because the scope is given its address, and members are destroyed in
// reverse order.
class Teleport : public ::testing::Test {
  protected:
    // Advances in steps of a thirtieth of a second. The small margin keeps rounding of the summed
    // time from adding a step: 0.2 s gives six. Other lengths are rounded up, so 0.14 s gives five
    // steps and 0.31 s gives ten.
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 1.0 / 30)
            engine.update(1.0 / 30);
    }
    tween::TweenEngine engine;
    RunContext::Scope context{{.tweens = &engine}};
};

TEST_F(Teleport, GlidesShrinksJumpsGrowsAndThenTheOwnerArrives) {
    FakeOwner owner;
    owner.target = {300, 200};
    auto clip = std::make_shared<BitmapDrawClip>(solidSet(1), raster::BlendMode::Normal, &owner);
    clip->setPos(10, 10);
    // Starting at half size shows that the shrinking sets out from the current scale, while the
    // growth ends at 1 and not at the old value.
    clip->sprite()->setScaleX(0.5);
    clip->playTeleportAnimation(100, 50);
    run(0.2);
    EXPECT_GT(clip->x(), 10);
    EXPECT_LT(clip->x(), 100);
    EXPECT_GT(clip->sprite()->scaleX(), 0);
    EXPECT_LT(clip->sprite()->scaleX(), 0.5) << "shrinking while it glides";
    run(0.14);
    EXPECT_EQ(clip->x(), 300) << "jumped to the exit ring";
    EXPECT_EQ(clip->y(), 200);
    EXPECT_EQ(owner.arrivals, 0);
    run(0.31);
    EXPECT_EQ(owner.arrivals, 1);
    EXPECT_EQ(clip->sprite()->scaleX(), 1) << "scale 1 on both axes, whatever it was before";
    EXPECT_EQ(clip->sprite()->scaleY(), 1);
}

TEST_F(Teleport, AHighlightDuringTheAnimationLetsTheOwnerArriveAllTheSame) {
    // Hovering the glide (shrinking) and the growth: tint gives way to nothing but colour tweens.
    for (double at : {0.1, 0.45}) {
        FakeOwner owner;
        auto clip = std::make_shared<BitmapDrawClip>(solidSet(1), raster::BlendMode::Normal, &owner);
        clip->playTeleportAnimation(100, 50);
        run(at);
        clip->tint();
        run(0.1);
        clip->untint();
        run(0.6);
        // Exactly one arrival rules out both a teleport cut short by the highlight and one
        // reported twice.
        EXPECT_EQ(owner.arrivals, 1) << "hovered at " << at << " s";
        EXPECT_EQ(clip->sprite()->scaleX(), 1);
    }
}

TEST_F(Teleport, AStateClipOwnerArrivesOncePerState) {
    FakeOwner owner;
    std::vector<std::shared_ptr<CustomClip>> states{std::make_shared<BitmapDrawClip>(solidSet(2)),
                                                    std::make_shared<BitmapDrawClip>(solidSet(3))};
    // The state clips are made without an owner; only the state clip around them has one. Two
    // arrivals show that the owner hears from both states.
    StateClip clip(&owner, states);
    clip.playTeleportAnimation(100, 100);
    run(0.7);
    EXPECT_EQ(owner.arrivals, 2);
}

TEST_F(Teleport, IsRefusedToDestroyedAndOwnerlessClipsAndStoppedByDestroy) {
    BitmapDrawClip ownerless(solidSet(1));
    ownerless.playTeleportAnimation(100, 100);
    EXPECT_EQ(engine.activeCount(), 0u);

    FakeOwner owner;
    auto clip = std::make_shared<BitmapDrawClip>(solidSet(1), raster::BlendMode::Normal, &owner);
    clip->playTeleportAnimation(100, 100);
    EXPECT_GT(engine.activeCount(), 0u);
    // The tweens have to go at once, not at the next engine step. The second of running that
    // follows shows that no arrival comes late.
    clip->destroy();
    EXPECT_EQ(engine.activeCount(), 0u);
    run(1);
    EXPECT_EQ(owner.arrivals, 0);
    clip->playTeleportAnimation(100, 100);
    EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(Teleport, BlinkPulsesFiveTimesAndTintStopsIt) {
    BitmapDrawClip clip(solidSet(1));
    clip.blink();
    run(0.2);
    EXPECT_GT(clip.sprite()->colorTransform().redOffset, 0) << "tinted towards white";
    run(2.0);
    EXPECT_TRUE(clip.sprite()->colorTransform().isIdentity()) << "five pulses end within 2.1 s";
    EXPECT_EQ(engine.activeCount(), 0u);

    clip.blink();
    run(0.2);
    // The tint must end the running pulse first; a later step of that tween would otherwise write
    // over the highlight colour.
    clip.tint();
    EXPECT_EQ(engine.activeCount(), 0u);
    EXPECT_EQ(clip.sprite()->colorTransform(), CustomClip::overTransform());
}

} // namespace
