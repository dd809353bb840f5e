#pragma once
#include "engine/gui/AlphaHideMenu.h"

// Who made the game, a mail link to write to us, more games and the way back to the main menu.
class CreditsMenu : public AlphaHideMenu {
  public:
    CreditsMenu();
};
