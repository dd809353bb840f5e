#pragma once
#include "platform/display/EventDispatcher.h"
#include "platform/display/Sprite.h"

#include <functional>
#include <memory>

class Main;
class StartupWork;

namespace display {
class MovieClip;
class SimpleButton;
} // namespace display
namespace sys {
class Clock;
}

// The program's first display object: the loader art, whose bar follows the program's start-up work
// (a native program has no download to show), and the continue button that appears once that work
// is done. Its click creates Main over the loader art.
class Preloader : public display::Sprite {
  public:
    using MainFactory = std::function<std::shared_ptr<Main>(std::shared_ptr<display::MovieClip> loaderArt)>;

    // Each frame runs steps of `work` until more than `budgetMs` have passed on `clock` (at least one
    // step while work is left; a budget of 0 runs exactly one). The work, the clock and the factory
    // must outlive the preloader.
    Preloader(StartupWork& work, const sys::Clock& clock, double budgetMs, MainFactory makeMain);
    ~Preloader() override;

    // The bar's frame for a share of the work done: 1 + floor(100 * share), at most 100.
    static int barFrame(int done, int total);

    // Does the rest of the start-up work at once and goes on as the continue button's click does,
    // making Main (a level played from a file starts without waiting for a click).
    void skipToMain();

    const std::shared_ptr<display::MovieClip>& art() const { return art_; }
    const std::shared_ptr<Main>& main() const { return main_; }

  private:
    void onFrame();
    void onContinue();

    StartupWork& work_;
    const sys::Clock& clock_;
    double budgetMs_;
    MainFactory makeMain_;
    std::shared_ptr<display::MovieClip> art_;
    std::shared_ptr<display::MovieClip> bar_, monsterBar_, loading_, cacheArt_;
    std::shared_ptr<display::SimpleButton> continue_;
    std::shared_ptr<display::DisplayObject> brand_;
    std::shared_ptr<Main> main_;
    display::ListenerId frame_ = 0, click_ = 0, brandClick_ = 0;
};
