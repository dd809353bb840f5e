/*
 * Puts a vector drawing beneath the children of a container: it is drawn first, and both count
 * towards the bounds. Dragging is left to the stage, which holds the drag state, so off the stage
 * both drag calls do nothing.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Stage.h"

namespace display {

void Sprite::draw(RenderContext& rc, const Matrix& world, double alpha) {
    if (!graphics_.isEmpty()) cache_.draw(rc, graphics_, world, alpha);
    DisplayObjectContainer::draw(rc, world, alpha);
}

void Sprite::setStageTree(Stage* stage) {
    if (!stage) cache_.clear();
    DisplayObjectContainer::setStageTree(stage);
}

void Sprite::collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const {
    graphics_.collectBounds(toTarget, withStrokes, out);
    DisplayObjectContainer::collectBounds(toTarget, withStrokes, out);
}

void Sprite::startDrag(bool lockCenter, std::optional<Rectangle> bounds) {
    if (Stage* s = stage()) s->beginDrag(*this, lockCenter, bounds);
}

void Sprite::stopDrag() {
    // Passing this ends the drag only if this sprite is the one dragged.
    if (Stage* s = stage()) s->endDrag(this);
}

} // namespace display
