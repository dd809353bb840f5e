/*
 * Shows one display object through a clipping viewport and scrolls by moving that object upwards.
 * The bar, the wheel and the public setter all end in scrollTo(), which clamps the position,
 * shifts the content and tells the bar. setSource() and update() measure the content first, and
 * redraw() then lays out view and bar from that height, so contentHeight_ has to be current before
 * the limits mean anything.
 */
#include "platform/ui/ScrollPane.h"

#include "platform/display/MouseEvent.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Viewport.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr double WIDTH = 300, HEIGHT = 200;
constexpr double BAR = 14;

} // namespace

ScrollPane::ScrollPane(Skin skin)
    : Component(WIDTH, HEIGHT, std::move(skin)), view_(std::make_shared<Viewport>()),
      bar_(std::make_shared<ScrollBar>(Orientation::Vertical, this->skin())) {
    bar_->addEventListener(ScrollBar::SCROLL, [this](display::Event&) { scrollTo(bar_->scrollPosition()); });
    addEventListener(display::MouseEvent::MOUSE_WHEEL, [this](display::Event& e) {
        const auto* m = e.as<display::MouseEvent>();
        // Leaving before stopPropagation() lets the wheel reach the pane's ancestors when there is
        // nothing to scroll here.
        if (!m || !enabled() || maxVerticalScrollPosition() <= 0) return;
        e.stopPropagation();
        scrollTo(position_ - m->delta * WHEEL_STEP);
    });
    addChild(view_);
    addChild(bar_);
    redraw();
}

ScrollPane::~ScrollPane() {
    // The listener captures this, so it must go in case the bar is still held elsewhere after the
    // pane is destroyed.
    bar_->removeAllEventListeners();
}

void ScrollPane::setSource(std::shared_ptr<display::DisplayObject> content) {
    if (content == source_) return;
    // Content that has since been given another parent stays there.
    if (source_ && source_->parent() == view_.get()) view_->removeChild(source_.get());
    source_ = std::move(content);
    position_ = 0;
    if (source_) {
        source_->setX(0);
        source_->setY(0);
        view_->addChild(source_);
    }
    update();
}

void ScrollPane::update() {
    contentHeight_ = 0;
    if (source_) {
        // Measured from the content's origin, wherever it is scrolled to now.
        const display::Rectangle r = source_->getBounds(view_.get());
        // Subtracting y cancels the scrolling: content 500 high scrolled by 120 has its bottom at
        // 380, and 380 + 120 is 500.
        contentHeight_ = std::max(0.0, r.bottom() - source_->y());
    }
    redraw();
}

double ScrollPane::maxVerticalScrollPosition() const {
    return std::max(0.0, contentHeight_ - componentHeight());
}

double ScrollPane::viewWidth() const {
    return std::max(0.0, componentWidth() - (maxVerticalScrollPosition() > 0 ? BAR : 0));
}

void ScrollPane::setVerticalScrollPosition(double position) {
    // NaN would pass through std::clamp unchanged and end up as the content's position.
    if (std::isfinite(position)) scrollTo(position);
}

void ScrollPane::scrollTo(double position) {
    position_ = std::clamp(position, 0.0, maxVerticalScrollPosition());
    if (source_) source_->setY(-position_);
    bar_->setScrollPosition(position_);
}

void ScrollPane::enabledChanged() {
    bar_->setEnabled(enabled());
    setMouseChildren(enabled());
}

void ScrollPane::skinChanged() {
    bar_->setSkin(skin());
}

void ScrollPane::redraw() {
    const double w = componentWidth(), h = componentHeight();
    auto& g = graphics();
    g.clear();
    g.beginFill(skin().panel);
    g.drawRect(0, 0, w, h);
    g.endFill();
    view_->setViewSize(viewWidth(), h);
    const bool scrolls = maxVerticalScrollPosition() > 0;
    bar_->setVisible(scrolls);
    bar_->setX(w - BAR);
    bar_->setSize(BAR, h);
    bar_->setScrollProperties(h, 0, maxVerticalScrollPosition());
    // The limit may have shrunk: with content 500 high, a pane growing from 200 to 400 lowers it
    // from 300 to 100, so a position of 250 becomes 100.
    scrollTo(position_);
}

} // namespace ui
