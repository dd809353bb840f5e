/*
 * Checks how StateClip shows and steps one clip out of a list while the others stay hidden. The
 * tests build the states, hand them to a StateClip, render into a screen buffer, then read back
 * counters or pixels. They keep their own shared pointers to the states, so a hidden state's
 * counter and playing flag can be read directly. A pixel read with frameAt gives the frame drawn,
 * or -1 when the pixel doesn't belong to the given base colour.
 */
#include "game/display/render/StateClip.h"
#include "RenderFixtures.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/BitmapdataCustomClip.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace rendertest;

namespace {

// The lengths 3, 4 and 2 differ, so a total identifies its state, and so does each base colour.
// The states are handed the owner's address, so the fixture is declared before the StateClip and
// outlives it.
struct ThreeStates {
    FakeOwner owner;
    std::vector<std::shared_ptr<CustomClip>> states{
        std::make_shared<BitmapdataCustomClip>(solidSet(3, 2, 2, {}, 0xFF100000u)),
        std::make_shared<BitmapdataCustomClip>(solidSet(4, 2, 2, {}, 0xFF200000u)),
        std::make_shared<BitmapdataCustomClip>(solidSet(2, 2, 2, {}, 0xFF300000u))};
};

TEST(StateClip, ShowsAndStepsOnlyTheCurrentStateWhichStartsAtFrameZero) {
    ThreeStates f;
    StateClip clip(&f.owner, f.states);
    EXPECT_EQ(clip.state(), 0);
    for (auto& s : f.states)
        EXPECT_EQ(s->object(), &f.owner) << "the states share the StateClip's owner";
    EXPECT_TRUE(f.states[0]->visible());
    EXPECT_FALSE(f.states[1]->visible());

    auto buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    clip.render(buffer, 0, 0);
    EXPECT_EQ(clip.frame(), 2);
    EXPECT_EQ(clip.total(), 3);
    EXPECT_EQ(f.states[1]->currentFrame(), 0) << "hidden states keep their counters";

    clip.setState(1);
    clip.render(buffer, 0, 0);
    EXPECT_EQ(clip.frame(), 1);
    EXPECT_EQ(f.states[0]->currentFrame(), 2);
    EXPECT_FALSE(f.states[0]->visible());

    clip.setState(1); // the current state again: no restart
    EXPECT_EQ(clip.frame(), 1);
    clip.setState(0); // re-entered: restarted at 0
    EXPECT_EQ(clip.frame(), 0);

    // A fresh buffer is needed because the old one still holds pixels from the earlier renders of
    // both states.
    buffer = screenBuffer();
    clip.render(buffer, 0, 0);
    EXPECT_EQ(frameAt(buffer, 0, 0, 0xFF100000u), 0);
    EXPECT_EQ(frameAt(buffer, 0, 0, 0xFF200000u), -1);
}

TEST(StateClip, AStopActionStopsOnlyTheCurrentStateAtItsEnd) {
    ThreeStates f;
    StateClip clip(&f.owner, f.states,
                   std::vector<int>{StateClip::ACTION_NONE, StateClip::ACTION_STOP, StateClip::ACTION_NONE});
    auto buffer = screenBuffer();
    // Five renders take the 3-frame state past its end, so a stop would have shown by now.
    for (int i = 0; i < 5; ++i)
        clip.render(buffer, 0, 0);
    EXPECT_TRUE(f.states[0]->isPlaying()) << "ACTION_NONE loops";
    clip.setState(1);
    // Six renders are two more than the 4 frames of state 1, enough to reach its end and trigger
    // the stop.
    for (int i = 0; i < 6; ++i)
        clip.render(buffer, 0, 0);
    EXPECT_FALSE(f.states[1]->isPlaying());
    // A state that is not current is not stopped by its action, even when told of its end.
    clip.onChildAnimationEnd(*f.states[2]);
    EXPECT_TRUE(f.states[2]->isPlaying());

    // Without an action list every state loops.
    ThreeStates g;
    StateClip looping(&g.owner, g.states);
    looping.setState(1);
    for (int i = 0; i < 6; ++i)
        looping.render(buffer, 0, 0);
    EXPECT_TRUE(g.states[1]->isPlaying());
}

TEST(StateClip, AStoppingDrawnStateHoldsItsLastFrameAndAnOwnerCanChainBeforeItIsDrawn) {
    // A jump pad: idle loops, push stops on its last frame.
    FakeOwner owner;
    std::vector<std::shared_ptr<CustomClip>> states{std::make_shared<BitmapDrawClip>(solidSet(2)),
                                                    std::make_shared<BitmapDrawClip>(solidSet(3))};
    StateClip pad(&owner, states, std::vector<int>{StateClip::ACTION_NONE, StateClip::ACTION_STOP});
    pad.setState(1);
    std::vector<int> drawn;
    for (int i = 0; i < 5; ++i) {
        // A new buffer for each pass means the recorded frame was drawn in that pass and is not
        // left over from the one before.
        auto buffer = screenBuffer();
        pad.render(buffer, 0, 0);
        drawn.push_back(frameAt(buffer, 0, 0));
    }
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, 2, 2}));
    EXPECT_FALSE(states[1]->isPlaying());

    // An owner that polls for the last frame in its update switches before that frame is drawn.
    pad.setState(0);
    // The detour through state 0 matters: setting state 1 while it is current would not restart
    // the stopped push.
    pad.setState(1);
    drawn.clear();
    for (int i = 0; i < 4; ++i) {
        // The push draws 0 and 1, which leaves its counter at 2, equal to total - 1. The third
        // pass therefore switches to idle before rendering and draws idle frames 0 and 1.
        if (pad.state() == 1 && pad.frame() == pad.total() - 1) pad.setState(0);
        auto buffer = screenBuffer();
        pad.render(buffer, 0, 0);
        drawn.push_back(frameAt(buffer, 0, 0));
    }
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 0, 1})) << "frame 2 of the push is never drawn";
    EXPECT_EQ(pad.state(), 0);
}

TEST(StateClip, PositionsGoToEveryStateAndTheOwnPositionIsAnExtraOffset) {
    ThreeStates f;
    StateClip clip(&f.owner, f.states);
    clip.sync(30, 40, 90);
    for (auto& s : f.states) {
        EXPECT_EQ(s->x(), 30);
        EXPECT_EQ(s->y(), 40);
    }
    EXPECT_EQ(clip.x(), 0) << "setPos goes to the states instead";
    clip.setX(5);
    auto buffer = screenBuffer();
    clip.render(buffer, 100, 0);
    // The left edge is 30 from sync, plus 5 from the clip's own x, plus the render offset 100,
    // giving 135. The pixel at 134 must miss.
    EXPECT_EQ(frameAt(buffer, 135, 40, 0xFF100000u), 0);
    EXPECT_EQ(frameAt(buffer, 134, 40, 0xFF100000u), -1);
}

TEST(StateClip, RefusesBadInput) {
    ThreeStates f;
    // The three refusals are an empty state list, an action list whose length differs from the
    // three states, and a null state.
    EXPECT_THROW(StateClip(&f.owner, {}), std::invalid_argument);
    EXPECT_THROW(StateClip(&f.owner, f.states, std::vector<int>{0}), std::invalid_argument);
    EXPECT_THROW(StateClip(&f.owner, {nullptr}), std::invalid_argument);
    ThreeStates g;
    StateClip clip(&g.owner, g.states);
    // Three states make 0 to 2 the valid range, and a refused call must leave the current state as
    // it was.
    EXPECT_THROW(clip.setState(3), std::out_of_range);
    EXPECT_THROW(clip.setState(-1), std::out_of_range);
    EXPECT_EQ(clip.state(), 0);
}

} // namespace
