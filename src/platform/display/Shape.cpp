/*
 * Draws a vector graphic through a cache, skipping empty drawings, and takes the bounds from the
 * graphic itself.
 */
#include "platform/display/Shape.h"

namespace display {

void Shape::draw(RenderContext& rc, const Matrix& world, double alpha) {
    if (!graphics_.isEmpty()) cache_.draw(rc, graphics_, world, alpha);
}

void Shape::setStageTree(Stage* stage) {
    // Off the stage the cached drawing is given up.
    if (!stage) cache_.clear();
    DisplayObject::setStageTree(stage);
}

void Shape::collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const {
    graphics_.collectBounds(toTarget, withStrokes, out);
}

} // namespace display
