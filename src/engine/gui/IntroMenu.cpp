#include "engine/gui/IntroMenu.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/gui/brand/BrandSprite.h"
#include "game/sound/SoundManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/DisplayTween.h"
#include "platform/tween/TweenEngine.h"
#include "utils/ClipLookup.h"

#include <string>

namespace {

constexpr const char* ART = "IntroScreen";

} // namespace

IntroMenu::IntroMenu() : AlphaHideMenu(art::Library::instance().createClip(ART)) {
    auto bind = [this](const char* name, void (IntroMenu::*handler)(display::Event*)) {
        auto button = ClipLookup::buttonNamed(*sprite, name, ART);
        buttons.push_back(std::make_shared<ButtonSimple>(
            button, [this, handler](display::Event* e) { (this->*handler)(e); }));
        return std::shared_ptr<display::DisplayObject>(button);
    };
    back_ = bind("back", &IntroMenu::prevSlide);
    next_ = bind("next", &IntroMenu::nextSlide);
    bind("skip", &IntroMenu::skipMenu);
    for (int i = 1; i <= totalSlides; ++i)
        slides.push_back(ClipLookup::clipNamed(*sprite, "slide" + std::to_string(i), ART));
    for (std::size_t i = 1; i < slides.size(); ++i)
        slides[i]->setVisible(false);
    textSprite = ClipLookup::clipNamed(*sprite, "text", ART);
    textSprite->stop();
    update();
    brandButtons.push_back(std::make_shared<BrandSprite>(BrandConst::OPEN_MAIN_PAGE,
                                                         ClipLookup::clipNamed(*sprite, "brand", ART)));
}

void IntroMenu::update() {
    if (back_) back_->setVisible(currentSlide != 0);
    if (next_) next_->setVisible(currentSlide != totalSlides - 1);
    if (textSprite) textSprite->gotoAndStop(currentSlide + 1);
}

void IntroMenu::nextSlide(display::Event*) {
    if (currentSlide + 1 < totalSlides) changeSlide(currentSlide + 1);
}

void IntroMenu::prevSlide(display::Event*) {
    if (currentSlide > 0) changeSlide(currentSlide - 1);
}

void IntroMenu::changeSlide(int to) {
    std::shared_ptr<display::MovieClip> old = slides[static_cast<std::size_t>(currentSlide)];
    currentSlide = to;
    std::shared_ptr<display::MovieClip> shown = slides[static_cast<std::size_t>(currentSlide)];
    shown->setVisible(true);
    shown->setAlpha(0);
    if (tween::TweenEngine* t = RunContext::current().tweens) {
        t->start(tween::DisplayTween(old, SLIDE_FADE_SECONDS).alpha(0).onComplete([this] { endTransfer(); }));
        t->start(tween::DisplayTween(shown, SLIDE_FADE_SECONDS).alpha(1));
    } else {
        shown->setAlpha(1);
        endTransfer();
    }
    if (SoundManager* sound = SoundManager::instance()) sound->addFx("SlideSound");
    update();
}

void IntroMenu::endTransfer() {
    if (isDestroyed) return;
    for (std::size_t i = 0; i < slides.size(); ++i)
        slides[i]->setVisible(static_cast<int>(i) == currentSlide);
}

void IntroMenu::skipMenu(display::Event*) {
    if (GameConst::mainGame) GameConst::mainGame->loadMainMenuFromMenu();
}
