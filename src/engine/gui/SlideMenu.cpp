/*
 * Runs a slide story around one index, currentSlide, counted from zero. The button handlers check
 * the range and pass the new index to changeSlide, which cross-fades the two clips, plays a sound
 * and calls update to bring the arrows and the story text in line. When the fade-out ends,
 * endTransfer sets the visibility of the slides from the index. Rewinding takes a separate path
 * that stops the fades and resets the slides directly.
 */
#include "engine/gui/SlideMenu.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/gui/brand/BrandSprite.h"
#include "game/sound/SoundManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/TweenEngine.h"
#include "utils/ClipLookup.h"

#include <string>

SlideMenu::SlideMenu(const char* art, int slideCount)
    : AlphaHideMenu(art::Library::instance().createClip(art)), totalSlides(slideCount), artName_(art) {
    // Wraps a named button of the art around a member handler and returns the button, so that back
    // and next can be hidden later; skip needs no such handle.
    auto bind = [this](const char* name, void (SlideMenu::*handler)(display::Event*)) {
        auto button = ClipLookup::buttonNamed(*sprite, name, artName_);
        buttons.push_back(std::make_shared<ButtonSimple>(
            button, [this, handler](display::Event* e) { (this->*handler)(e); }));
        return std::shared_ptr<display::DisplayObject>(button);
    };
    back_ = bind("back", &SlideMenu::prevSlide);
    next_ = bind("next", &SlideMenu::nextSlide);
    bind("skip", &SlideMenu::skipMenu);
    for (int i = 1; i <= totalSlides; ++i)
        slides.push_back(ClipLookup::clipNamed(*sprite, "slide" + std::to_string(i), artName_));
    // Starts at 1 because the first slide is the one showing at the start.
    for (std::size_t i = 1; i < slides.size(); ++i)
        slides[i]->setVisible(false);
    textSprite = ClipLookup::clipNamed(*sprite, "text", artName_);
    textSprite->stop();
    // Frame k belongs to slide k, so the text clip needs at least as many frames as there are
    // slides.
    ClipLookup::atLeastFrames(*textSprite, totalSlides, std::string(artName_) + ".text");
    localizedClips.push_back(
        std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*sprite, "skip_text", artName_)));
    // Needs the arrows and the text clip bound above. Called from a constructor, it runs this
    // class's own update, not an override further down.
    update();
    brandButtons.push_back(std::make_shared<BrandSprite>(BrandConst::OPEN_MAIN_PAGE,
                                                         ClipLookup::clipNamed(*sprite, "brand", artName_)));
}

void SlideMenu::update() {
    back_->setVisible(currentSlide != 0);
    next_->setVisible(currentSlide != totalSlides - 1);
    // Frames count from 1 and slides from 0, so slide 1 needs frame 2. The language is applied
    // again only when the frame changes, because the new frame brings its own line clip.
    if (textSprite->currentFrame() != currentSlide + 1) {
        textSprite->gotoAndStop(currentSlide + 1);
        updateLocalization();
    }
}

void SlideMenu::updateLocalization() {
    AlphaHideMenu::updateLocalization();
    // The story's line of the slide shown is made with that frame of `text`.
    if (textSprite)
        if (auto line = textSprite->getChildByName<display::MovieClip>("line"))
            line->gotoAndStop(LocalizedClip::currentLanguage);
}

void SlideMenu::nextSlide(display::Event*) {
    // Two clicks before the next button is hidden (within one frame) stop at the last slide.
    if (currentSlide + 1 < totalSlides) changeSlide(currentSlide + 1);
}

void SlideMenu::prevSlide(display::Event*) {
    if (currentSlide > 0) changeSlide(currentSlide - 1);
}

// Expects an index already checked by the caller. Going from slide 0 to 1 fades slide 0 out and
// slide 1 in, with both visible until the fade ends.
void SlideMenu::changeSlide(int to) {
    std::shared_ptr<display::MovieClip> old = slides[static_cast<std::size_t>(currentSlide)];
    currentSlide = to;
    std::shared_ptr<display::MovieClip> shown = slides[static_cast<std::size_t>(currentSlide)];
    shown->setVisible(true);
    shown->setAlpha(0);
    if (tween::TweenEngine* t = RunContext::current().tweens) {
        // A fade still running on either slide gives way to this one.
        t->killTweensOf(old);
        // On a quick step forward and back, this slide may still be fading out, which would work
        // against the fade-in started below.
        t->killTweensOf(shown);
        t->start(tween::DisplayTween(old, SLIDE_FADE_SECONDS).alpha(0).onComplete([this] { endTransfer(); }));
        t->start(tween::DisplayTween(shown, SLIDE_FADE_SECONDS).alpha(1));
    } else {
        // Without a tween engine the change happens at once, ending in the same state.
        shown->setAlpha(1);
        endTransfer();
    }
    if (SoundManager* sound = SoundManager::instance()) sound->addFx("SlideSound");
    update();
}

void SlideMenu::endTransfer() {
    if (isDestroyed) return;
    // Goes by the current index rather than by the slide that faded, so after several quick
    // changes a late fade still leaves only the current slide visible.
    for (std::size_t i = 0; i < slides.size(); ++i)
        slides[i]->setVisible(static_cast<int>(i) == currentSlide);
}

void SlideMenu::showFirstSlide() {
    if (tween::TweenEngine* t = RunContext::current().tweens)
        for (const auto& slide : slides)
            t->killTweensOf(slide);
    for (std::size_t i = 0; i < slides.size(); ++i) {
        // A stopped or finished fade may have left the slide partly or fully transparent.
        slides[i]->setAlpha(1);
        slides[i]->setVisible(i == 0);
    }
    currentSlide = 0;
    update();
}

void SlideMenu::skipMenu(display::Event*) {
    if (GameConst::mainGame) GameConst::mainGame->loadMainMenuFromMenu();
}
