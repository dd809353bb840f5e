#pragma once
#include "platform/display/EventDispatcher.h"

#include <memory>
#include <string>

namespace display {
class MovieClip;
}

// One of the ten achievements: its number (the frame its icon, its description and its pop-up show),
// its icon on the achievements screen, and whether it is obtained. A kind overrides check() with
// its condition; the manager runs update() once a frame until the achievement is obtained.
class Achievement {
  public:
    // An achievement obtained within this many updates of the run's first is obtained silently: the
    // progress loaded at start-up already met it.
    static constexpr int SILENT_UPDATES = 5;

    // Shows frame `number` of the icon, dims it, and shows the description of the achievement under
    // the pointer (obtained or not) in the screen's info_text.
    Achievement(int number, std::shared_ptr<display::MovieClip> icon, std::string description);
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;
    virtual ~Achievement();

    // The condition; none in the base.
    virtual bool check() const { return false; }
    // Obtains the achievement if it is not yet and its condition holds; counts the update.
    void update();
    // Obtained: the icon loses its dimmed look, and after the first updates the pop-up shows.
    void obtain();
    void showMessage();

    // The English rule, as the achievements screen states it (the player reads the art's words).
    static std::string description(int number);

    int frame;
    std::shared_ptr<display::MovieClip> menuSprite;
    bool isObtained = false;
    int updateTime = 0;
    std::string info;

  private:
    void showInfo(bool shown);

    display::ListenerId over_ = 0, out_ = 0;
};
