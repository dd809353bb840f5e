#pragma once
#include <memory>

namespace display {
class Sprite;
}

// One rectangle of a terrain block: its container in the block's art node (offset and angle in the
// block's frame) with the rectangle art inside, and the twin container in the block's mask node
// with a mask rectangle of the same art, always scaled alike.
class BlockShape {
  public:
    // The containers already stand in the art node and the mask node, each holding its rectangle.
    BlockShape(std::shared_ptr<display::Sprite> spriteContainer, std::shared_ptr<display::Sprite> maskContainer);

    // Scales the rectangle and its mask rectangle alike.
    void setScale(double scaleX, double scaleY);
    void setOffset(double x, double y);
    // The rectangle's own size at its scales, without any of its rotations.
    double width() const;
    double height() const;
    // The angle in the block's frame: the container's and the rectangle art's own rotation.
    double angle() const;

    std::shared_ptr<display::Sprite> spriteContainer;
    std::shared_ptr<display::Sprite> maskContainer;
    std::shared_ptr<display::Sprite> sprite;
    std::shared_ptr<display::Sprite> maskSprite;
    double initScaleX = 1, initScaleY = 1;
};
