#pragma once
#include "engine/AttachableGameObject.h"

#include <memory>
#include <string>

// Three steel spikes: any monster that touches them dies (collision rule 22), at any angle and
// wherever attached spikes are carried.
class SpikesObject : public AttachableGameObject {
  public:
    // The spikes stand 21.3 px apart.
    static constexpr double SPACING = 21.3;

    // `placedClip` (not on the display) gives the element's place and turn.
    SpikesObject(std::string id, const std::shared_ptr<display::DisplayObject>& placedClip);
};
