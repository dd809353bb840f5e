/*
 * Runs a result screen as a chain of steps told apart by which clips are visible and by
 * isShowingMenu. After show starts the closing curtain, update polls its frame and calls showPanel
 * near the end. A bound button then runs its action and playOpenAnimation, and update polls again
 * until the opening curtain's last frame calls trueHide. Both turns depend on polling, so the
 * screen has to be updated until it is gone, and mustBeUpdated reports that need.
 */
#include "engine/gui/LevelResultMenu.h"

#include "engine/GameConst.h"
#include "engine/GameProgress.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/brand/BrandButtonSimple.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/gui/brand/BrandSprite.h"
#include "engine/level/Level.h"
#include "game/sound/SoundManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/tween/DisplayTween.h"
#include "utils/ClipLookup.h"

LevelResultMenu::LevelResultMenu(std::shared_ptr<display::MovieClip> art, std::string sound)
    : Menu(std::move(art)), sound_(std::move(sound)) {
    const std::string where = GameConst::getObjectClass(*sprite);
    closeAnimation = ClipLookup::clipNamed(*sprite, "close", where);
    openAnimation = ClipLookup::clipNamed(*sprite, "open", where);
    mainSprite = ClipLookup::clipNamed(*sprite, PANEL, where);
    // Touches all three clips, so it can only follow their lookup.
    reset();
    // `more` opens the more-games page, then the sponsor's main page.
    buttons.push_back(ButtonSimple::forSwitch(ClipLookup::buttonNamed(*mainSprite, "more", where), &Navigation::moreGames));
    bindLeadingOn("restart", &LevelResultMenu::restart);
    bindLeadingOn("menu", &LevelResultMenu::loadMainMenu);
    brandButtons.push_back(std::make_shared<BrandSprite>(BrandConst::OPEN_MAIN_PAGE,
                                                         ClipLookup::clipNamed(*mainSprite, "brand", where)));
    brandButtons.push_back(std::make_shared<BrandButtonSimple>(ClipLookup::buttonNamed(*mainSprite, "more", where),
                                                               BrandConst::OPEN_MAIN_PAGE));
    for (const char* caption : {"res_text", "more_text", "menu_text"})
        addCaption(caption);
}

// The fade's completion callback captures `this`, so the tween must not outlive the screen.
LevelResultMenu::~LevelResultMenu() {
    stopFade();
}

void LevelResultMenu::bindLeadingOn(const char* name, void (LevelResultMenu::*action)(display::Event*)) {
    buttons.push_back(std::make_shared<ButtonSimple>(
        ClipLookup::buttonNamed(*mainSprite, name, GameConst::getObjectClass(*sprite)),
        [this, action](display::Event* e) {
            (this->*action)(e);
            // The action comes first, so the curtain opens over what it led to.
            playOpenAnimation();
        }));
}

void LevelResultMenu::addCaption(const char* name) {
    localizedClips.push_back(
        std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*mainSprite, name, GameConst::getObjectClass(*sprite))));
}

// Puts the screen back to its state before a showing; the constructor, show and trueHide all rely
// on it. The fade is killed first, so it cannot go on changing the panel's alpha once the panel is
// hidden.
void LevelResultMenu::reset() {
    stopFade();
    closeAnimation->gotoAndStop(1);
    closeAnimation->setVisible(false);
    openAnimation->gotoAndStop(1);
    openAnimation->setVisible(false);
    mainSprite->setVisible(false);
    isShowingMenu = false;
}

void LevelResultMenu::show() {
    if (isDestroyed) return;
    // A screen shown again while its curtain or panel still shows starts over, so its panel comes up.
    reset();
    Menu::show();
    Level* level = Level::instance;
    // Level numbers count from 0, so of 35 levels the last is 34. The answer is stored now because
    // showPanel clears the level before a panel button can ask for it.
    isLastLevel = level && level->number == GameConst::numberOfLevels - 1;
    if (GameProgress* progress = GameConst::progress) {
        progress->saveData();
        progress->updateNumberOfCompletedLevels();
    }
    if (level && !level->isEditorTestLevel()) level->stopTimer();
    closeAnimation->setVisible(true);
    closeAnimation->gotoAndPlay(1);
    // An earlier showing ended with playOpenAnimation switching both off; without this the panel's
    // buttons would stay dead the second time.
    sprite->setMouseEnabled(true);
    sprite->setMouseChildren(true);
}

// Names Menu::hide outright, because this class overrides hide to do nothing.
void LevelResultMenu::trueHide() {
    Menu::hide();
    reset();
}

bool LevelResultMenu::mustBeUpdated() const {
    return !isDestroyed && (openAnimation->visible() || closeAnimation->visible() || mainSprite->visible());
}

bool LevelResultMenu::isClosing() const {
    return !isDestroyed && closeAnimation->visible() && !isShowingMenu;
}

void LevelResultMenu::update() {
    if (isDestroyed) return;
    // The panel comes up a little before the curtain's end: with 20 frames, from frame 17 on.
    // Comparing with >= still catches the moment when an update misses the exact frame, and
    // isShowingMenu keeps it from happening twice.
    if (!isShowingMenu && closeAnimation->visible() &&
        closeAnimation->currentFrame() >= closeAnimation->totalFrames() - 3)
        showPanel();
    // Visibility alone is not enough: showPanel already shows the opening curtain, but leaves it
    // standing on frame 1. Only after playOpenAnimation does it run to its last frame.
    if (openAnimation->visible() && openAnimation->currentFrame() == openAnimation->totalFrames()) trueHide();
}

void LevelResultMenu::showPanel() {
    closeAnimation->stop();
    closeAnimation->setVisible(false);
    openAnimation->setVisible(true);
    isShowingMenu = true;
    mainSprite->setVisible(true);
    mainSprite->setAlpha(0);
    // Completion sets fade_ back to 0, so stopFade does not try to kill a tween that has already
    // ended. Without a tween engine the panel is opaque at once.
    if (tween::TweenEngine* tweens = RunContext::current().tweens)
        fade_ = tweens->start(tween::DisplayTween(mainSprite, PANEL_FADE_SECONDS).alpha(1).onComplete([this] { fade_ = 0; }));
    else
        mainSprite->setAlpha(1);
    // The curtains cover the scene now: the level goes behind them.
    if (Navigation* main = GameConst::mainGame) main->clearLevel();
    if (SoundManager* s = SoundManager::instance()) s->addFx(sound_);
}

void LevelResultMenu::playOpenAnimation() {
    // A button may be pressed within the 0.3 seconds of the fade, so the tween is ended before the
    // panel is hidden.
    stopFade();
    mainSprite->setVisible(false);
    openAnimation->setVisible(true);
    openAnimation->gotoAndPlay(1);
    // Clicks reach what the curtain uncovers.
    sprite->setMouseEnabled(false);
    sprite->setMouseChildren(false);
    if (container && container->parent()) GameConst::reloadSprite(*container);
}

void LevelResultMenu::loadNextLevel(display::Event* event) {
    Navigation* main = GameConst::mainGame;
    if (!main) return;
    if (isLastLevel)
        main->loadOutroMenu(event);
    else
        main->loadNextLevel(event);
}

void LevelResultMenu::loadMainMenu(display::Event* event) {
    if (Navigation* main = GameConst::mainGame) main->loadMainMenu(event);
}

void LevelResultMenu::restart(display::Event* event) {
    if (Navigation* main = GameConst::mainGame) main->retryLevel(event);
}

void LevelResultMenu::destroy() {
    stopFade();
    Menu::destroy();
}

// An id of 0 means no fade is running, so repeated calls, as from destroy and then the destructor,
// do nothing.
void LevelResultMenu::stopFade() {
    if (!fade_) return;
    if (tween::TweenEngine* tweens = RunContext::current().tweens) tweens->kill(fade_);
    fade_ = 0;
}
