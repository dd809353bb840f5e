#pragma once
#include "engine/gui/AlphaHideMenu.h"

// The title screen, from which every other screen is reached: new game (level choice),
// achievements, credits, the editor and the sponsor's pages.
class MainMenu : public AlphaHideMenu {
  public:
    MainMenu();
};
