/*
 * Drives movie clips from hand-built timelines and checks which frame they show and which children
 * they hold. A timeline is a frame count plus layers, each with a span of frames and a way to
 * create or draw its content; the helpers below build these. Clips are moved by direct calls, or
 * by a Stage's advanceFrame when the stepping itself is under test. Much of it turns on object
 * identity: a child stays the same instance within its span and is made anew once the span has
 * been left and entered again.
 */
#include "platform/display/MovieClip.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include <memory>

namespace display {
namespace {

using Layer = Timeline::Layer;

// The clip starts at frame 1 and plays by itself unless stopped is set, so tests that jump between
// frames by hand pass true.
std::shared_ptr<const Timeline> frames(int n, std::vector<Layer> layers = {}, bool stopped = false) {
    auto t = std::make_shared<Timeline>();
    t->frames = n;
    t->stopped = stopped;
    t->layers = std::move(layers);
    return t;
}

// A lastFrame of 0 means up to the end of the timeline. Each call of create makes a new clip over
// the shared inner timeline, so a child placed again starts afresh at frame 1.
Layer clipLayer(std::string name, std::shared_ptr<const Timeline> inner, int first = 1, int last = 0) {
    Layer l;
    l.instanceName = std::move(name);
    l.create = [inner] { return std::make_shared<MovieClip>(inner); };
    l.firstFrame = first;
    l.lastFrame = last;
    return l;
}

// A vector layer whose rectangle is 10 x frame wide, so the frame drawn shows in the bounds.
Layer growingRect(int first = 1, int last = 0) {
    Layer l;
    l.draw = [](Graphics& g, int frame) {
        g.beginFill(0xFF0000);
        g.drawRect(0, 0, 10.0 * frame, 5);
    };
    l.firstFrame = first;
    l.lastFrame = last;
    return l;
}

TEST(MovieClip, FramesAreClampedToTheTimeline) {
    struct Case {
        int asked, shown;
    };
    for (Case c : {Case{0, 1}, Case{-7, 1}, Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{6, 5}, Case{1000, 5}}) {
        // New clips for each case, so the frame and play state come from this one call.
        MovieClip stopAt(frames(5));
        stopAt.gotoAndStop(c.asked);
        EXPECT_EQ(stopAt.currentFrame(), c.shown) << "gotoAndStop(" << c.asked << ")";
        EXPECT_FALSE(stopAt.isPlaying());
        MovieClip playFrom(frames(5));
        playFrom.gotoAndPlay(c.asked);
        EXPECT_EQ(playFrom.currentFrame(), c.shown) << "gotoAndPlay(" << c.asked << ")";
        EXPECT_TRUE(playFrom.isPlaying());
    }
}

TEST(MovieClip, PlayingWrapsAndStoppedStays) {
    MovieClip clip(frames(3));
    EXPECT_EQ(clip.totalFrames(), 3);
    EXPECT_TRUE(clip.isPlaying());
    std::vector<int> seen;
    for (int i = 0; i < 5; ++i) {
        clip.step();
        seen.push_back(clip.currentFrame());
    }
    // The clip starts at 1, so the first step already shows 2; the step after 3 wraps to 1.
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2, 3}));
    clip.stop();
    clip.step();
    EXPECT_EQ(clip.currentFrame(), 3);
    // Unlike step on a playing clip, nextFrame and prevFrame hold at the ends of the timeline.
    clip.nextFrame(); // no wrap
    EXPECT_EQ(clip.currentFrame(), 3);
    clip.gotoAndStop(1);
    clip.prevFrame();
    EXPECT_EQ(clip.currentFrame(), 1);
    clip.nextFrame();
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_FALSE(clip.isPlaying());

    MovieClip still(frames(4, {}, true));
    EXPECT_FALSE(still.isPlaying());
    still.step();
    EXPECT_EQ(still.currentFrame(), 1);
    // Without a timeline a clip still counts as having one frame, so stepping has somewhere to
    // stay.
    MovieClip empty;
    EXPECT_EQ(empty.totalFrames(), 1);
    empty.step();
    EXPECT_EQ(empty.currentFrame(), 1);
}

TEST(MovieClip, StopFramesHoldAPlayOnceAnimation) {
    auto t = std::make_shared<Timeline>();
    t->frames = 4;
    t->stopFrames = {4};
    MovieClip clip(t);
    // Three steps reach frame 4; the other three must neither move on nor wrap to 1.
    for (int i = 0; i < 6; ++i)
        clip.step();
    EXPECT_EQ(clip.currentFrame(), 4);
    EXPECT_FALSE(clip.isPlaying());
    clip.gotoAndPlay(2); // plays again from 2, and stops at 4 once more
    clip.step();
    clip.step();
    // From 2 the first two steps give 3 and 4, so this third one checks that the stop took hold
    // again.
    clip.step();
    EXPECT_EQ(clip.currentFrame(), 4);
}

TEST(MovieClip, TheStageStepsEveryClipOnceAndOnlyOnStage) {
    Stage stage;
    auto outer = std::make_shared<MovieClip>(frames(10, {clipLayer("inner", frames(10))}));
    auto inner = outer->getChildByName<MovieClip>("inner");
    ASSERT_TRUE(inner);
    stage.addChild(outer);
    stage.advanceFrame();
    stage.advanceFrame();
    // Two frames on from 1 is 3. An inner clip stepped both by the stage and by its parent would
    // be at 5.
    EXPECT_EQ(outer->currentFrame(), 3);
    EXPECT_EQ(inner->currentFrame(), 3); // its own timeline, stepped once per frame, not with its parent

    auto offStage = std::make_shared<MovieClip>(frames(10));
    stage.advanceFrame();
    EXPECT_EQ(offStage->currentFrame(), 1);
    stage.removeChild(outer.get());
    stage.advanceFrame();
    // The third advance brought it to 4 while still on the stage; the fourth came after the
    // removal and does not count.
    EXPECT_EQ(outer->currentFrame(), 4);
}

TEST(MovieClip, NestedClipKeepsItsFrameWithinItsSpanAndRestartsWhenPlacedAnew) {
    // Frames 1-2 hold "inner"; frame 3 does not; "always" is on every frame.
    auto parent = std::make_shared<MovieClip>(
        frames(3, {clipLayer("inner", frames(8), 1, 2), clipLayer("always", frames(8))}, true));
    Stage stage;
    stage.addChild(parent);
    auto inner = parent->getChildByName<MovieClip>("inner");
    auto always = parent->getChildByName<MovieClip>("always");
    ASSERT_TRUE(inner && always);

    // The parent's timeline is stopped, so these frames move just the two nested clips, from 1 to
    // 3.
    stage.advanceFrame();
    stage.advanceFrame();
    EXPECT_EQ(parent->currentFrame(), 1);
    EXPECT_EQ(inner->currentFrame(), 3); // the parent stays: the child plays on

    parent->gotoAndStop(2);
    EXPECT_EQ(parent->getChildByName("inner"), inner); // same span: same instance, same frame
    EXPECT_EQ(inner->currentFrame(), 3);

    parent->gotoAndStop(3);
    EXPECT_EQ(parent->getChildByName("inner"), nullptr);
    EXPECT_EQ(inner->parent(), nullptr);

    parent->gotoAndStop(1);
    auto again = parent->getChildByName<MovieClip>("inner");
    ASSERT_TRUE(again);
    // The test still holds the old clip through inner, so its address cannot be reused and the
    // comparison is reliable.
    EXPECT_NE(again, inner);
    EXPECT_EQ(again->currentFrame(), 1);
    EXPECT_EQ(parent->getChildByName("always"), always); // never left its span
    EXPECT_EQ(always->currentFrame(), 3);
}

TEST(MovieClip, AChildOnEveryFrameSurvivesTheWrap) {
    MovieClip parent(frames(2, {clipLayer("inner", frames(5))}));
    auto inner = parent.getChildByName<MovieClip>("inner");
    // Stopped on 4, the child would show a rebuild at the wrap by being back at frame 1.
    inner->gotoAndStop(4);
    parent.step();
    parent.step(); // back to frame 1
    EXPECT_EQ(parent.currentFrame(), 1);
    EXPECT_EQ(parent.getChildByName("inner"), inner);
    EXPECT_EQ(inner->currentFrame(), 4);
}

TEST(MovieClip, ChildrenFollowLayerOrderBelowCodeAddedChildren) {
    // Layers: a (frames 2-3), b (all), c (frame 3).
    MovieClip clip(frames(
        3, {clipLayer("a", frames(1), 2, 3), clipLayer("b", frames(1)), clipLayer("c", frames(1), 3, 3)},
        true));
    auto top = std::make_shared<Sprite>();
    top->setName("added");
    clip.addChild(top);
    auto names = [&] {
        std::string s;
        for (int i = 0; i < clip.numChildren(); ++i)
            s += clip.getChildAt(i)->name() + " ";
        return s;
    };
    EXPECT_EQ(names(), "b added ");
    // From "b added", layer a goes in beneath b and layer c above it, but still below the child
    // added by code. New layer children are thus inserted at their layer's place, not appended.
    clip.gotoAndStop(3);
    EXPECT_EQ(names(), "a b c added ");
    EXPECT_EQ(clip.getChildIndex(clip.getChildByName("c").get()), 2);
    clip.gotoAndStop(2);
    EXPECT_EQ(names(), "a b added ");
    EXPECT_EQ(clip.getChildAt(7), nullptr);
    EXPECT_EQ(clip.getChildByName("nobody"), nullptr);
}

TEST(MovieClip, VectorLayersAreRedrawnForEachFrameWithinTheirSpan) {
    MovieClip clip(frames(4, {growingRect(1, 3)}, true));
    ASSERT_EQ(clip.numChildren(), 1);
    auto shape = clip.getChildAt(0);
    // A drawn layer's shape has no instance name, so it is reached by index.
    EXPECT_EQ(shape->name(), "");
    EXPECT_DOUBLE_EQ(clip.getRect().width, 10);
    clip.gotoAndStop(3);
    // The span is still running, so the same shape is kept and drawn for frame 3: 10 x 3 = 30
    // wide.
    EXPECT_EQ(clip.getChildAt(0), shape);
    EXPECT_DOUBLE_EQ(clip.getRect().width, 30);
    clip.gotoAndStop(4);
    EXPECT_EQ(clip.numChildren(), 0);
    EXPECT_DOUBLE_EQ(clip.getRect().width, 0);
}

TEST(MovieClip, PosesFollowTheFrameUntilCodeTakesOver) {
    Layer moving = clipLayer("m", frames(1));
    moving.pose = [](int f) {
        Timeline::Pose p;
        p.x = 10.0 * f;
        p.rotation = 30.0 * f;
        p.alpha = 0.5;
        return p;
    };
    // Two layers with the same pose, so that m, left alone, shows where o would have gone.
    Layer other = moving;
    other.instanceName = "o";
    MovieClip clip(frames(5, {moving, other}, true));
    auto m = clip.getChildByName("m");
    auto o = clip.getChildByName("o");
    EXPECT_DOUBLE_EQ(m->x(), 10);
    clip.gotoAndStop(3);
    EXPECT_DOUBLE_EQ(m->x(), 30);
    EXPECT_DOUBLE_EQ(m->rotation(), 90);
    EXPECT_DOUBLE_EQ(m->alpha(), 0.5);
    // Setting y alone frees the whole pose: at frame 5 m moves on to 50, while o keeps the x of 30
    // it had at frame 3.
    o->setY(-4); // code moves it: the timeline lets go
    clip.gotoAndStop(5);
    EXPECT_DOUBLE_EQ(m->x(), 50);
    EXPECT_DOUBLE_EQ(o->x(), 30);
    EXPECT_DOUBLE_EQ(o->y(), -4);
}

TEST(MovieClip, ChildFrameSendsANestedClipToItsFrame) {
    Layer l = clipLayer("inner", frames(9));
    // Gives 3, 0 and 9 for frames 1, 2 and 3.
    l.childFrame = [](int f) { return f == 2 ? 0 : f * 3; };
    MovieClip clip(frames(3, {l}, true));
    auto inner = clip.getChildByName<MovieClip>("inner");
    EXPECT_EQ(inner->currentFrame(), 3);
    EXPECT_FALSE(inner->isPlaying());
    // Moves the child off the frame it was sent to, so that frame 2 can show it is not sent back.
    inner->gotoAndStop(5);
    clip.gotoAndStop(2); // 0: left alone
    EXPECT_EQ(inner->currentFrame(), 5);
    clip.gotoAndStop(3);
    EXPECT_EQ(inner->currentFrame(), 9);
}

TEST(MovieClip, ChildrenTakenAwayByCodeComeBackOnlyWhenTheirSpanIsEntered) {
    MovieClip clip(frames(3, {clipLayer("a", frames(1), 1, 2)}, true));
    auto a = clip.getChildByName("a");
    clip.removeChild(a.get());
    // Frame 2 lies in the same span, 1 to 2, so the removal stands. Passing through frame 3 ends
    // the span, and returning to 1 enters it anew with a new instance.
    clip.gotoAndStop(2);
    EXPECT_EQ(clip.getChildByName("a"), nullptr);
    clip.gotoAndStop(3);
    clip.gotoAndStop(1);
    auto back = clip.getChildByName("a");
    ASSERT_TRUE(back);
    EXPECT_NE(back, a);
}

TEST(MovieClip, AFrameAskedForWhileAFrameIsBuiltFollowsIt) {
    Stage stage;
    // A child that sends its parent on as soon as it appears.
    Layer jumper = clipLayer("a", frames(1), 2, 2);
    // frames hands out a const timeline; the copy can still be given its layers below.
    auto t = std::make_shared<Timeline>(*frames(3, {}, true));
    // Filled in after the clip is made, since the clip needs its timeline first. The listener
    // reads it by reference when the event comes, so it finds the finished clip.
    std::weak_ptr<MovieClip> self;
    jumper.create = [&self] {
        auto c = std::make_shared<MovieClip>();
        c->addEventListener(Event::ADDED_TO_STAGE, [&self](Event&) {
            if (auto s = self.lock()) s->gotoAndStop(3);
        });
        return c;
    };
    t->layers = {jumper, clipLayer("b", frames(1), 3, 3)};
    auto jumping = std::make_shared<MovieClip>(t);
    self = jumping;
    // The clip must be on the stage before the jump, as the child's listener waits for
    // ADDED_TO_STAGE.
    stage.addChild(jumping);
    // Building frame 2 places a, whose listener asks for frame 3 in the middle of the work. The
    // request must win once frame 2 is done: a is gone again and b is the one child left.
    jumping->gotoAndStop(2);
    EXPECT_EQ(jumping->currentFrame(), 3);
    EXPECT_EQ(jumping->getChildByName("a"), nullptr);
    EXPECT_NE(jumping->getChildByName("b"), nullptr);
    EXPECT_EQ(jumping->numChildren(), 1);
}

} // namespace
} // namespace display
