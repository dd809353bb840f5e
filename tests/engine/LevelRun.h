#pragma once
#include "engine/RunContext.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/physics/World.h"
#include "platform/system/Random.h"
#include "platform/system/TimerService.h"
#include "platform/system/VirtualClock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/xml/Element.h"

#include <cmath>
#include <cstdint>
#include <memory>

// What a level needs of the run, for a test: the services on a virtual clock (timers, tweens, a
// seeded random source), one physics world with the game's gravity, and a stage holding the main
// container that level views go into. Installed in the run's context for the object's lifetime.
// The random source starts from `seed`.
struct LevelRun {
    static constexpr double FRAME_MS = 1000.0 / 30;

    explicit LevelRun(std::uint64_t seed = 7)
        : stage(std::make_shared<display::Stage>(700, 525)), main(std::make_shared<display::Sprite>()),
          random(seed), run(context()) {
        stage->addChild(main);
    }

    // A fresh context with these services; the seams that the enclosing context sets for levels (the
    // navigation, the status bar and tutorial makers) carry over.
    RunContext context() {
        const RunContext& outer = RunContext::current();
        RunContext c;
        c.navigation = outer.navigation;
        c.makeStatusBar = outer.makeStatusBar;
        c.makeTutorial = outer.makeTutorial;
        c.timers = &timers;
        c.tweens = &tweens;
        c.random = &random;
        c.stage = main.get();
        c.world = &world;
        return c;
    }

    // An empty level: a LEVEL element, with star times when given.
    static xml::Element level(double star3 = -1, double star1 = -1) {
        xml::Element e("LEVEL");
        if (star3 >= 0) e.setNumber("star3", star3);
        if (star1 >= 0) e.setNumber("star1", star1);
        return e;
    }

    // Time passes for one frame: the clock, then timers and tweens, as the program does.
    void frame(double ms = FRAME_MS) {
        clock.advance(static_cast<std::int64_t>(std::llround(ms)));
        timers.update();
        tweens.update(ms / 1000.0);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    std::shared_ptr<display::Stage> stage;
    std::shared_ptr<display::Sprite> main;
    sys::VirtualClock clock;
    sys::TimerService timers{clock};
    tween::TweenEngine tweens;
    sys::Random random;
    physics::World world;
    RunContext::Scope run;
};
