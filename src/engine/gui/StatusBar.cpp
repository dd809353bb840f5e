/*
 * Connects the in-game bar with the level: it draws the time and star state, and turns buttons,
 * keys and window focus into pause, restart and menu calls. Pause requests from the button, the P
 * key and focus changes all meet in changePause, which refuses while a result screen is closing
 * over the level. The level's own isOnPause is the one record of the pause, and the button's frame
 * is derived from it. Because the pause button lives on the stage rather than in the bar's art, it
 * is raised and removed separately.
 */
#include "engine/gui/StatusBar.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "engine/Navigation.h"
#include "engine/gui/ButtonSimple.h"
#include "engine/gui/LevelResultMenu.h"
#include "engine/gui/LocalizedClip.h"
#include "engine/gui/MenuManager.h"
#include "engine/gui/PauseMenu.h"
#include "engine/gui/brand/BrandButtonSimple.h"
#include "engine/gui/brand/BrandConst.h"
#include "engine/level/Level.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Keyboard.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "utils/ClipLookup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* ART = "StatusbarSprite";

// A result screen's curtain closes over the level: its end is under way and nothing may restart or
// pause it now (a restart would be cleared away with the old level when the panel comes up).
bool endUnderWay() {
    MenuManager* menus = MenuManager::instance;
    if (!menus) return false;
    // Either result screen may not have been made yet, so null entries are skipped.
    for (const auto& result : {menus->nextLevelMenu, menus->retryMenu})
        if (result && result->isClosing()) return true;
    return false;
}

} // namespace

const display::ColorMatrixFilter& StatusBar::overFilter() {
    // Built on first use and then shared by every later hover.
    static const display::ColorMatrixFilter filter = GameConst::getAdjustColorFilter(10, 5, -5, 0);
    return filter;
}

StatusBar::StatusBar()
    : Menu(art::Library::instance().createClip(ART), 0, 0,
           GameConst::STAGE ? std::static_pointer_cast<display::DisplayObjectContainer>(GameConst::STAGE->shared())
                            : nullptr) {
    Level* level = Level::instance;
    if (level) starTime = level->starTime;
    display::Stage* stage = container->stage();
    if (stage) stage->setFocus(nullptr);

    buttons.push_back(std::make_shared<ButtonSimple>(ClipLookup::buttonNamed(*sprite, "restart", ART),
                                                     [this](display::Event* e) { retryLevel(e); }));
    // The editor's test level leaves the button in place without an action.
    std::shared_ptr<display::SimpleButton> menu = ClipLookup::buttonNamed(*sprite, "menu", ART);
    if (!level || !level->isEditorTestLevel())
        buttons.push_back(std::make_shared<ButtonSimple>(menu, [this](display::Event* e) { toMainMenu(e); }));
    levelField = std::dynamic_pointer_cast<display::TextField>(ClipLookup::childNamed(*sprite, "level", ART));
    // Levels are numbered from 0 inside the game and from 1 on screen, so level 0 reads "1";
    // without a level it reads "1" as well.
    if (levelField) levelField->setText(std::to_string((level ? level->number : 0) + 1));
    walkButton = ClipLookup::buttonNamed(*sprite, "walk", ART);
    buttons.push_back(ButtonSimple::forSwitch(walkButton, &Navigation::openWalkthrough));
    stars = ClipLookup::clipNamed(*sprite, "stars", ART);
    // The stars are for display only, so they and their children must not catch the pointer.
    stars->setMouseEnabled(false);
    stars->setMouseChildren(false);

    pauseButton = ClipLookup::clipNamed(*sprite, "pause", ART);
    pauseButton->gotoAndStop(1);
    // Makes the button itself, not a child clip inside it, the target of the pointer.
    pauseButton->setMouseChildren(false);
    pauseClick_ = pauseButton->addEventListener(display::MouseEvent::CLICK, [this](display::Event&) { changePause(); });
    pauseOver_ = pauseButton->addEventListener(display::MouseEvent::ROLL_OVER, [this](display::Event&) {
        pauseButton->setFilters({overFilter()});
    });
    pauseOut_ =
        pauseButton->addEventListener(display::MouseEvent::ROLL_OUT, [this](display::Event&) { pauseButton->setFilters({}); });
    // Above Main and every screen on it, at the place the art gave it (the bar sits at the origin).
    if (stage) stage->addChild(pauseButton);

    if (stage) {
        // Kept weakly for unlisten, which may run after the stage has gone.
        stage_ = stage->shared();
        keyUp_ = stage->addEventListener(display::KeyboardEvent::KEY_UP, [this](display::Event& e) { onKeyUp(e); });
        activate_ = stage->addEventListener(display::Event::ACTIVATE, [this](display::Event&) { onActivate(); });
        deactivate_ = stage->addEventListener(display::Event::DEACTIVATE, [this](display::Event&) { onDeactivate(); });
    }
    for (const char* caption : {"walk_text", "level_text"})
        localizedClips.push_back(std::make_shared<LocalizedClip>(ClipLookup::clipNamed(*sprite, caption, ART)));
    brandButtons.push_back(std::make_shared<BrandButtonSimple>(ClipLookup::buttonNamed(*sprite, "zentora_button", ART),
                                                               BrandConst::OPEN_MAIN_PAGE));
    // The walkthrough button carries two wrappers: this one and the one made above for Navigation.
    brandButtons.push_back(std::make_shared<BrandButtonSimple>(walkButton, BrandConst::OPEN_WALKTHROUGH));
}

StatusBar::~StatusBar() {
    unlisten();
}

double StatusBar::fillShare(double t, const std::array<double, 3>& limits) {
    const double t1 = limits[0], t2 = limits[1], t3 = limits[2];
    double f;
    // Each branch divides only by a span it has shown to be positive; a span of nothing, or limits
    // out of order, count as passed at once.
    if (t < t3)
        f = 0.33 * t / t3;
    else if (t < t2)
        f = 0.33 + 0.34 * (t - t3) / (t2 - t3);
    else if (t1 > t2)
        f = 0.67 + 0.33 * (t - t2) / (t1 - t2);
    else
        f = 1;
    // The finite check comes first because a NaN compares false with both bounds, and clamp would
    // hand it on.
    return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : 0.0;
}

int StatusBar::barFrame(double share) {
    // Adding 0.5 before the floor rounds to the nearest frame: share 0 gives 1, share 0.5 gives 1
    // + floor(250) = 251, and share 1 gives 500.
    const int frame = 1 + static_cast<int>(std::floor(499 * share + 0.5));
    return std::clamp(frame, 1, BAR_FRAMES);
}

void StatusBar::updateScore(double seconds) {
    if (!stars) return;
    stars->gotoAndStop(barFrame(fillShare(seconds, starTime)));
    // Strictly past a limit: at the limit itself the star is still to be had.
    const char* const marks[] = {"s1", "s2", "s3"};
    // Mark s1 belongs to the first and longest limit. With {60, 40, 20}, 41 seconds is past the
    // limits of s2 and s3 but not that of s1.
    for (int i = 0; i < 3; ++i) {
        if (!(seconds > starTime[static_cast<std::size_t>(i)])) continue;
        auto mark = stars->getChildByName<display::MovieClip>(marks[i]);
        // This runs again on each score update, so only a mark still resting on its first frame is
        // started; one already playing is left alone.
        if (mark && mark->currentFrame() == 1) mark->play();
    }
}

void StatusBar::update() {
    showPauseFrame();
}

// Frame 2 stands for a paused level, frame 1 for a running one or none. The frame is set only when
// it differs.
void StatusBar::showPauseFrame() {
    if (!pauseButton) return;
    const Level* level = Level::instance;
    const int frame = level && level->isOnPause ? 2 : 1;
    if (pauseButton->currentFrame() != frame) pauseButton->gotoAndStop(frame);
}

void StatusBar::changePause() {
    Level* level = Level::instance;
    // Checked here so that the button, the P key and focus changes obey the same rule.
    if (!level || endUnderWay()) return;
    level->changePause();
    // Shows the new state at once instead of waiting for the next update.
    showPauseFrame();
    // The level may just have put up its pause screen, so the button is raised again to stay
    // clickable.
    if (pauseButton && pauseButton->parent()) GameConst::reloadSprite(*pauseButton);
}

void StatusBar::retryLevel(display::Event*) {
    // The level, and this bar with it, is destroyed and built anew below: the bar stays alive until
    // this returns, and nothing of it is touched after the restart.
    std::shared_ptr<StatusBar> keep = weak_from_this().lock();
    Level* level = Level::instance;
    if (!level || endUnderWay()) return;
    MenuManager* menus = MenuManager::instance;
    // The first test on currentMenu keeps two null pointers from counting as a match.
    if (menus && menus->currentMenu && menus->currentMenu == menus->pauseMenu) menus->closeCurrent();
    level->retryLevel();
}

void StatusBar::toMainMenu(display::Event* event) {
    Level* level = Level::instance;
    // Resumes the level first, so it is not left paused behind the main menu.
    if (level && level->isOnPause) changePause();
    if (Navigation* main = GameConst::mainGame) main->loadMainMenu(event);
}

void StatusBar::onKeyUp(display::Event& event) {
    auto* key = event.as<display::KeyboardEvent>();
    if (!key) return;
    const Level* level = Level::instance;
    if (key->keyCode == display::Keyboard::P) {
        // Only pauses. Resuming with P belongs to PauseMenu's own listener on the same stage;
        // doing it here too would let one release toggle the pause twice.
        if (level && !level->isOnPause) changePause();
    } else if (key->keyCode == display::Keyboard::R) {
        // Unlike P, this works on a paused level too, since retryLevel closes the pause screen
        // itself.
        retryLevel();
    }
}

// Remembers whether the level was already paused, then pauses it if not. The isActive flag makes a
// repeated event do nothing; otherwise a second one would record this automatic pause as the
// player's own.
void StatusBar::onDeactivate() {
    if (!isActive) return;
    isActive = false;
    const Level* level = Level::instance;
    pausedWhenDeactivated = level && level->isOnPause;
    if (level && !pausedWhenDeactivated) changePause();
}

// Undoes only the pause made by onDeactivate. If the level was resumed in the meantime, isOnPause
// is false and nothing is toggled.
void StatusBar::onActivate() {
    if (isActive) return;
    isActive = true;
    const Level* level = Level::instance;
    // A pause the player made before the focus went stays.
    if (!pausedWhenDeactivated && level && level->isOnPause) changePause();
}

// The handlers capture this bar, so they must be gone before it is. The stage pointer and the ids
// are cleared, which lets destroy and the destructor both call it.
void StatusBar::unlisten() {
    if (auto stage = stage_.lock()) {
        stage->removeEventListener(display::KeyboardEvent::KEY_UP, keyUp_);
        stage->removeEventListener(display::Event::ACTIVATE, activate_);
        stage->removeEventListener(display::Event::DEACTIVATE, deactivate_);
    }
    stage_.reset();
    keyUp_ = activate_ = deactivate_ = 0;
    if (pauseButton) {
        pauseButton->removeEventListener(display::MouseEvent::CLICK, pauseClick_);
        pauseButton->removeEventListener(display::MouseEvent::ROLL_OVER, pauseOver_);
        pauseButton->removeEventListener(display::MouseEvent::ROLL_OUT, pauseOut_);
    }
    pauseClick_ = pauseOver_ = pauseOut_ = 0;
}

void StatusBar::destroy() {
    if (isDestroyed) return;
    // Has to come before the pause button is released, because its three listeners are removed
    // through that pointer.
    unlisten();
    // The constructor moved this button to the stage, so removing the bar's own art would leave it
    // behind.
    GameConst::removeClip(pauseButton.get());
    pauseButton.reset();
    Menu::destroy();
}
