#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace display {
namespace {

double normaliseDegrees(double deg) {
    double r = std::fmod(deg, 360.0);
    if (r > 180)
        r -= 360;
    else if (r <= -180)
        r += 360;
    return r;
}

} // namespace

std::shared_ptr<DisplayObject> DisplayObject::shared() {
    return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
}

std::shared_ptr<const DisplayObject> DisplayObject::shared() const {
    return std::static_pointer_cast<const DisplayObject>(weak_from_this().lock());
}

void DisplayObject::setX(double v) {
    if (!std::isfinite(v)) return;
    x_ = v;
    invalidateMatrix();
}

void DisplayObject::setY(double v) {
    if (!std::isfinite(v)) return;
    y_ = v;
    invalidateMatrix();
}

void DisplayObject::setScaleX(double v) {
    if (!std::isfinite(v)) return;
    scaleX_ = v;
    invalidateMatrix();
}

void DisplayObject::setScaleY(double v) {
    if (!std::isfinite(v)) return;
    scaleY_ = v;
    invalidateMatrix();
}

void DisplayObject::setRotation(double degrees) {
    if (!std::isfinite(degrees)) return;
    rotation_ = normaliseDegrees(degrees);
    invalidateMatrix();
}

void DisplayObject::setAlpha(double v) {
    if (std::isfinite(v)) alpha_ = v;
}

const Matrix& DisplayObject::localMatrix() const {
    if (matrixDirty_) {
        const double rad = rotation_ * std::numbers::pi / 180.0;
        // Exact quarter turns keep exact matrices (no 6e-17 residue in cos 90).
        double cs = std::cos(rad), sn = std::sin(rad);
        if (rotation_ == 90 || rotation_ == -90) cs = 0;
        if (rotation_ == 180) sn = 0;
        matrix_ = Matrix(scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_);
        matrixDirty_ = false;
    }
    return matrix_;
}

Matrix DisplayObject::transformMatrix() const {
    return localMatrix();
}

void DisplayObject::setTransformMatrix(const Matrix& m) {
    if (!m.isFinite()) return;
    matrix_ = m;
    matrixDirty_ = false;
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    rotation_ = scaleX_ > 0 ? normaliseDegrees(std::atan2(m.b, m.a) * 180.0 / std::numbers::pi) : 0;
    scaleY_ = scaleX_ > 0 ? m.determinant() / scaleX_ : std::hypot(m.c, m.d);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* r = this;
    while (r->parent_)
        r = r->parent_;
    return r;
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(this);
}

EventDispatcher* DisplayObject::bubbleParent() const {
    return parent_;
}

void DisplayObject::setStageTree(Stage* stage) {
    if (stage_ && stage_ != stage && stage_ != this) stage_->objectLeft(*this);
    stage_ = stage;
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
    auto inv = concatenatedMatrix().inverted();
    if (!inv) return {};
    return Matrix(*inv).transformPoint(p);
}

void DisplayObject::collectBounds(const Matrix&, bool, BoundsBuilder&) const {}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    BoundsBuilder b;
    if (!targetSpace || targetSpace == this) {
        collectBounds(Matrix(), true, b);
    } else {
        auto inv = targetSpace->concatenatedMatrix().inverted();
        if (!inv) return {};
        collectBounds(Matrix(*inv) * concatenatedMatrix(), true, b);
    }
    return b.rect();
}

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const {
    BoundsBuilder b;
    if (!targetSpace || targetSpace == this) {
        collectBounds(Matrix(), false, b);
    } else {
        auto inv = targetSpace->concatenatedMatrix().inverted();
        if (!inv) return {};
        collectBounds(Matrix(*inv) * concatenatedMatrix(), false, b);
    }
    return b.rect();
}

double DisplayObject::width() const {
    BoundsBuilder b;
    collectBounds(localMatrix(), true, b);
    return b.rect().width;
}

double DisplayObject::height() const {
    BoundsBuilder b;
    collectBounds(localMatrix(), true, b);
    return b.rect().height;
}

void DisplayObject::setWidth(double w) {
    if (!std::isfinite(w)) return;
    const double current = width();
    if (current > 0) setScaleX(scaleX_ * w / current);
}

void DisplayObject::setHeight(double h) {
    if (!std::isfinite(h)) return;
    const double current = height();
    if (current > 0) setScaleY(scaleY_ * h / current);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    if (!shapeFlag) {
        BoundsBuilder b;
        collectBounds(concatenatedMatrix(), true, b);
        return b.any() && b.rect().contains(stageX, stageY);
    }
    auto inv = concatenatedMatrix().inverted();
    if (!inv) return false;
    return hitsContent(Matrix(*inv).transformPoint({stageX, stageY}));
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    BoundsBuilder a, b;
    collectBounds(concatenatedMatrix(), true, a);
    other.collectBounds(other.concatenatedMatrix(), true, b);
    return a.any() && b.any() && a.rect().intersects(b.rect());
}

double DisplayObject::mouseX() const {
    return stage_ ? globalToLocal({stage_->mouseX(), stage_->mouseY()}).x : 0;
}

double DisplayObject::mouseY() const {
    return stage_ ? globalToLocal({stage_->mouseX(), stage_->mouseY()}).y : 0;
}

DisplayObject* DisplayObject::mouseTarget(const Point& local) {
    return isInteractive() && mouseEnabled_ && hitsContent(local) ? this : nullptr;
}

void DisplayObject::draw(RenderContext&, const Matrix&, double) {}

void DisplayObject::composite(RenderContext& rc, cairo_pattern_t* group, const Matrix&, double alpha) {
    cairo_set_source(rc.cr, group);
    cairo_paint_with_alpha(rc.cr, alpha);
}

void DisplayObject::render(RenderContext& rc, const Matrix& parentWorld, double parentAlpha) {
    if (!visible_) return;
    const double alpha = parentAlpha * std::clamp(alpha_, 0.0, 1.0);
    if (alpha <= 0) return;
    const Matrix world = parentWorld * localMatrix();
    if (!world.isInvertible()) return;
    if (!rendersOffscreen()) {
        draw(rc, world, alpha);
        return;
    }
    // pop_group restores the matrix current at push_group and places the group by it: push under
    // the base, so the group is composited in the base's space and lands where it was drawn.
    cairo_set_matrix(rc.cr, &rc.base);
    cairo_push_group(rc.cr);
    draw(rc, world, 1.0);
    cairo_pattern_t* group = cairo_pop_group(rc.cr);
    composite(rc, group, world, alpha);
    cairo_pattern_destroy(group);
}

} // namespace display
