#include "engine/gui/MenuManager.h"

#include "engine/gui/AchievementMenu.h"
#include "engine/gui/CreditsMenu.h"
#include "engine/gui/IntroMenu.h"
#include "engine/gui/LevelChooseMenu.h"
#include "engine/gui/LevelResultMenu.h"
#include "engine/gui/MainMenu.h"
#include "engine/gui/Menu.h"
#include "engine/gui/NextLevelMenu.h"
#include "engine/gui/OutroMenu.h"
#include "engine/gui/PauseMenu.h"
#include "engine/gui/RetryMenu.h"
#include "engine/gui/ZentoraMenu.h"
#include "engine/level/Level.h"
#include "engine/neweditor/Editor.h"
#include "game/sound/SoundManager.h"

MenuManager* MenuManager::instance = nullptr;

MenuManager::MenuManager() {
    instance = this;
    outroMenu = std::make_shared<OutroMenu>();
    // The main menu's language flags set the start language here, while `menus` is still empty.
    mainMenu = std::make_shared<MainMenu>();
    introMenu = std::make_shared<IntroMenu>();
    chooseMenu = std::make_shared<LevelChooseMenu>();
    achievementMenu = std::make_shared<AchievementMenu>();
    nextLevelMenu = std::make_shared<NextLevelMenu>();
    creditsMenu = std::make_shared<CreditsMenu>();
    // Never shown: the first showing of the editor replaces it.
    editor = std::make_shared<Editor>();
    retryMenu = std::make_shared<RetryMenu>();
    pauseMenu = std::make_shared<PauseMenu>();
    zentoraMenu = std::make_shared<ZentoraMenu>();
    menus = {outroMenu,     mainMenu,    introMenu, chooseMenu, achievementMenu,
             nextLevelMenu, creditsMenu, retryMenu, pauseMenu};
}

MenuManager::~MenuManager() {
    currentMenu.reset();
    for (const std::shared_ptr<Menu>& m : all())
        if (m && !m->isDestroyed) m->destroy();
    if (instance == this) instance = nullptr;
}

std::vector<std::shared_ptr<Menu>> MenuManager::all() const {
    return {outroMenu,   mainMenu, introMenu, chooseMenu, achievementMenu, nextLevelMenu,
            creditsMenu, editor,   retryMenu, pauseMenu,  zentoraMenu};
}

void MenuManager::show(std::shared_ptr<Menu> menu) {
    if (menu && menu == editor) {
        // What was placed in the editor before is gone: each showing starts from an empty editor.
        editor->destroy();
        editor = std::make_shared<Editor>();
        menu = editor;
    }
    if (!menu || menu->isDestroyed) return;
    if (menu == currentMenu) {
        // Nothing changes screens: closing it would take it off the display again.
        menu->show();
        return;
    }
    menu->show();
    // The screen before is hidden only now, under the new one, so its fading picture lies on top.
    closeCurrent();
    currentMenu = menu;
    SoundManager* sound = SoundManager::instance();
    if (sound && !dynamic_cast<LevelResultMenu*>(menu.get())) sound->addFx("MenuChangeSound");
}

void MenuManager::closeCurrent() {
    std::shared_ptr<Menu> current = std::move(currentMenu);
    currentMenu.reset();
    if (current) current->hide();
}

void MenuManager::update() {
    // Held: a screen may end itself (and change currentMenu) inside its own update.
    if (std::shared_ptr<Menu> current = currentMenu) current->update();
    // A result screen that is no longer current goes on with its curtain and panel.
    for (const std::shared_ptr<LevelResultMenu>& result : {nextLevelMenu, retryMenu})
        if (result && result != currentMenu && !result->isDestroyed && result->mustBeUpdated()) result->update();
}

void MenuManager::onLanguageChange() {
    for (const std::shared_ptr<Menu>& m : menus)
        if (m && !m->isDestroyed) m->updateLocalization();
    if (Level* level = Level::instance) level->updateLocalization();
}
