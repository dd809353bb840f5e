#pragma once
#include "engine/gui/Menu.h"
#include "engine/level/LevelScreenObject.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Filter.h"

#include <array>
#include <memory>

namespace display {
class Event;
class MovieClip;
class SimpleButton;
class TextField;
} // namespace display

// The head-up display of a level in play, on Main above the level's view: the level's number, the
// time bar with its three star marks, restart, the main menu, the walkthrough, the sponsor's page and
// the pause toggle (which sits on the stage itself, above every screen), with the keys P (pause) and
// R (restart), and a pause when the window loses the focus. Made by the level under construction,
// which must be Level::instance with its number and star times set.
class StatusBar : public Menu, public LevelScreenObject, public std::enable_shared_from_this<StatusBar> {
  public:
    static constexpr int BAR_FRAMES = 500;

    StatusBar();
    ~StatusBar() override;

    // The time bar for `seconds` of play: frame 1 at the start, 500 at the one-star limit, and each
    // star mark starts its loss once the time is past its limit.
    void updateScore(double seconds) override;
    // Keeps the pause button's look in step with the level's pause.
    void update() override;
    // Restart (button and R): closes the pause screen if it is current, then restarts the level.
    void retryLevel(display::Event* event = nullptr);
    void destroy() override;
    // The walkthrough's and the level's captions take the current language.
    void updateLocalization() override { Menu::updateLocalization(); }

    // The share of the time bar filled at `seconds` against the star limits [T1, T2, T3]: a third by
    // T3, two thirds by T2, all of it by T1, and 0 to 1 whatever the limits (equal or out-of-order
    // limits fill the span between them at once).
    static double fillShare(double seconds, const std::array<double, 3>& starTime);
    // The bar's frame for a share: 1 + 499 x share rounded half up, 1 to 500.
    static int barFrame(double share);
    // The pause button's look under the pointer.
    static const display::ColorMatrixFilter& overFilter();

    std::array<double, 3> starTime{};
    std::shared_ptr<display::MovieClip> pauseButton;
    std::shared_ptr<display::SimpleButton> walkButton;
    std::shared_ptr<display::MovieClip> stars;
    std::shared_ptr<display::TextField> levelField;
    bool pausedWhenDeactivated = false;
    bool isActive = true;

  private:
    // Pauses or resumes the level and shows the button's look; nothing while the level's result
    // screen closes over it.
    void changePause();
    void toMainMenu(display::Event* event);
    void onKeyUp(display::Event& event);
    void onDeactivate();
    void onActivate();
    void showPauseFrame();
    void unlisten();

    std::weak_ptr<display::EventDispatcher> stage_;
    display::ListenerId keyUp_ = 0, activate_ = 0, deactivate_ = 0;
    display::ListenerId pauseClick_ = 0, pauseOver_ = 0, pauseOut_ = 0;
};
