/*
 * Runs the splash from its art to the hand-over to the intro. The constructor holds both the art
 * and its inner clip still, show() starts the inner clip from frame 1, and update() watches its
 * frame number until END_FRAME, then calls hide(). A click takes a side path to the sponsor's page
 * and leaves the splash running.
 */
#include "engine/gui/ZentoraMenu.h"

#include "art/Library.h"
#include "engine/CursorManager.h"
#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/brand/BrandConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "utils/ClipLookup.h"

namespace {

constexpr const char* ART = "ZentoraSplashSprite";

std::shared_ptr<display::MovieClip> splashArt() {
    return art::Library::instance().createClip(ART);
}

void cursor(const char* name) {
    if (CursorManager::instance) CursorManager::instance->setState(name);
}

} // namespace

ZentoraMenu::ZentoraMenu() : Menu(splashArt()) {
    art_ = sprite;
    art_->stop();
    mainSprite = ClipLookup::clipNamed(*art_, "sprite", ART);
    mainSprite->stop();
    // The whole art is one click target.
    art_->setMouseChildren(false);
    // The listener captures a bare this, so it has to be off the art before the menu dies; both
    // hide() and the destructor see to that.
    click_ =
        art_->addEventListener(display::MouseEvent::CLICK, [this](display::Event& e) { openZentora(&e); });
}

ZentoraMenu::~ZentoraMenu() {
    unlisten();
}

void ZentoraMenu::unlisten() {
    // Zero stands for no listener, which makes a second call harmless.
    if (art_ && click_) art_->removeEventListener(display::MouseEvent::CLICK, click_);
    click_ = 0;
}

void ZentoraMenu::openZentora(display::Event*) {
    BrandConst::openPage(BrandConst::OPEN_MAIN_PAGE);
}

void ZentoraMenu::show() {
    Menu::show();
    if (mainSprite) mainSprite->gotoAndPlay(1);
    cursor(CursorManager::GRAB);
}

void ZentoraMenu::update() {
    if (mainSprite && mainSprite->currentFrame() >= END_FRAME) hide();
}

void ZentoraMenu::hide() {
    if (isDestroyed) return;
    Menu::hide();
    if (mainSprite) mainSprite->setVisible(false);
    // Must come before art_ is reset, since unlisten() reaches the listener through it.
    unlisten();
    Menu::destroy();
    GameConst::removeClip(mainSprite.get());
    mainSprite.reset();
    art_.reset();
    // This may drop the last reference to the menu, so nothing below uses a member.
    if (MenuManager::instance) MenuManager::instance->currentMenu.reset();
    if (GameConst::mainGame) GameConst::mainGame->loadIntroMenu();
    cursor(CursorManager::STATIC);
}
