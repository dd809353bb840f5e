#pragma once
#include "engine/gui/GuiObject.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Filter.h"

#include <memory>
#include <string>

namespace display {
class Event;
}

// The button of level number n (1 to 35) on the level choice: open with the level's number and its
// best stars, or locked. A click on an open button plays level index n - 1.
class LevelChooseButton : public GuiObject {
  public:
    static constexpr const char* WIN = "win";
    static constexpr const char* USUAL = "usual";
    static constexpr const char* DISABLED = "disabled";

    // The glow of an open button under the pointer.
    static const display::GlowFilter& selectFilter();

    // `clip`: frame 1 the open look, with the star clips s1 to s3 (frame 1 empty, 2 earned) and
    // perhaps a text field level_number; frame 2 the locked look.
    LevelChooseButton(std::shared_ptr<display::MovieClip> clip, int number);
    ~LevelChooseButton() override;

    // Open or locked, number and stars, from the best stars and the count of completed levels.
    void update() override;
    void onRollOver(display::Event* = nullptr);
    void onRollOut(display::Event* = nullptr);
    void destroy() override;

    bool isOpen() const { return state != DISABLED; }

    int number;
    std::string state;

  private:
    void loadLevel(display::Event* = nullptr);
    void unlisten();

    display::ListenerId over_ = 0, out_ = 0, click_ = 0;
};
