#pragma once

namespace display {
class Event;
}

// The level and screen switches of the application root, as screens, levels and the editor ask for
// them: they reach it as GameConst::mainGame and never see the shell itself. Main implements it.
// The switches that a button runs take an optional input event and ignore it.
class Navigation {
  public:
    virtual ~Navigation() = default;

    virtual void loadLevel(int levelIndex = 0) = 0;
    virtual void retryLevel(display::Event* = nullptr) = 0;
    virtual void loadNextLevel(display::Event* = nullptr) = 0;
    virtual void clearLevel() = 0;
    virtual void loadMainMenu(display::Event* = nullptr) = 0;
    virtual void loadMainMenuFromMenu(display::Event* = nullptr) = 0;
    virtual void loadIntroMenu(display::Event* = nullptr) = 0;
    virtual void loadOutroMenu(display::Event* = nullptr) = 0;
    virtual void loadLevelChooseMenu(display::Event* = nullptr) = 0;
    virtual void loadAchievementMenu(display::Event* = nullptr) = 0;
    virtual void loadCredits(display::Event* = nullptr) = 0;
    virtual void loadNextLevelMenu() = 0;
    virtual void loadRetryMenu() = 0;
    virtual void loadEditor(display::Event* = nullptr) = 0;
    // The pause screen over the level, and closing whatever screen is current (a level that pauses
    // and resumes).
    virtual void showPauseMenu() = 0;
    virtual void closeCurrentMenu() = 0;

    // The build's web pages and mail address, opened in the browser.
    virtual void moreGames(display::Event* = nullptr) = 0;
    virtual void openWalkthrough(display::Event* = nullptr) = 0;
    virtual void mailto(display::Event* = nullptr) = 0;
};
