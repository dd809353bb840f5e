#pragma once
#include "engine/DynamicGameObject.h"
#include "engine/contact/PipeContact.h"
#include "platform/physics/Vec2.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// A fixed bent tube with two openings: a liquid drop that touches one opening comes out of the
// other at once, at that opening's exit point and along its direction, at the speed it had. Its
// walls are solid; nothing travels through it. It never moves and cannot be grabbed.
class PipeObject : public DynamicGameObject, public PipeContact {
  public:
    struct Opening {
        std::shared_ptr<physics::Shape> shape;
        // In the pipe body's frame, the mirroring already applied.
        physics::Vec2 exit;
        physics::Vec2 direction;
    };

    // `placedClip` is the pipe's art (its class picks the shapes: "PipeSprite1", or the other pipe
    // for anything else) at the element's place and turn; it stays as the pipe's picture. `scaleX` -1
    // mirrors the pipe, shapes, exits and directions with it; 1 leaves it as drawn.
    PipeObject(std::string id, std::shared_ptr<display::DisplayObject> placedClip, double scaleX);

    // A drop at an opening leaves by the other one, unless it burns, is gone, or has not yet left the
    // opening it last came through.
    void onLiquidTouch(GameObject& drop, physics::Shape& opening) override;
    void onLiquidEndTouch(GameObject& drop) override;
    void updateGameObject() override;

    std::array<Opening, 2> shapeData;
    // Drops that entered an opening and have not ended that contact yet.
    std::vector<GameObject*> touches;
};
