/*
 * Keeps a terrain rectangle and its mask twin in step by applying each scale or offset to both,
 * and reports the rectangle's size and angle from the art side.
 */
#include "engine/neweditor/objects/BlockShape.h"

#include "platform/display/Sprite.h"
#include "utils/ClipLookup.h"

#include <cmath>

namespace {

// The rectangle must be the container's first child and a Sprite; other art there throws.
std::shared_ptr<display::Sprite> rectangleIn(display::Sprite& container) {
    auto rect = std::dynamic_pointer_cast<display::Sprite>(ClipLookup::childAt(container, 0, "a terrain shape"));
    if (!rect) throw std::logic_error("a terrain shape's container holds no rectangle art");
    return rect;
}

} // namespace

// The initial scales are read here, before setScale can change them.
BlockShape::BlockShape(std::shared_ptr<display::Sprite> container, std::shared_ptr<display::Sprite> mask)
    : spriteContainer(std::move(container)), maskContainer(std::move(mask)) {
    sprite = rectangleIn(*spriteContainer);
    maskSprite = rectangleIn(*maskContainer);
    initScaleX = sprite->scaleX();
    initScaleY = sprite->scaleY();
}

void BlockShape::setScale(double scaleX, double scaleY) {
    for (display::Sprite* rect : {sprite.get(), maskSprite.get()}) {
        rect->setScaleX(scaleX);
        rect->setScaleY(scaleY);
    }
}

void BlockShape::setOffset(double x, double y) {
    for (display::Sprite* c : {spriteContainer.get(), maskContainer.get()}) {
        c->setX(x);
        c->setY(y);
    }
}

// The absolute value keeps a mirrored rectangle's size positive: 100 wide at scale -1.5 gives 150.
double BlockShape::width() const {
    return sprite->getRect(sprite.get()).width * std::abs(sprite->scaleX());
}

double BlockShape::height() const {
    return sprite->getRect(sprite.get()).height * std::abs(sprite->scaleY());
}

// A plain sum, not wrapped: 170 and 30 give 200.
double BlockShape::angle() const {
    return spriteContainer->rotation() + sprite->rotation();
}
