#pragma once
#include "engine/gui/Menu.h"
#include "platform/tween/TweenEngine.h"

#include <memory>
#include <string>

namespace display {
class Event;
class MovieClip;
} // namespace display

// The base of the two result screens, after a won and after a lost level. Shown, it writes the
// progress record and plays its closing curtain over the still running level; when the curtain
// covers the scene the result panel fades in, the level is cleared and the screen's sound plays. A
// panel button starts what comes next beneath the screen (the same level, the next one, the outro or
// the main menu), and the opening curtain uncovers it; at the curtain's last frame the screen takes
// itself away. Being hidden does nothing to it: while a curtain or its panel shows, the menu manager
// keeps updating it even when another screen (or none) has become current.
class LevelResultMenu : public Menu {
  public:
    static constexpr double PANEL_FADE_SECONDS = 0.3;

    // The art at the container's origin, with its children `close`, `open` and `main` (the panel,
    // holding the buttons more, restart, menu and brand and the captions res_text, more_text and
    // menu_text). `sound` plays when the panel comes up.
    LevelResultMenu(std::shared_ptr<display::MovieClip> art, std::string sound);
    ~LevelResultMenu() override;

    // Starts afresh, also when shown again before it went away: the closing curtain plays from its
    // first frame and the panel comes up again.
    void show() override;
    void hide() override {}
    // Takes the screen away: off Main, both curtains stopped on their first frame and hidden, the
    // panel hidden.
    void trueHide();
    void update() override;
    void destroy() override;

    // True while its closing curtain, its opening curtain or its result panel is visible.
    virtual bool mustBeUpdated() const;
    // True while the closing curtain plays over the level, before the panel comes up.
    bool isClosing() const;

    std::shared_ptr<display::MovieClip> closeAnimation;
    std::shared_ptr<display::MovieClip> openAnimation;
    std::shared_ptr<display::MovieClip> mainSprite;
    bool isShowingMenu = false;
    // The level that ended is the catalogue's last.
    bool isLastLevel = false;

  protected:
    // The panel goes at once and the opening curtain plays over what a button led to.
    void playOpenAnimation();
    // The won screen's `next`: the outro after the last level, else the next level.
    void loadNextLevel(display::Event* event);
    // Binds a panel button to an action followed by the opening curtain.
    void bindLeadingOn(const char* name, void (LevelResultMenu::*action)(display::Event*));
    void addCaption(const char* name);
    static constexpr const char* PANEL = "main";

  private:
    void loadMainMenu(display::Event* event);
    void restart(display::Event* event);
    void showPanel();
    void reset();
    void stopFade();

    std::string sound_;
    tween::TweenEngine::Id fade_ = 0;
};
