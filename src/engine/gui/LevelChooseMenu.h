#pragma once
#include "engine/gui/AlphaHideMenu.h"

#include <memory>
#include <vector>

class LevelChooseButton;

namespace display {
class TextField;
}

// The level choice: 35 level buttons, open or locked, with their best stars; the total of stars
// out of 105; back to the main menu and the sponsor's clip.
class LevelChooseMenu : public AlphaHideMenu {
  public:
    // Counts the completed levels first, so every button's first look is true.
    LevelChooseMenu();

    // Writes the star total.
    void show() override;
    // Refreshes every button.
    void update() override;
    void destroy() override;

    std::vector<std::shared_ptr<LevelChooseButton>> chooseButtons;
    std::shared_ptr<display::TextField> starField;
};
