#pragma once
#include "engine/gui/Menu.h"

namespace display {
class DisplayObject;
}

// A screen that fades out: whenever it is hidden, a picture of it is left above everything and
// faded to nothing over half a second while whatever replaces it shows beneath.
class AlphaHideMenu : public Menu {
  public:
    static constexpr double FADE_SECONDS = 0.5;

    using Menu::Menu;

    void hide() override;

    // Takes a 700 x 525 picture of `source` (as it shows in Main), puts it on the runtime's stage
    // above everything and fades it out, then removes it. Nothing happens off the stage.
    static void showAlphaBitmap(const display::DisplayObject& source);
};
