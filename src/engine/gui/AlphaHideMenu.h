#pragma once
#include "engine/gui/Menu.h"
#include "platform/tween/TweenEngine.h"

namespace display {
class Bitmap;
class DisplayObject;
} // namespace display

// A screen that fades out: whenever it is hidden, a picture of it is left above everything and
// faded to nothing over half a second while whatever replaces it shows beneath. Each screen has at
// most one such picture at a time.
class AlphaHideMenu : public Menu {
  public:
    static constexpr double FADE_SECONDS = 0.5;

    using Menu::Menu;
    ~AlphaHideMenu() override;

    void hide() override;
    void destroy() override;

    // Takes a 700 x 525 picture of `source` (as it shows in Main), puts it on the runtime's stage
    // above everything and fades it out, then removes it. A picture of this screen still fading goes
    // at once. Nothing happens off the stage.
    void showAlphaBitmap(const display::DisplayObject& source);

    // The picture now fading, or none.
    std::shared_ptr<display::Bitmap> alphaBitmap;

  private:
    void killAlphaBitmap();

    tween::TweenEngine::Id fade_ = 0;
};
