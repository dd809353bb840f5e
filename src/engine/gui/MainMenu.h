#pragma once
#include "engine/gui/AlphaHideMenu.h"

#include <memory>

class LanguageBlock;

// The title screen, from which every other screen is reached: new game (level choice),
// achievements, credits, the editor, the language flags and the sponsor's pages.
class MainMenu : public AlphaHideMenu {
  public:
    MainMenu();

    // Leaving a running level for the menu: the level's picture fades out over the menu first.
    void show() override;
    void destroy() override;

    std::shared_ptr<LanguageBlock> localBlock;
};
