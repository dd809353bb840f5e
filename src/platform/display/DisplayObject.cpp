/*
 * Places, measures, hit-tests and draws one node of the display tree. Position, scale and rotation
 * feed a matrix rebuilt on demand; chained through the parents it leads to stage space, and its
 * inverse brings points back. render() passes matrix and alpha down and takes one of three ways:
 * straight to draw(), through a Cairo group when the object is composited as a whole, or through
 * an offscreen pixel buffer when it has filters. An object and its mask point at each other; the
 * mask is drawn only to cut that object and also limits what getBounds and hitTestPoint report.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Offscreen.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <type_traits>
#include <variant>

namespace display {
namespace {

double normaliseDegrees(double deg) {
    // The result lies in (-180, 180]: 270 becomes -90 and -180 becomes 180. fmod keeps the sign of
    // its input, hence the two corrections.
    double r = std::fmod(deg, 360.0);
    if (r > 180)
        r -= 360;
    else if (r <= -180)
        r += 360;
    return r;
}

cairo_operator_t operatorFor(BlendMode mode) {
    switch (mode) {
    case BlendMode::Normal:
        return CAIRO_OPERATOR_OVER;
    case BlendMode::Add:
        return CAIRO_OPERATOR_ADD;
    case BlendMode::Multiply:
        return CAIRO_OPERATOR_MULTIPLY;
    case BlendMode::Screen:
        return CAIRO_OPERATOR_SCREEN;
    case BlendMode::Erase:
        // Takes away what is already drawn wherever the object is opaque; its colours don't
        // matter.
        return CAIRO_OPERATOR_DEST_OUT;
    case BlendMode::Alpha:
        // Keeps what is already drawn only where the object is opaque. Cairo applies this beyond
        // the source too, up to the clip, so the callers clip first.
        return CAIRO_OPERATOR_DEST_IN;
    }
    return CAIRO_OPERATOR_OVER;
}

Matrix fromCairo(const cairo_matrix_t& m) {
    return Matrix(m.xx, m.yx, m.xy, m.yy, m.x0, m.y0);
}

// Filters are sized in stage pixels: a caller that draws the stage scaled (a larger window) scales
// them too, so the picture only changes in resolution.
Filter zoomed(const Filter& f, double zx, double zy) {
    Filter out = f;
    std::visit(
        [&](auto& filter) {
            // Works on the copy. Every filter type other than ColorMatrixFilter must have blurX
            // and blurY for this to compile.
            if constexpr (!std::is_same_v<std::decay_t<decltype(filter)>, ColorMatrixFilter>) {
                filter.blurX *= zx;
                filter.blurY *= zy;
            }
        },
        out);
    return out;
}

raster::IntPoint zoomedReach(raster::IntPoint r, double zx, double zy) {
    // Rounded up so that no partly covered pixel is cut off: a reach of 3 at zoom 1.5 becomes 5.
    return {static_cast<int>(std::ceil(r.x * zx)), static_cast<int>(std::ceil(r.y * zy))};
}

bool finiteTransform(const ColorTransform& c) {
    for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                     c.greenOffset, c.blueOffset, c.alphaOffset})
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // masked_ is a plain pointer back to this object and would dangle in a mask that outlives it.
    if (mask_) mask_->masked_ = nullptr;
    if (masked_) masked_->mask_.reset(); // not reached while the masked object holds this one
}

void DisplayObject::setColorTransform(const ColorTransform& ct) {
    // One NaN or infinite component rejects the whole transform, and the old one stays.
    if (finiteTransform(ct)) colorTransform_ = ct;
}

void DisplayObject::setFilters(std::vector<Filter> filters) {
    filters_ = std::move(filters);
    // The pixel buffer serves only the filters, so its memory goes with the last of them.
    if (filters_.empty()) offscreen_.reset();
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask.get() == this) throw std::invalid_argument("an object cannot be its own mask");
    if (mask == mask_) return;
    if (mask_) mask_->masked_ = nullptr;
    // A mask serves one object at a time, so it is taken from its former one. The parameter still
    // owns the mask here, which keeps it alive through the reset.
    if (mask && mask->masked_) mask->masked_->mask_.reset();
    mask_ = std::move(mask);
    if (mask_) mask_->masked_ = this;
}

raster::IntPoint DisplayObject::ownReach() const {
    // Reaches add up because each filter spreads the result of the one before: 4 and then 6 pixels
    // reach 10.
    raster::IntPoint r;
    for (const auto& f : filters_) {
        const raster::IntPoint p = filterReach(f);
        r.x += p.x;
        r.y += p.y;
    }
    return r;
}

std::optional<Matrix> DisplayObject::maskPlacement() const {
    // Leads from the mask's coordinates to this object's by way of the root, so the mask may sit
    // anywhere in the tree. Needs mask_ to be set; there is no result when this object is
    // flattened, for example by a scale of 0.
    auto inv = concatenatedMatrix().inverted();
    if (!inv) return std::nullopt;
    return Matrix(*inv) * mask_->concatenatedMatrix();
}

bool DisplayObject::maskAllows(const Point& local) const {
    if (!mask_) return true;
    auto placement = maskPlacement();
    if (!placement) return false;
    // The placement is turned round to bring the point into the mask's space. A flattened mask
    // lets no point through.
    auto inv = placement->inverted();
    return inv && mask_->hitsContent(Matrix(*inv).transformPoint(local));
}

std::shared_ptr<DisplayObject> DisplayObject::shared() {
    // Null when no shared_ptr owns the object.
    return std::static_pointer_cast<DisplayObject>(weak_from_this().lock());
}

std::shared_ptr<const DisplayObject> DisplayObject::shared() const {
    return std::static_pointer_cast<const DisplayObject>(weak_from_this().lock());
}

void DisplayObject::setX(double v) {
    // As in the other setters, NaN and infinity are ignored and the old value stays, since one
    // such number would spoil the matrix of the whole subtree.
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
        // Scales first, then turns, then moves: scaleX 2 at 90 degrees sends the x axis to (0, 2).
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
    // The matrix is kept as given, so a skew, which scale and rotation can't express, lasts until
    // a setter causes a rebuild from the five values.
    matrix_ = m;
    matrixDirty_ = false;
    x_ = m.tx;
    y_ = m.ty;
    scaleX_ = std::hypot(m.a, m.b);
    rotation_ = scaleX_ > 0 ? normaliseDegrees(std::atan2(m.b, m.a) * 180.0 / std::numbers::pi) : 0;
    // Dividing the determinant keeps the sign: a vertical mirror has determinant -1 and gives
    // scaleY -1. A mirrored x axis comes out as a turn by 180 degrees with scaleY -1, which is the
    // same matrix.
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
    // The old stage is told before stage_ changes. The stage itself is left out, as it can't leave
    // itself.
    if (stage_ && stage_ != stage && stage_ != this) stage_->objectLeft(*this);
    stage_ = stage;
}

Point DisplayObject::localToGlobal(const Point& p) const {
    return concatenatedMatrix().transformPoint(p);
}

Point DisplayObject::localToAncestor(const Point& p, const DisplayObject& ancestor) const {
    Matrix m = localMatrix();
    // Stops short of the ancestor's own matrix, so the result is in its coordinates. If it isn't
    // among the parents, the walk goes on to the root and gives the same as localToGlobal.
    for (const DisplayObject* o = parent_; o && o != &ancestor; o = o->parent_)
        m = o->localMatrix() * m;
    return m.transformPoint(p);
}

Point DisplayObject::globalToLocal(const Point& p) const {
    auto inv = concatenatedMatrix().inverted();
    if (!inv) return {};
    return Matrix(*inv).transformPoint(p);
}

void DisplayObject::collectBounds(const Matrix&, bool, BoundsBuilder&) const {}

void DisplayObject::addBoundsTo(const Matrix& toTarget, bool withStrokes, BoundsBuilder& out) const {
    if (!mask_) {
        collectBounds(toTarget, withStrokes, out);
        return;
    }
    BoundsBuilder own, cut;
    collectBounds(toTarget, withStrokes, own);
    auto placement = maskPlacement();
    if (!own.any() || !placement) return;
    // Object and mask are measured in the same target space, and the overlap of their boxes is
    // what gets added: 0 to 100 cut by 60 to 200 leaves 60 to 100.
    mask_->collectBounds(toTarget * *placement, withStrokes, cut);
    if (!cut.any()) return; // masked by nothing: nothing shows
    const Rectangle a = own.rect(), b = cut.rect();
    const double l = std::max(a.left(), b.left()), t = std::max(a.top(), b.top());
    const double r = std::min(a.right(), b.right()), d = std::min(a.bottom(), b.bottom());
    if (r < l || d < t) return;
    // Two opposite corners are enough to describe an axis-aligned box.
    out.add(l, t);
    out.add(r, d);
}

void DisplayObject::collectDrawnBounds(const Matrix& toTarget, BoundsBuilder& out) const {
    BoundsBuilder b;
    // Calls collectBounds directly, so a mask doesn't shrink this box; the filters' reach is added
    // around it.
    collectBounds(toTarget, true, b);
    const raster::IntPoint reach = descendantsReach();
    b.inflate(reach.x, reach.y);
    out.add(b);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    BoundsBuilder b;
    if (!targetSpace || targetSpace == this) {
        addBoundsTo(Matrix(), true, b);
    } else {
        // Goes up to the root and down into the target's space, so the two objects need not be
        // related. A flattened target has no way down and yields an empty rectangle.
        auto inv = targetSpace->concatenatedMatrix().inverted();
        if (!inv) return {};
        addBoundsTo(Matrix(*inv) * concatenatedMatrix(), true, b);
    }
    return b.rect();
}

Rectangle DisplayObject::getRect(const DisplayObject* targetSpace) const {
    BoundsBuilder b;
    if (!targetSpace || targetSpace == this) {
        addBoundsTo(Matrix(), false, b);
    } else {
        auto inv = targetSpace->concatenatedMatrix().inverted();
        if (!inv) return {};
        addBoundsTo(Matrix(*inv) * concatenatedMatrix(), false, b);
    }
    return b.rect();
}

double DisplayObject::width() const {
    BoundsBuilder b;
    // Measured in the parent's space, so scale and rotation count.
    addBoundsTo(localMatrix(), true, b);
    return b.rect().width;
}

double DisplayObject::height() const {
    BoundsBuilder b;
    addBoundsTo(localMatrix(), true, b);
    return b.rect().height;
}

void DisplayObject::setWidth(double w) {
    if (!std::isfinite(w)) return;
    const double current = width();
    // Scales in proportion: an unturned object 50 wide at scale 1 gets scale 2 for a width of 100.
    // A current width of 0 gives no ratio, so nothing changes.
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
        addBoundsTo(concatenatedMatrix(), true, b);
        return b.any() && b.rect().contains(stageX, stageY);
    }
    auto inv = concatenatedMatrix().inverted();
    if (!inv) return false;
    const Point local = Matrix(*inv).transformPoint({stageX, stageY});
    // The exact test asks the content and then the mask, both with the point in local coordinates;
    // the box test above includes the mask through addBoundsTo.
    return hitsContent(local) && maskAllows(local);
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    BoundsBuilder a, b;
    addBoundsTo(concatenatedMatrix(), true, a);
    other.addBoundsTo(other.concatenatedMatrix(), true, b);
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

void DisplayObject::render(RenderContext& rc, const Matrix& parentWorld, double parentAlpha) {
    // An object serving as a mask is skipped here; maskPattern draws it by calling draw()
    // directly.
    if (!visible_ || masked_) return;
    const double alpha = parentAlpha * std::clamp(alpha_, 0.0, 1.0);
    if (alpha <= 0) return;
    const Matrix world = parentWorld * localMatrix();
    // Cairo puts a context into a lasting error state when given a matrix without an inverse,
    // which would stop all later drawing.
    if (!world.isInvertible()) return;
    // This subtree's colours go through its transform, then through those above.
    const ColorTransform* outer = rc.colorTransform;
    ColorTransform concatenated;
    if (!colorTransform_.isIdentity()) {
        concatenated = outer ? outer->concat(colorTransform_) : colorTransform_;
        rc.colorTransform = &concatenated;
    }
    // rc points at a local variable of this call, so the outer transform must be back before the
    // return, also when drawing throws. Declared after concatenated, it is destroyed before it.
    struct Restore {
        RenderContext& rc;
        const ColorTransform* outer;
        ~Restore() { rc.colorTransform = outer; }
    } restore{rc, outer};
    if (!filters_.empty())
        renderFiltered(rc, world, alpha);
    else if (drawsAsGroup())
        renderGrouped(rc, world, alpha);
    else
        draw(rc, world, alpha);
}

void DisplayObject::renderAsRoot(RenderContext& rc, const Matrix& world) {
    // Draws the contents under the caller's matrix alone: the object's own position, alpha,
    // visibility, mask, blend mode and filters play no part.
    if (world.isFinite() && world.isInvertible()) draw(rc, world, 1.0);
}

cairo_pattern_t* DisplayObject::maskPattern(RenderContext& rc, const Matrix& world) {
    auto placement = maskPlacement();
    cairo_set_matrix(rc.cr, &rc.base);
    cairo_push_group(rc.cr);
    // Without a placement the group stays empty, which hides everything it masks. The caller owns
    // the returned pattern and must destroy it.
    if (placement) {
        // Only the mask's alpha counts, so its colours are drawn as they are.
        const ColorTransform* ct = rc.colorTransform;
        rc.colorTransform = nullptr;
        const Matrix at = world * *placement;
        if (at.isInvertible()) mask_->draw(rc, at, 1.0);
        rc.colorTransform = ct;
    }
    cairo_set_matrix(rc.cr, &rc.base);
    return cairo_pop_group(rc.cr);
}

void DisplayObject::drawMasked(RenderContext& rc, const Matrix& world) {
    if (!mask_) {
        draw(rc, world, 1.0);
        return;
    }
    // Popped groups are placed by the matrix current at the push: push and paint under the base.
    cairo_set_matrix(rc.cr, &rc.base);
    cairo_push_group(rc.cr);
    // Drawn at full opacity because the callers fade the finished picture once; fading each part
    // would let overlapping parts show through one another.
    draw(rc, world, 1.0);
    cairo_set_matrix(rc.cr, &rc.base);
    cairo_pattern_t* content = cairo_pop_group(rc.cr);
    cairo_pattern_t* cut = maskPattern(rc, world);
    cairo_set_source(rc.cr, content);
    cairo_mask(rc.cr, cut);
    cairo_pattern_destroy(cut);
    cairo_pattern_destroy(content);
}

void DisplayObject::renderGrouped(RenderContext& rc, const Matrix& world, double alpha) {
    cairo_t* cr = rc.cr;
    // A group is as large as the clip: clip it to what the object can draw first.
    BoundsBuilder drawn;
    // Bounds in device pixels, already cut by the mask.
    addBoundsTo(fromCairo(rc.base) * world, true, drawn);
    if (!drawn.any()) return;
    const raster::IntPoint reach = zoomedReach(descendantsReach(), std::hypot(rc.base.xx, rc.base.yx),
                                               std::hypot(rc.base.xy, rc.base.yy));
    drawn.inflate(reach.x + 2, reach.y + 2);
    const Rectangle box = drawn.rect();
    cairo_save(cr);
    // The box is in device pixels, so the clip is set under the identity matrix. The cairo_restore
    // below undoes clip, matrix and operator together.
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, std::floor(box.left()), std::floor(box.top()),
                    std::ceil(box.right()) - std::floor(box.left()),
                    std::ceil(box.bottom()) - std::floor(box.top()));
    cairo_clip(cr);
    cairo_set_matrix(cr, &rc.base);
    cairo_push_group(cr);
    drawMasked(rc, world);
    cairo_set_matrix(cr, &rc.base);
    cairo_pattern_t* group = cairo_pop_group(cr);
    cairo_set_operator(cr, operatorFor(blendMode_));
    cairo_set_source(cr, group);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_pattern_destroy(group);
}

void DisplayObject::renderFiltered(RenderContext& rc, const Matrix& world, double alpha) {
    cairo_t* cr = rc.cr;
    // The device pixels the drawing and its filters can reach, within what the target shows (the
    // filters read that far beyond it).
    const Matrix device = fromCairo(rc.base) * world;
    BoundsBuilder drawn;
    addBoundsTo(device, true, drawn);
    if (!drawn.any()) return;
    const double zx = std::hypot(rc.base.xx, rc.base.yx), zy = std::hypot(rc.base.xy, rc.base.yy);
    raster::IntPoint own;
    for (const Filter& f : filters_) {
        // Measured on the zoomed filters, the same ones that are applied below, so buffer and
        // effect agree.
        const raster::IntPoint r = filterReach(zoomed(f, zx, zy));
        own.x += r.x;
        own.y += r.y;
    }
    raster::IntPoint reach = zoomedReach(descendantsReach(), zx, zy);
    reach.x += own.x + 1;
    reach.y += own.y + 1;
    drawn.inflate(reach.x, reach.y);
    double cx1 = 0, cy1 = 0, cx2 = 0, cy2 = 0;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
    cairo_restore(cr);
    const Rectangle b = drawn.rect();
    // The buffer covers the drawn box within the clip, widened by the filters' reach: with the
    // clip starting at 0 and a reach of 8 it may start at -8, so a blur at the edge still sees
    // what lies beyond.
    const double left = std::floor(std::max(b.left(), cx1 - own.x)),
                 top = std::floor(std::max(b.top(), cy1 - own.y));
    const double right = std::ceil(std::min(b.right(), cx2 + own.x));
    const double bottom = std::ceil(std::min(b.bottom(), cy2 + own.y));
    // Written as negations so that NaN also ends here.
    if (!(right > left) || !(bottom > top)) return;
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>();
    cairo_t* oc = offscreen_->begin(static_cast<int>(right - left), static_cast<int>(bottom - top));
    if (!oc) { // too large for pixels: drawn without the filters
        renderGrouped(rc, world, alpha);
        return;
    }
    cairo_set_antialias(oc, cairo_get_antialias(cr));
    cairo_set_tolerance(oc, cairo_get_tolerance(cr));
    // A copy, so the caller's context keeps its target and base. The added shift puts device pixel
    // (left, top) at the buffer's (0, 0).
    RenderContext inner = rc;
    inner.cr = oc;
    cairo_matrix_t shift;
    cairo_matrix_init_translate(&shift, -left, -top);
    cairo_matrix_multiply(&inner.base, &rc.base, &shift);
    // The mask cuts before the filters run, so a blur also softens the cut edge.
    drawMasked(inner, world);

    raster::Bitmap& pixels = offscreen_->pixels();
    const raster::IntRect area{0, 0, offscreen_->width(), offscreen_->height()};
    // Each filter sized to the caller's zoom.
    for (const Filter& f : filters_)
        std::visit([&](const auto& filter) { filter.apply(pixels, area); }, zoomed(f, zx, zy));
    // Must follow the filters and come before the surface is used as a source below.
    offscreen_->commit();

    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, operatorFor(blendMode_));
    // The buffer is already in device pixels, so it is placed under the identity matrix without
    // being scaled again. Blend mode and alpha act once, on the filtered picture.
    cairo_set_source_surface(cr, offscreen_->surface(), left, top);
    cairo_new_path(cr);
    cairo_rectangle(cr, left, top, right - left, bottom - top);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

} // namespace display
