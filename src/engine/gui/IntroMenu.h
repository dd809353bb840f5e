#pragma once
#include "engine/gui/SlideMenu.h"

// The story told in four slides after the splash. The intro keeps the slide it was left on.
class IntroMenu : public SlideMenu {
  public:
    IntroMenu();
};
