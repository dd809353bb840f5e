#pragma once
#include "engine/gui/AlphaHideMenu.h"

// The achievements screen: the ten icons (which the achievements take from its art and dim until
// they are obtained), the description of the one under the pointer, and the way back to the main menu.
class AchievementMenu : public AlphaHideMenu {
  public:
    AchievementMenu();
};
