#pragma once
#include <memory>
#include <vector>

class IntroMenu;
class MainMenu;
class Menu;
class ZentoraMenu;

// The one switcher of screens: builds every screen once, shows one and closes the one before,
// updates the current screen each frame and relocalizes the screens when the language changes.
// A screen field that holds none (a screen the game does not build) is skipped: showing none does
// nothing.
class MenuManager {
  public:
    static MenuManager* instance;

    // Needs mainGame and STAGE of GameConst set. Shows nothing.
    MenuManager();
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;
    // Destroys every screen.
    ~MenuManager();

    // Shows the screen, then hides the one before, makes it current and plays the change sound
    // (not for the result screens, and not before the sound manager exists).
    void show(const std::shared_ptr<Menu>& menu);
    void closeCurrent();
    void update();
    void onLanguageChange();

    // Built in this order: outro, main, intro, level choice, achievements, next level, credits,
    // editor, retry, pause, splash.
    std::shared_ptr<Menu> outroMenu;
    std::shared_ptr<MainMenu> mainMenu;
    std::shared_ptr<IntroMenu> introMenu;
    std::shared_ptr<Menu> chooseMenu;
    std::shared_ptr<Menu> achievementMenu;
    std::shared_ptr<Menu> nextLevelMenu;
    std::shared_ptr<Menu> creditsMenu;
    std::shared_ptr<Menu> editor;
    std::shared_ptr<Menu> retryMenu;
    std::shared_ptr<Menu> pauseMenu;
    std::shared_ptr<ZentoraMenu> zentoraMenu;

    std::shared_ptr<Menu> currentMenu;
    // The screens relocalized on a change of language (neither the editor nor the splash).
    std::vector<std::shared_ptr<Menu>> menus;
};
