/*
 * Exercises the tween engine with simulated time: definitions are built, handed to start, and
 * moved on only by update, so each expected value can be worked out from the steps. A fixture
 * supplies the engine, two targets and a log that completion callbacks write to, which lets the
 * cases check order as well as values. Single tweens come first, then timelines of groups, tints,
 * killing, expired targets, callbacks that re-enter the engine, and refused input.
 */
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Lifetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using tween::ColourTransform;
using tween::Ease;
using tween::TimelineDef;
using tween::TweenDef;
using tween::TweenEngine;

// A small tween target: a point with a colour transform, held by shared_ptr as display objects are.
struct Sprite {
    double x = 0, y = 0;
    ColourTransform colour;
};

// The accessors capture a raw pointer and so do not keep the sprite alive. They may run only while
// the target given to the TweenDef still exists, which is what the expiry test relies on.
TweenDef::Getter getX(Sprite* s) {
    return [s] { return s->x; };
}
TweenDef::Setter setX(Sprite* s) {
    return [s](double v) { s->x = v; };
}
TweenDef::TintGetter getColour(Sprite* s) {
    return [s] { return s->colour; };
}
TweenDef::TintSetter setColour(Sprite* s) {
    return [s](const ColourTransform& c) { s->colour = c; };
}

struct TweenEngineTest : ::testing::Test {
    TweenEngine engine;
    std::shared_ptr<Sprite> a = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> b = std::make_shared<Sprite>();
    std::vector<std::string> log;

    // The shared pointer becomes the target that kills and expiry go by, while the accessors work
    // on the raw pointer taken from it.
    TweenDef moveX(const std::shared_ptr<Sprite>& s, double seconds, double to) {
        return TweenDef(s, seconds).to(getX(s.get()), setX(s.get()), to);
    }
    // Takes the text by value, since the callback runs long after the caller's argument is gone.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what); };
    }
    void run(double seconds, double step = 0.01) {
        for (double t = 0; t < seconds - 1e-9; t += step)
            engine.update(step);
    }
};

TEST(EaseTest, CurvesMatchTheirFormulas) {
    struct Case {
        Ease ease;
        double t, value;
    };
    // Worked values: quadratic out at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and quartic in at 0.9 is
    // 0.9 to the fourth power, 0.6561.
    const Case cases[] = {
        {Ease::LINEAR, 0.25, 0.25},    {Ease::QUAD_OUT, 0.5, 0.75},   {Ease::QUAD_OUT, 0.25, 0.4375},
        {Ease::QUART_IN, 0.5, 0.0625}, {Ease::QUART_IN, 0.9, 0.6561},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(tween::applyEase(c.ease, c.t), c.value, 1e-12);
    for (Ease e : {Ease::LINEAR, Ease::QUAD_OUT, Ease::QUART_IN}) {
        // Both ends are compared exactly, without a tolerance, so that a finished tween lands on
        // its end value.
        EXPECT_EQ(tween::applyEase(e, 0), 0);
        EXPECT_EQ(tween::applyEase(e, 1), 1);
    }
}

TEST_F(TweenEngineTest, EasesFromTheValueAtStartAfterTheDelay) {
    a->x = 10;
    engine.start(moveX(a, 1, 30).delay(0.5)); // default ease: quadratic out
    engine.update(0.25);
    EXPECT_EQ(a->x, 10);
    a->x = 20; // changed during the delay: the tween starts from here
    // The first 0.25 s of this step uses up the delay and the other 0.25 s goes to the tween. The
    // distance is now 30 - 20 = 10, and the ease at 0.25 is 0.4375, so x becomes 24.375.
    engine.update(0.5);
    EXPECT_DOUBLE_EQ(a->x, 20 + 10 * 0.4375);
    engine.update(0.75);
    EXPECT_EQ(a->x, 30);
    EXPECT_EQ(engine.activeCount(), 0u);

    engine.start(moveX(b, 2, 100).ease(Ease::LINEAR));
    engine.update(0.5);
    EXPECT_DOUBLE_EQ(b->x, 25);
}

TEST_F(TweenEngineTest, CallbacksRunInCompletionOrderAfterTheEndValuesAreSet) {
    engine.start(moveX(a, 0.3, 1).onComplete(note("a")));
    // Reads the target inside the callback: it logs 2 only if the end value was written before the
    // callback ran.
    engine.start(moveX(b, 0.1, 2).onComplete([this] { log.push_back("b at " + std::to_string(int(b->x))); }));
    auto c = std::make_shared<Sprite>();
    engine.start(moveX(c, 0.1, 3).onComplete(note("c")));
    // A duration of zero is allowed and completes by the first update, however short that step is.
    engine.start(moveX(c, 0, 4).onComplete(note("zero")));
    engine.update(0.05);
    EXPECT_EQ(log, std::vector<std::string>{"zero"});
    // a needs 0.3 s and b only 0.1 s, yet a is logged first: within one step the moment at which
    // each would have ended does not matter.
    engine.update(0.5); // b, c and a all end in this step: in the order they were started
    EXPECT_EQ(log, (std::vector<std::string>{"zero", "a", "b at 2", "c"}));
}

TEST_F(TweenEngineTest, TimelineRunsGroupsOneAfterAnotherCarryingLeftoverTime) {
    // A group lasts as long as its slowest member, delay included. The first takes 0.2 + 0.1 = 0.3
    // s because of b, although a is done at 0.2 s.
    TimelineDef timeline;
    timeline
        .group({moveX(a, 0.2, 10).ease(Ease::LINEAR).onComplete(note("a1")),
                moveX(b, 0.1, 5).ease(Ease::LINEAR).delay(0.2).onComplete(note("b1"))})
        .group({moveX(a, 0.4, 0).ease(Ease::LINEAR).onComplete(note("a2"))})
        .group({})
        .onComplete(note("timeline"));
    engine.start(std::move(timeline));

    // b has waited 0.2 s and run 0.05 s of its 0.1 s, hence half of 5. The callback of a tween
    // fires when that tween ends, not when its group does.
    engine.update(0.25);
    EXPECT_DOUBLE_EQ(a->x, 10);
    EXPECT_DOUBLE_EQ(b->x, 2.5);
    EXPECT_EQ(log, std::vector<std::string>{"a1"});
    engine.update(0.15); // group 1 ends at 0.3; 0.1 s of group 2 is left over
    EXPECT_EQ(b->x, 5);
    // The leftover 0.1 s is a quarter of the 0.4 s run from 10 to 0, hence 7.5.
    EXPECT_DOUBLE_EQ(a->x, 7.5);
    // The groups end at 0.7 s in total and this step reaches 0.71 s, so rounding cannot leave the
    // end just out of reach. The empty last group takes no time, and the timeline completes in the
    // same update.
    engine.update(0.31);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "timeline"}));
    EXPECT_EQ(a->x, 0);
}

TEST_F(TweenEngineTest, BlinkPulsesToWhiteAndBackFiveTimesInTwoPointOneSeconds) {
    // The start-up blink of interactive objects: per pulse, a tint towards white over 0.4 s and a
    // removal over 0.2 s starting 0.22 s in; both linear.
    TimelineDef blink;
    // Each pulse lasts 0.22 + 0.2 = 0.42 s, five of them 2.1 s. The two tweens overlap from 0.22 s
    // to 0.4 s on the same colour, and the removal, listed second, has to win there or the tint
    // would climb on to full white.
    for (int i = 0; i < 5; ++i)
        blink.group(
            {TweenDef(a, 0.4).tint(getColour(a.get()), setColour(a.get()), 0xFFFFFF).ease(Ease::LINEAR),
             TweenDef(a, 0.2)
                 .removeTint(getColour(a.get()), setColour(a.get()))
                 .delay(0.22)
                 .ease(Ease::LINEAR)});
    bool done = false;
    blink.onComplete([&] { done = true; });
    engine.start(std::move(blink));

    double peak = 0, elapsed = 0;
    int returns = 0;
    bool wasTinted = false;
    // The limit of 3 s makes a timeline that never completes fail the test instead of hanging it.
    while (!done && elapsed < 3) {
        engine.update(0.01);
        elapsed += 0.01;
        double amount = a->colour.redOffset / 255;
        peak = std::max(peak, amount);
        // Counts the falling edges, from tinted to neutral, so several neutral samples in a row
        // count as one return.
        if (wasTinted && amount < 1e-9) ++returns;
        wasTinted = amount > 1e-9;
    }
    EXPECT_TRUE(done);
    // The time is sampled in steps of 0.01 s, so the tolerance allows one step and a little
    // rounding.
    EXPECT_NEAR(elapsed, 2.1, 0.011);
    EXPECT_EQ(returns, 5);
    // The tint has run 0.22 of its 0.4 s when the removal takes over, so it peaks at 0.55.
    EXPECT_NEAR(peak, 0.55, 0.03);
    EXPECT_EQ(a->colour, ColourTransform{});
}

TEST_F(TweenEngineTest, TintMixesTheColourAndKeepsAlpha) {
    a->colour.alphaMultiplier = 0.5;
    engine.start(
        TweenDef(a, 1).tint(getColour(a.get()), setColour(a.get()), 0xFF8000, 0.5).ease(Ease::LINEAR));
    engine.update(0.5);
    // Half way to a half tint: a quarter of the colour.
    EXPECT_DOUBLE_EQ(a->colour.redMultiplier, 0.75);
    // 0xFF8000 has red 255, green 128 and blue 0. Each offset is the channel times the amount, and
    // the multiplier is one minus the amount.
    EXPECT_DOUBLE_EQ(a->colour.redOffset, 255 * 0.25);
    EXPECT_DOUBLE_EQ(a->colour.greenOffset, 128 * 0.25);
    EXPECT_EQ(a->colour.blueOffset, 0);
    EXPECT_EQ(a->colour.alphaMultiplier, 0.5);
    engine.update(0.5);
    ColourTransform expected = ColourTransform::tint(0xFF8000, 0.5);
    // The tint tween leaves alpha as it found it, so the expected transform needs the sprite's 0.5
    // put in by hand.
    expected.alphaMultiplier = 0.5;
    EXPECT_EQ(a->colour, expected);

    engine.start(TweenDef(a, 0.3).removeTint(getColour(a.get()), setColour(a.get())));
    engine.update(0.3);
    ColourTransform neutral;
    neutral.alphaMultiplier = 0.5;
    EXPECT_EQ(a->colour, neutral);
}

TEST_F(TweenEngineTest, KillingATargetMidwayStopsItsTweensAndTimelinesOnly) {
    engine.start(moveX(a, 1, 100).ease(Ease::LINEAR).onComplete(note("a")));
    TimelineDef timeline;
    // The tween of a sits in the second group, which has not begun when a is killed. The whole
    // timeline must go all the same, and with it the running tween of b and the completion
    // callback.
    timeline.group({moveX(b, 1, 1)}).group({moveX(a, 0.1, -1)}).onComplete(note("timeline"));
    engine.start(std::move(timeline));
    auto c = std::make_shared<Sprite>();
    auto keep = engine.start(moveX(c, 1, 100).onComplete(note("c")));

    engine.update(0.5);
    EXPECT_TRUE(engine.isTweening(a));
    engine.killTweensOf(a);
    EXPECT_FALSE(engine.isTweening(a));
    EXPECT_FALSE(engine.isTweening(b)) << "the timeline holding a tween of a went with it";
    EXPECT_DOUBLE_EQ(a->x, 50);
    engine.update(1);
    EXPECT_DOUBLE_EQ(a->x, 50);
    EXPECT_EQ(log, std::vector<std::string>{"c"});
    EXPECT_FALSE(engine.isActive(keep));
    EXPECT_FALSE(engine.kill(keep)) << "killing a finished tween is harmless";
    // Killing a target that has no tweens left is allowed.
    engine.killTweensOf(a);
}

TEST_F(TweenEngineTest, KillingTheTintsOfATargetLeavesItsOtherTweensRunning) {
    Sprite* raw = a.get();
    engine.start(moveX(a, 0.2, 10).onComplete(note("moved")));
    TimelineDef pulses;
    pulses.group({TweenDef(a, 0.4).tint(getColour(raw), setColour(raw), 0xFFFFFF)})
        .group({TweenDef(a, 0.2).removeTint(getColour(raw), setColour(raw))})
        .onComplete(note("pulses"));
    engine.start(std::move(pulses));
    engine.start(TweenDef(b, 0.1).tint(getColour(b.get()), setColour(b.get()), 0xFF0000).onComplete(note("b")));
    engine.update(0.1);
    // By now b's tint has completed and logged. The pulses of a are in their first group, and the
    // kill takes the whole timeline without its callback, while the move of a runs on to 10.
    engine.killTintsOf(a);
    engine.update(1);
    EXPECT_DOUBLE_EQ(a->x, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "moved"}));
    EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(TweenEngineTest, ExpiredTargetsAreNeverTouchedAgain) {
    int writes = 0;
    Sprite* raw = a.get();
    engine.start(TweenDef(a, 1)
                     .to([raw] { return raw->x; }, [&writes](double) { ++writes; }, 5)
                     .onComplete(note("a")));
    // Stands in as the target for a plain local variable that no shared pointer owns; ending it
    // expires the tweens tied to it.
    tween::Lifetime life;
    double field = 0;
    TimelineDef timeline;
    timeline.group({moveX(b, 0.2, 1)})
        .group({TweenDef(life.target(), 0.2).to([&] { return field; }, [&](double v) { field = v; }, 9)})
        .onComplete(note("timeline"));
    engine.start(std::move(timeline));

    engine.update(0.1);
    EXPECT_EQ(writes, 1);
    a.reset();
    // Ends while the first group is still running, so the tween on field has not started. The
    // timeline is dropped without its callback.
    life.end();
    engine.update(1);
    engine.update(1);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(field, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(engine.activeCount(), 0u);
}

TEST_F(TweenEngineTest, CallbacksMayStartAndKillTweens) {
    // A glide that starts a second tween when it ends, as the teleport does.
    engine.start(moveX(a, 0.1, 10).onComplete([this] {
        // Starts a new tween on the same target from inside update, easing back from the 10 just
        // reached.
        engine.start(moveX(a, 0.1, 0).ease(Ease::LINEAR).onComplete(note("back")));
    }));
    auto victim = engine.start(moveX(b, 1, 10).onComplete(note("victim")));
    engine.start(moveX(b, 0.1, 0).onComplete([&] {
        // Captured by reference, and set before the first update can run this callback. The killed
        // tween must never log.
        engine.kill(victim);
        engine.killTweensOf(b); // also the tween whose callback is running
    }));
    engine.update(0.1);
    EXPECT_EQ(a->x, 10) << "the tween started in the callback waits for the next update";
    engine.update(0.05);
    EXPECT_DOUBLE_EQ(a->x, 5);
    engine.update(1);
    EXPECT_EQ(log, std::vector<std::string>{"back"});
}

TEST_F(TweenEngineTest, RefusesBadInput) {
    Sprite* s = a.get();
    EXPECT_THROW(TweenDef(a, -1), std::invalid_argument);
    // NaN compares false with everything, so a check for negative numbers alone would let it
    // through.
    EXPECT_THROW(TweenDef(a, NAN), std::invalid_argument);
    EXPECT_THROW(TweenDef(tween::Target(), 1), std::invalid_argument);
    EXPECT_THROW(TweenDef(a, 1).delay(-0.1), std::invalid_argument);
    EXPECT_THROW(TweenDef(a, 1).to(getX(s), setX(s), INFINITY), std::invalid_argument);
    EXPECT_THROW(TweenDef(a, 1).to(nullptr, setX(s), 1), std::invalid_argument);
    EXPECT_THROW(TweenDef(a, 1).tint(getColour(s), setColour(s), 0xFFFFFF, 1.5), std::invalid_argument);
    EXPECT_THROW(engine.update(-0.1), std::invalid_argument);
    EXPECT_THROW(engine.update(NAN), std::invalid_argument);

    // An update from inside a callback is refused, and the exception travels out through the outer
    // update.
    engine.start(moveX(a, 0, 1).onComplete([this] { engine.update(0.1); }));
    EXPECT_THROW(engine.update(0.1), std::logic_error);
    engine.start(moveX(a, 0.1, 7));
    // Were the engine still to count itself as updating after that throw, this call would be
    // refused as well.
    engine.update(0.1);
    EXPECT_EQ(a->x, 7) << "the engine is usable after a callback threw";
}

} // namespace
