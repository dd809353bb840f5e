// The loops of burning wood and of a lit candle, and the candle's switch.
#include "engine/CandleObject.h"
#include "engine/RunContext.h"
#include "engine/blocks/WoodenGameBlock.h"
#include "game/sound/SoundFixture.h"
#include "platform/display/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// Sounds are recognised by their length: a Heard entry pairs a length with whether it loops, so
// the three lengths must stay distinct.
struct FireSound : SoundFixture {
    static constexpr double SWITCH = 100, FIRE = 300, FLAME_LOOP = 140;
    // The candle's picture blinks on the run's tween engine.
    RunContext::Scope run{[this] {
        RunContext c;
        // The scope is a member, so this context is in force before SetUp and until the fixture is
        // taken down.
        c.tweens = &tweens;
        return c;
    }()};
    void SetUp() override {
        SoundFixture::SetUp();
        // The flame loop joins the library before start() is called.
        library.add(sound("FlameLoop2Sound", FLAME_LOOP, 100));
        start();
    }
    using Heard = std::vector<std::pair<double, bool>>;
};

TEST_F(FireSound, BurningWoodLoopsTheFireUntilItGoesAndAgainWhenEffectsComeBack) {
    WoodenGameBlock wood("w", nullptr, "WOOD4");
    EXPECT_TRUE(sounding().empty());
    wood.fireObject();
    EXPECT_EQ(sounding(), (Heard{{FIRE, true}}));
    wood.fireObject();
    EXPECT_EQ(sounding(), (Heard{{FIRE, true}})) << "a second ignition adds nothing";
    manager->setFx(false);
    // The test passes the switch on to the object itself; the object answers by letting go of its
    // sound.
    wood.onSoundChange(false);
    EXPECT_EQ(wood.soundData, nullptr);
    manager->setFx(true);
    wood.onSoundChange(true);
    EXPECT_EQ(sounding(), (Heard{{FIRE, true}}));
    wood.destroy();
    EXPECT_TRUE(sounding().empty());
}

TEST_F(FireSound, ACandleClickPlaysTheSwitchAndLightingLoopsTheFlameWhileEffectsAreOn) {
    struct Case {
        bool effects;
        Heard lit, out;
    };
    // With effects on, the first click gives loop and switch together and the second only the
    // switch.
    const Case cases[] = {
        {true, {{FLAME_LOOP, true}, {SWITCH, false}}, {{SWITCH, false}}},
        {false, {}, {}},
    };
    for (const Case& c : cases) {
        manager->setFx(c.effects);
        CandleObject candle("c", std::make_shared<display::Sprite>(), 1);
        candle.onClick();
        EXPECT_EQ(sounding(), c.lit) << "effects " << c.effects;
        // 120 ms outlasts the 100 ms switch, so the next check hears only what the second click
        // started.
        advance(SWITCH + 20);
        candle.onClick();
        EXPECT_EQ(sounding(), c.out) << "effects " << c.effects << ": the loop stops";
        EXPECT_EQ(candle.soundData, nullptr);
        advance(SWITCH + 20);
        candle.destroy();
    }
}

TEST_F(FireSound, EffectsSwitchedOnAgainRestartTheLoopOfALitCandleOnly) {
    CandleObject lit("a", std::make_shared<display::Sprite>(), 1), unlit("b", std::make_shared<display::Sprite>(), 1);
    manager->setFx(false);
    // Lit while effects are off, so the loop heard below can only come from onSoundChange(true).
    lit.onClick();
    manager->setFx(true);
    lit.onSoundChange(true);
    unlit.onSoundChange(true);
    EXPECT_EQ(sounding(), (Heard{{FLAME_LOOP, true}}));
    lit.destroy();
    unlit.destroy();
}

} // namespace
