#pragma once
#include "engine/gui/GuiObject.h"
#include "engine/level/LevelScreenObject.h"

#include <memory>
#include <vector>

class DrawCustomClip;
class TutorialAction;

// The hints of one level, one after another: the current hint is on until the player has done what
// it asks, then it fades and the next comes up. The hints lie in a container of their own that the
// level's renderer draws into the scene in its top layer, over everything but a later explosion.
// Built while the level's view exists; updated on every frame of the level, paused or not.
class Tutorial : public GuiObject, public LevelScreenObject {
  public:
    // At least one hint; the first goes up at once.
    explicit Tutorial(std::vector<std::shared_ptr<TutorialAction>> actions);
    ~Tutorial() override;

    // The current hint's visibility; then, if it has ended, it fades and the next one comes up (its
    // own end is first asked on the next frame). At most one hint ends per frame.
    void update() override;
    // Releases every hint and the render node.
    void destroy() override;

    std::vector<std::shared_ptr<TutorialAction>> actions;
    // The index of the hint now on; the number of hints once the last has ended.
    std::size_t currentAction = 0;
    // The render node that draws `sprite` (the container) into the scene.
    std::shared_ptr<DrawCustomClip> cSprite;
};
