#pragma once
#include "engine/gui/Menu.h"

// The base of the two result screens, after a won and after a lost level. A result screen takes
// itself off the display when its own curtain has played, so being hidden does nothing to it; while
// a curtain or its panel still shows, the menu manager keeps updating it even when another screen
// (or a level) has become current.
class LevelResultMenu : public Menu {
  public:
    using Menu::Menu;

    void hide() override {}
    // True while its closing curtain, its opening curtain or its result panel is visible.
    virtual bool mustBeUpdated() const = 0;
};
