#pragma once
#include "engine/gui/Menu.h"
#include "platform/display/EventDispatcher.h"

#include <functional>
#include <memory>

class ArtCache;

namespace display {
class SimpleButton;
}

// The pre-render screen: drives the art cache's loader one time slice a frame behind the loader
// art's bar, builds the rest of the cache in one go when the loader's queue is empty, then offers
// the continue button, whose click starts the game. Made without art of its own and never shown.
class PreloaderGeneratingMenu : public Menu {
  public:
    PreloaderGeneratingMenu(std::shared_ptr<display::MovieClip> loaderArt, ArtCache& cache,
                            std::function<void()> onContinue);
    ~PreloaderGeneratingMenu() override;

    void update() override;
    // Takes the loader art off the display.
    void destroy() override;

    bool loaderDropped() const { return dropped_; }

    std::shared_ptr<display::MovieClip> back;

  private:
    void unlisten();
    // Runs a part of the cache's work; an error is reported and the start-up goes on. False on error.
    static bool attempt(const std::function<void()>& work);

    ArtCache& cache_;
    std::function<void()> onContinue_;
    std::shared_ptr<display::MovieClip> bar_, cacheArt_;
    std::shared_ptr<display::SimpleButton> continue_;
    display::ListenerId click_ = 0;
    bool dropped_ = false;
};
