/*
 * Drives the Preloader with counted work on a clock that moves only when a step is done, so the
 * number of steps in a frame is exact. A frame of the harness's stage makes the preloader work,
 * the bar and the monster's bar show the share done, and the continue button appears at the end.
 * Clicking it calls the factory given by the fixture, which builds Main over the same art.
 */
#include "Preloader.h"

#include "StartupWork.h"
#include "shell/ShellHarness.h"

#include <gtest/gtest.h>

namespace {

// Work of `total` steps; each step moves `clock` on by `msPerStep`.
class CountedWork : public StartupWork {
  public:
    CountedWork(int total, sys::VirtualClock& clock, int msPerStep)
        : total_(total), clock_(clock), ms_(msPerStep) {}
    int total() const override { return total_; }
    int done() const override { return done_; }
    // Does not stop at the total; the caller has to compare done() with total().
    void step() override {
        ++done_;
        clock_.advance(ms_);
    }

  private:
    int total_, done_ = 0;
    sys::VirtualClock& clock_;
    int ms_;
};

TEST(PreloaderTest, BarFrameOfTheShareDone) {
    struct Case {
        int done, total, frame;
    };
    // The expected frames fit the whole percentage plus one, capped at 100: 5 of 10 gives 50 + 1 =
    // 51, and 3 of 1000 gives 0 + 1 = 1. No work at all, or more done than planned, counts as
    // finished.
    for (const Case& c : {Case{0, 10, 1}, Case{5, 10, 51}, Case{9, 10, 91}, Case{10, 10, 100},
                          Case{3, 1000, 1}, Case{999, 1000, 100}, Case{0, 0, 100}, Case{12, 10, 100}})
        EXPECT_EQ(Preloader::barFrame(c.done, c.total), c.frame) << c.done << "/" << c.total;
}

class PreloaderFlowTest : public ::testing::Test {
  protected:
    // The preloader gets its frames from the harness's stage but measures its budget on workClock.
    // The factory captures the fixture and counts its calls in mains.
    std::shared_ptr<Preloader> make(StartupWork& work, double budget) {
        auto p = std::make_shared<Preloader>(work, workClock, budget,
                                             [this](std::shared_ptr<display::MovieClip> art) {
                                                 ++mains;
                                                 return std::make_shared<Main>(std::move(art), h.services());
                                             });
        h.stage->addChild(p);
        return p;
    }
    template <class T> std::shared_ptr<T> child(Preloader& p, const char* name) {
        return p.art()->getChildByName<T>(name);
    }

    ShellHarness h;
    sys::VirtualClock workClock;
    int mains = 0;
};

TEST_F(PreloaderFlowTest, TheBarFollowsTheWorkThenContinueShows) {
    CountedWork work(4, workClock, 10);
    // With a budget of 0 the first step of 10 ms already overspends, so a frame does exactly one
    // step: 1 of 4 shows frame 26, in the same frame as the step.
    auto p = make(work, 0);
    auto bar = child<display::MovieClip>(*p, "bar");
    auto monster = child<display::MovieClip>(*p, "monster");
    auto monsterBar = std::dynamic_pointer_cast<display::MovieClip>(monster->getChildAt(0));
    ASSERT_TRUE(bar && monsterBar);
    EXPECT_EQ(p->art()->x(), 350);
    EXPECT_EQ(p->art()->y(), 262.5);
    EXPECT_FALSE(child<display::DisplayObject>(*p, "cache_art")->visible());
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(child<display::SimpleButton>(*p, "continue_button")->visible()) << i;
        h.stage->advanceFrame();
        frames.push_back(bar->currentFrame());
        EXPECT_EQ(monsterBar->currentFrame(), bar->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{26, 51, 76, 100}));
    EXPECT_FALSE(bar->visible());
    EXPECT_FALSE(child<display::DisplayObject>(*p, "loading")->visible());
    EXPECT_TRUE(child<display::SimpleButton>(*p, "continue_button")->visible());
}

TEST_F(PreloaderFlowTest, AFrameRunsStepsUntilItsBudgetIsSpent) {
    CountedWork work(10, workClock, 40);
    auto p = make(work, 100);
    std::vector<int> done;
    for (int i = 0; i < 4; ++i) {
        h.stage->advanceFrame();
        // The fourth frame finds a single step left and stops at 10 with budget to spare.
        done.push_back(work.done());
    }
    // 40 and 80 ms are within the budget, 120 is past it: three steps a frame.
    EXPECT_EQ(done, (std::vector<int>{3, 6, 9, 10}));
}

TEST_F(PreloaderFlowTest, TheFirstContinueMakesMainOverTheArtAndSilencesTheBrand) {
    CountedWork work(0, workClock, 0);
    auto p = make(work, 0);
    h.stage->advanceFrame();
    auto button = child<display::SimpleButton>(*p, "continue_button");
    ASSERT_TRUE(button->visible());
    h.click(*child<display::DisplayObject>(*p, "brand"));
    EXPECT_EQ(h.opened.size(), 1u);

    h.click(*button);
    EXPECT_EQ(mains, 1);
    ASSERT_TRUE(p->main());
    EXPECT_EQ(p->getChildIndex(p->main().get()), p->getChildIndex(p->art().get()) + 1);
    EXPECT_EQ(Main::instance, p->main().get());
    // The button goes, while the bar hidden at the end of loading and the cache art come into view
    // for Main's pre-render, which uses the same art.
    EXPECT_FALSE(button->visible());
    EXPECT_TRUE(child<display::DisplayObject>(*p, "cache_art")->visible());
    EXPECT_TRUE(child<display::DisplayObject>(*p, "bar")->visible());
    h.click(*child<display::DisplayObject>(*p, "brand"));
    EXPECT_EQ(h.opened.size(), 1u);
    // Ends the stage's hold on the preloader, which would otherwise last, with the Main inside it,
    // until the harness is torn down.
    p->removeFromParent();
}

} // namespace
