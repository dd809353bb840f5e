#include "platform/display/Shape.h"

namespace display {

void Shape::draw(RenderContext& rc, const Matrix& world, double alpha) {
    if (graphics_.isEmpty()) return;
    rc.applyMatrix(world);
    graphics_.draw(rc.cr, alpha);
}

void Shape::collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const {
    graphics_.collectBounds(toTarget, withStrokes, out);
}

} // namespace display
