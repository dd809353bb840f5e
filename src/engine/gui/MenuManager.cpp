#include "engine/gui/MenuManager.h"

#include "engine/gui/IntroMenu.h"
#include "engine/gui/MainMenu.h"
#include "engine/gui/Menu.h"
#include "engine/gui/ZentoraMenu.h"
#include "game/sound/SoundManager.h"

MenuManager* MenuManager::instance = nullptr;

MenuManager::MenuManager() {
    instance = this;
    mainMenu = std::make_shared<MainMenu>();
    introMenu = std::make_shared<IntroMenu>();
    zentoraMenu = std::make_shared<ZentoraMenu>();
    menus = {outroMenu,     mainMenu,    introMenu, chooseMenu, achievementMenu,
             nextLevelMenu, creditsMenu, retryMenu, pauseMenu};
}

MenuManager::~MenuManager() {
    currentMenu.reset();
    for (const std::shared_ptr<Menu>& m :
         {outroMenu, std::shared_ptr<Menu>(mainMenu), std::shared_ptr<Menu>(introMenu), chooseMenu,
          achievementMenu, nextLevelMenu, creditsMenu, editor, retryMenu, pauseMenu,
          std::shared_ptr<Menu>(zentoraMenu)})
        if (m && !m->isDestroyed) m->destroy();
    if (instance == this) instance = nullptr;
}

void MenuManager::show(const std::shared_ptr<Menu>& menu) {
    if (!menu || menu->isDestroyed) return;
    // The editor is built anew for each showing, with the editor itself.
    menu->show();
    // Closing the screen just shown would take it off the display again.
    if (menu != currentMenu) closeCurrent();
    currentMenu = menu;
    SoundManager* sound = SoundManager::instance();
    if (sound && menu != nextLevelMenu && menu != retryMenu) sound->addFx("MenuChangeSound");
}

void MenuManager::closeCurrent() {
    std::shared_ptr<Menu> current = std::move(currentMenu);
    currentMenu.reset();
    if (current) current->hide();
}

void MenuManager::update() {
    // Held: a screen may end itself (and change currentMenu) inside its own update.
    if (std::shared_ptr<Menu> current = currentMenu) current->update();
}

void MenuManager::onLanguageChange() {
    for (const std::shared_ptr<Menu>& m : menus)
        if (m && !m->isDestroyed) m->updateLocalization();
}
