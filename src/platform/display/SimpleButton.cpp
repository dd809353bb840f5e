/*
 * Shows one of several looks, chosen afresh from the stage's hover and press state whenever it is
 * drawn, measured or tested. Nothing is stored on a change, so the look cannot lag behind the
 * pointer state.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/Stage.h"

namespace display {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> up, std::shared_ptr<DisplayObject> over,
                           std::shared_ptr<DisplayObject> down, std::shared_ptr<DisplayObject> hit)
    : up_(std::move(up)), over_(std::move(over)), down_(std::move(down)), hit_(std::move(hit)) {}

SimpleButton::State SimpleButton::currentState() const {
    const Stage* s = stage();
    if (!enabled_ || !s || s->hoverTarget() != this) return State::Up;
    // Down needs the pointer over the button as well as the press: dragging off with the button
    // held shows the up look.
    return s->pressedTarget() == this ? State::Down : State::Over;
}

const std::shared_ptr<DisplayObject>& SimpleButton::shownState() const {
    switch (currentState()) {
    case State::Over:
        return over_;
    case State::Down:
        return down_;
    case State::Up:
        break;
    }
    return up_;
}

// `local` is in the button's frame and is taken into the look's own by the inverse matrix. A look
// that cannot be inverted, such as one scaled to zero, is not hit.
bool SimpleButton::hits(const DisplayObject* look, const Point& local) {
    if (!look) return false;
    auto inv = look->transformMatrix().inverted();
    return inv && look->hitsContent(Matrix(*inv).transformPoint(local));
}

// Answers with the button and not the look, which is what lets currentState() compare the stage's
// targets with this.
DisplayObject* SimpleButton::mouseTarget(const Point& local) {
    return enabled_ && mouseEnabled() && hits(hit_.get(), local) ? this : nullptr;
}

bool SimpleButton::hitsContent(const Point& local) const {
    return hits(shownState().get(), local);
}

void SimpleButton::draw(RenderContext& rc, const Matrix& world, double alpha) {
    if (const auto& look = shownState()) look->render(rc, world, alpha);
}

void SimpleButton::collectBounds(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const {
    const auto& look = shownState();
    if (look && look->visible()) look->addBoundsTo(toTarget * look->localMatrix(), withStrokes, out);
}

// The look is not a child, so its own reach is added to that of its descendants: 4 and 2 give 6.
raster::IntPoint SimpleButton::descendantsReach() const {
    const auto& look = shownState();
    if (!look) return {};
    const raster::IntPoint own = look->ownReach(), inner = look->descendantsReach();
    return {own.x + inner.x, own.y + inner.y};
}

} // namespace display
