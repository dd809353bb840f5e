#pragma once
#include "platform/display/EventDispatcher.h"

#include <memory>

namespace art {
class Library;
}
namespace display {
class DisplayObjectContainer;
class MovieClip;
} // namespace display

// The music and effects toggles in the stage's top-right corner. Each is a clip of four frames (1 on,
// 2 on and hovered, 3 off, 4 off and hovered); a click flips its setting on the sound manager of the
// run. Both settings start on and are not kept between runs. Made once, the first time the shell
// shows a menu after the splash, and never destroyed.
class SoundButton {
  public:
    static constexpr double SCALE = 0.55;
    static constexpr double MUSIC_X = 627, MUSIC_Y = 26;
    // The effects toggle stands this far to the right of the music toggle's right edge.
    static constexpr double GAP = 5;
    static constexpr int ON = 1, ON_HOVER = 2, OFF = 3, OFF_HOVER = 4;

    // Makes both toggles from the library's MusicButtonSprite and SoundButtonSprite and adds them to
    // `parent` (the stage), music first. A missing art symbol leaves that toggle out, with a message.
    explicit SoundButton(display::DisplayObjectContainer& parent);
    SoundButton(display::DisplayObjectContainer& parent, const art::Library& library);
    SoundButton(const SoundButton&) = delete;
    SoundButton& operator=(const SoundButton&) = delete;
    // Takes both toggles off their parent (the end of the run).
    ~SoundButton();

    // Puts both toggles back on top of their parent's children, so they stay above a level that was
    // just built. The arguments are not used.
    void reload(display::DisplayObjectContainer* parent = nullptr, bool flag = false);

    // The clicks, as the toggles run them.
    void clickMusic();
    void clickSound();

    bool musicOn() const { return musicOn_; }
    bool soundOn() const { return soundOn_; }
    const std::shared_ptr<display::MovieClip>& musicButton() const { return music_; }
    const std::shared_ptr<display::MovieClip>& soundButton() const { return sound_; }

  private:
    std::shared_ptr<display::MovieClip> make(const art::Library& library, const char* symbol);
    void listen(display::MovieClip& clip, display::ListenerId (&ids)[3], void (SoundButton::*click)(),
                const bool& on);
    void bringToTop(const std::shared_ptr<display::MovieClip>& clip);

    std::weak_ptr<display::DisplayObjectContainer> parent_;
    std::shared_ptr<display::MovieClip> music_, sound_;
    display::ListenerId musicIds_[3] = {}, soundIds_[3] = {};
    bool musicOn_ = true, soundOn_ = true;
};
