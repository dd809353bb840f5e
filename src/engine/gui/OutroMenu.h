#pragma once
#include "engine/gui/SlideMenu.h"

// The two slides after the last level. Each showing starts again from the first slide.
class OutroMenu : public SlideMenu {
  public:
    OutroMenu();

    void show() override;
};
