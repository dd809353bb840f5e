#pragma once
#include "engine/DestroyableFireDynamicObject.h"

#include <memory>
#include <string>

namespace display {
class DisplayObject;
}

// A burnable wooden box the level editor places (BOX): a dynamic box of its art's size over 1.1 in
// the wood of GameConst, whose placed art stays its picture. Lit, it burns 4300 ms counted per
// update (129 updates) and burns out: boxesDestroyed and burnedObjects rise and the box goes.
class FlamingBox : public DestroyableFireDynamicObject {
  public:
    // The art is drawn this much larger than the box it stands for.
    static constexpr double ART_MARGIN = 1.1;

    // `picture` (BoxSprite1) stands at the element's place and turn in the level's display container.
    FlamingBox(std::string id, std::shared_ptr<display::DisplayObject> picture);

    void fireObject() override;
    // Only marks the burn-out; the box's update completes it.
    void destroyAfterTimer() override;
    void updateGameObject() override;

    double width = 0;
    double height = 0;
    bool isWaitingForDestruction = false;
};
