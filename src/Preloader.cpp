/*
 * Turns the start-up work into a moving bar and then into a running Main. The constructor finds
 * the named parts of the loader clip and hooks onFrame, which steps the work and at the end offers
 * the continue button. The click, or skipToMain, leads to onContinue, which drops the listeners
 * and hands the same clip to Main.
 */
#include "Preloader.h"

#include "Main.h"
#include "StartupWork.h"
#include "art/Library.h"
#include "engine/gui/brand/BrandConst.h"
#include "platform/display/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/system/Clock.h"
#include "utils/ClipLookup.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* ART = "PreloaderSprite";

} // namespace

Preloader::Preloader(StartupWork& work, const sys::Clock& clock, double budgetMs, MainFactory makeMain)
    : work_(work), clock_(clock), budgetMs_(budgetMs), makeMain_(std::move(makeMain)) {
    frame_ = addEventListener(display::Event::ENTER_FRAME, [this](display::Event&) { onFrame(); });
    art_ = art::Library::instance().createClip(ART);
    bar_ = ClipLookup::clipNamed(*art_, "bar", ART);
    monsterBar_ =
        ClipLookup::clipAt(*ClipLookup::clipNamed(*art_, "monster", ART), 0, "PreloaderSprite.monster");
    bar_->stop();
    monsterBar_->stop();
    addChild(art_);
    art_->setX(350);
    art_->setY(262.5);
    loading_ = ClipLookup::clipNamed(*art_, "loading", ART);
    cacheArt_ = ClipLookup::clipNamed(*art_, "cache_art", ART);
    cacheArt_->setVisible(false);
    continue_ = ClipLookup::buttonNamed(*art_, "continue_button", ART);
    continue_->setVisible(false);
    click_ =
        continue_->addEventListener(display::MouseEvent::CLICK, [this](display::Event&) { onContinue(); });
    brand_ = ClipLookup::childNamed(*art_, "brand", ART);
    brandClick_ = brand_->addEventListener(display::MouseEvent::CLICK, [](display::Event&) {
        BrandConst::openPage(BrandConst::OPEN_MAIN_PAGE);
    });
}

// The ids are 0 once onContinue has removed the listeners; otherwise they must go here, as the
// click handler captures this.
Preloader::~Preloader() {
    if (continue_ && click_) continue_->removeEventListener(display::MouseEvent::CLICK, click_);
    if (brand_ && brandClick_) brand_->removeEventListener(display::MouseEvent::CLICK, brandClick_);
}

// 7 of 40 steps give 1 + floor(17.5) = 18. Finished work would give 101, hence the cap, and a
// total of 0 shows a full bar.
int Preloader::barFrame(int done, int total) {
    if (total <= 0) return 100;
    const double share = std::clamp(static_cast<double>(done) / total, 0.0, 1.0);
    return std::min(100, 1 + static_cast<int>(std::floor(100 * share)));
}

void Preloader::onFrame() {
    // The work's progress takes the place of a download's progress events.
    if (!work_.finished()) {
        const auto start = clock_.nowMs();
        // The clock is read after each step, so the last one may overrun: with a budget of 10 ms
        // and steps of 4 ms, three run, ending at 12.
        do {
            work_.step();
        } while (!work_.finished() && budgetMs_ > 0 && clock_.nowMs() - start <= budgetMs_);
    }
    const int frame = barFrame(work_.done(), work_.total());
    bar_->gotoAndStop(frame);
    monsterBar_->gotoAndStop(frame);
    if (!work_.finished()) return;
    removeEventListener(display::Event::ENTER_FRAME, frame_);
    frame_ = 0;
    bar_->setVisible(false);
    loading_->setVisible(false);
    continue_->setVisible(true);
}

void Preloader::skipToMain() {
    while (!work_.finished())
        work_.step();
    onContinue();
}

void Preloader::onContinue() {
    // A second call must not make another Main over the same art.
    if (main_) return;
    continue_->setVisible(false);
    continue_->removeEventListener(display::MouseEvent::CLICK, click_);
    click_ = 0;
    if (frame_) removeEventListener(display::Event::ENTER_FRAME, frame_);
    frame_ = 0;
    if (brandClick_) brand_->removeEventListener(display::MouseEvent::CLICK, brandClick_);
    brandClick_ = 0;
    main_ = makeMain_(art_);
    if (main_) addChild(main_);
    cacheArt_->setVisible(true);
    // onFrame hid the bar, but the pre-render screen receives this clip too.
    bar_->setVisible(true);
}
