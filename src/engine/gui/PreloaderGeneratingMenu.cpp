/*
 * Drives the art cache from frame to frame and then opens the way into the game. While the loader
 * has tasks, each update runs one step of them; the first update that finds none, or whose step
 * fails, drops the loader, builds the rest and swaps the bar for the continue button. The dropped
 * flag makes that final stage run once. Clicking the button removes the listener and calls the
 * callback given at construction.
 */
#include "engine/gui/PreloaderGeneratingMenu.h"

#include "engine/ArtCache.h"
#include "engine/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "utils/ClipLookup.h"

#include <exception>
#include <iostream>

namespace {

// The loader art the screen drives.
constexpr const char* ART = "PreloaderSprite";

} // namespace

PreloaderGeneratingMenu::PreloaderGeneratingMenu(std::shared_ptr<display::MovieClip> loaderArt,
                                                 ArtCache& cache, std::function<void()> onContinue)
    : back(std::move(loaderArt)), cache_(cache), onContinue_(std::move(onContinue)) {
    // Without loader art the clips and the button stay null, and update still drives the cache.
    if (!back) return;
    bar_ = ClipLookup::clipNamed(*back, "bar", ART);
    cacheArt_ = ClipLookup::clipNamed(*back, "cache_art", ART);
    continue_ = ClipLookup::buttonNamed(*back, "continue_button", ART);
    click_ = continue_->addEventListener(display::MouseEvent::CLICK, [this](display::Event&) {
        // Starting the game destroys this screen: nothing here is touched after the call.
        std::function<void()> start = onContinue_;
        // The callback was copied to a local first, so it outlives both this listener and the
        // screen's own members.
        unlisten();
        if (start) start();
    });
    bar_->setVisible(true);
    cacheArt_->setVisible(true);
}

PreloaderGeneratingMenu::~PreloaderGeneratingMenu() {
    unlisten();
}

void PreloaderGeneratingMenu::unlisten() {
    // Zeroing the id makes repeated calls from the click, destroy and the destructor harmless.
    if (continue_ && click_) continue_->removeEventListener(display::MouseEvent::CLICK, click_);
    click_ = 0;
}

bool PreloaderGeneratingMenu::attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        // Art that cannot be captured is missing from the cache; the game still starts.
        std::cerr << "the art cache could not be built: " << e.what() << "\n";
        return false;
    }
}

void PreloaderGeneratingMenu::update() {
    // The bar shows the progress reached by the end of the previous frame.
    if (bar_) bar_->gotoAndStop(dropped_ ? 100 : cache_.progress());
    if (!dropped_ && cache_.hasTasks()) {
        // A step that succeeds ends this frame's work; one that throws falls through, so the
        // loader is given up in the same frame.
        if (attempt([this] { cache_.update(); })) return;
    }
    if (dropped_) return;
    // Set before the final build, so an error there cannot make a later update try it again.
    dropped_ = true;
    cache_.dropLoader();
    attempt([this] { cache_.initBds(); });
    if (continue_ && !continue_->visible()) {
        continue_->setVisible(true);
        if (cacheArt_) cacheArt_->setVisible(false);
        GameConst::removeClip(cacheArt_.get());
        GameConst::removeClip(bar_.get());
    }
}

void PreloaderGeneratingMenu::destroy() {
    unlisten();
    GameConst::removeClip(back.get());
    back.reset();
    bar_.reset();
    cacheArt_.reset();
    continue_.reset();
    Menu::destroy();
}
