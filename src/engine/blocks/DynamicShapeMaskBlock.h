#pragma once
#include "engine/DynamicGameObject.h"

namespace display {
class Sprite;
}
namespace xml {
class Element;
}

// One piece of terrain (a DBLOCK element): a static body made of one box per FIXTURE child, each 6 px
// wider and taller than the rectangle it cuts out of the ground picture, so the solid ground reaches
// 3 px beyond its drawn edge on every side. Its rectangles join the level reader's terrain mask; it
// draws nothing of its own.
class DynamicShapeMaskBlock : public DynamicGameObject {
  public:
    // How much larger than its drawn rectangle each box is, in px, across and down.
    static constexpr double SOLID_MARGIN = 6;

    // `element` is the DBLOCK element (validated), `terrainMask` the reader's mask container;
    // `type` is passed on by the reader and not used.
    DynamicShapeMaskBlock(std::string id, const xml::Element& element, display::Sprite& terrainMask,
                          const std::string& type);
};
