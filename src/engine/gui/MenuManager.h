#pragma once
#include <memory>
#include <vector>

class AchievementMenu;
class CreditsMenu;
class Editor;
class IntroMenu;
class LevelChooseMenu;
class LevelResultMenu;
class MainMenu;
class Menu;
class NextLevelMenu;
class OutroMenu;
class PauseMenu;
class RetryMenu;
class ZentoraMenu;

// The one switcher of screens: builds every screen once, shows one and closes the one before,
// updates the current screen each frame (and a result screen while it still animates), and
// relocalizes the screens when the interface language changes. Showing none does nothing.
class MenuManager {
  public:
    static MenuManager* instance;

    // Needs mainGame, progress and STAGE of GameConst set (the level choice counts the completed
    // levels when it is built). Shows nothing.
    MenuManager();
    MenuManager(const MenuManager&) = delete;
    MenuManager& operator=(const MenuManager&) = delete;
    // Destroys every screen.
    ~MenuManager();

    // Shows the screen, then hides the one before, makes it current and plays the change sound (not
    // for the result screens, and not before the sound manager exists). The editor is built anew for
    // each showing. Showing the screen that is already current only brings it to the top again.
    void show(std::shared_ptr<Menu> menu);
    void closeCurrent();
    void update();
    // The nine screens of `menus` and the running level's own captions take the current language.
    void onLanguageChange();

    // Built in this order: outro, main, intro, level choice, achievements, next level, credits,
    // editor, retry, pause, splash.
    std::shared_ptr<OutroMenu> outroMenu;
    std::shared_ptr<MainMenu> mainMenu;
    std::shared_ptr<IntroMenu> introMenu;
    std::shared_ptr<LevelChooseMenu> chooseMenu;
    std::shared_ptr<AchievementMenu> achievementMenu;
    std::shared_ptr<LevelResultMenu> nextLevelMenu;
    std::shared_ptr<CreditsMenu> creditsMenu;
    std::shared_ptr<Editor> editor;
    std::shared_ptr<LevelResultMenu> retryMenu;
    std::shared_ptr<PauseMenu> pauseMenu;
    std::shared_ptr<ZentoraMenu> zentoraMenu;

    std::shared_ptr<Menu> currentMenu;
    // The screens relocalized on a change of language, in this order: outro, main, intro, level
    // choice, achievements, next level, credits, retry, pause (neither the editor nor the splash).
    std::vector<std::shared_ptr<Menu>> menus;

  private:
    std::vector<std::shared_ptr<Menu>> all() const;
};
