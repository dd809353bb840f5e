#pragma once
#include "engine/gui/GuiObject.h"
#include "platform/tween/TweenEngine.h"

#include <functional>
#include <memory>

namespace display {
class MovieClip;
}

// One tutorial hint: its art clip (drawn over the scene, words in the interface language of the
// level's start), the condition that ends it and, for some, the condition under which it shows.
class TutorialAction : public GuiObject {
  public:
    using Condition = std::function<bool()>;
    static constexpr double FADE_SECONDS = 0.3;

    // Takes pointer input away from the clip and shows its child `text` on the frame of the current
    // language.
    TutorialAction(std::shared_ptr<display::MovieClip> clip, Condition endCondition,
                   Condition visibilityCondition = {});
    ~TutorialAction() override;

    bool checkEnd() const;
    // While the hint is on screen and has a visibility condition, it shows exactly while that holds.
    void update() override;
    // Fades the clip out in 0.3 s, then takes it off its parent.
    void hide();
    void kill();
    // A fade still running stops here, so it never touches a released hint.
    void destroy() override;

    Condition checkFunc;
    Condition showFunc;

  private:
    void stopFade();

    tween::TweenEngine::Id fade_ = 0;
};
