/*
 * Records vector drawing calls as a list of fills and lines, then replays that list through Cairo,
 * measures it or hit-tests it. Drawing calls move a pen and append to up to two open paths, one
 * for the fill and one for the line; a style change or endFill turns them into finished items.
 * Lines drawn during a fill wait in pendingLines_ and are stored after it, so they paint above it.
 * Painting, bounds and hit tests read through view(), which also shows paths that are still open.
 */
#include "platform/display/Graphics.h"

#include "platform/display/CurvePaths.h"

#include "platform/display/SourceColor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace display {

namespace {

// Half the length of a linear gradient and the radius of a radial one, in the gradient's own frame
// before its matrix places it.
constexpr double GRADIENT_HALF = 819.2;

bool finite(double a) {
    return std::isfinite(a);
}
template <class... T> bool finite(double a, T... rest) {
    return std::isfinite(a) && finite(rest...);
}

// Roots in (0, 1) of a t^2 + b t + c, added to `out` as far as there is room.
int unitRoots(double a, double b, double c, double out[2]) {
    int n = 0;
    auto keep = [&](double t) {
        if (t > 0 && t < 1) out[n++] = t;
    };
    // Without a t^2 term the equation is linear. The arch 0, 1, 1, 0 gives a = 0, b = -2, c = 1,
    // hence t = 0.5, where cubicAt returns 0.75.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) keep(-c / b);
        return n;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0) return 0;
    const double s = std::sqrt(disc);
    keep((-b + s) / (2 * a));
    keep((-b - s) / (2 * a));
    return n;
}

double cubicAt(double p0, double p1, double p2, double p3, double t) {
    const double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

// The scratch context in which hit tests build paths.
cairo_t* scratchContext() {
    struct Scratch {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
        cairo_t* cr = cairo_create(surface);
        ~Scratch() {
            cairo_destroy(cr);
            cairo_surface_destroy(surface);
        }
    };
    // The Graphics objects of a thread share this context, so a hit test has to reset matrix and
    // path itself. Cairo's fill and stroke tests look at geometry alone, which is why a 1x1
    // surface is enough.
    thread_local Scratch scratch;
    return scratch.cr;
}

} // namespace

// Held by shared_ptr: copies of a fill, in view_ or through copyFrom, share one gradient and with
// it the cached pattern.
struct Graphics::Gradient {
    GradientType type = GradientType::Linear;
    struct Stop {
        double offset;
        std::uint32_t color;
        double alpha;
    };
    std::vector<Stop> stops;
    Matrix matrix;
    double focal = 0;
    // Built for one alpha and colour transform at a time: a fade or a tint rebuilds it, a still
    // picture never does.
    mutable cairo_pattern_t* pattern = nullptr;
    mutable double patternAlpha = -1;
    mutable raster::ColorTransform patternTransform;

    ~Gradient() {
        if (pattern) cairo_pattern_destroy(pattern);
    }

    // nullptr when the placement is degenerate: the gradient then paints its last colour.
    cairo_pattern_t* patternFor(double alpha, const raster::ColorTransform* ct) const {
        const raster::ColorTransform transform = ct ? *ct : raster::ColorTransform{};
        if (pattern && patternAlpha == alpha && patternTransform == transform) return pattern;
        // Cairo's pattern matrix leads from user space to the pattern, the reverse of how matrix
        // places the gradient, so the inverse is needed.
        auto inv = matrix.inverted();
        if (!inv) return nullptr;
        if (pattern) cairo_pattern_destroy(pattern);
        // The radial gradient grows from a point of radius 0 on the x axis to the full circle:
        // focal 0.5 puts that point at 409.6, focal 0 at the centre.
        pattern = type == GradientType::Linear
                      ? cairo_pattern_create_linear(-GRADIENT_HALF, 0, GRADIENT_HALF, 0)
                      : cairo_pattern_create_radial(focal * GRADIENT_HALF, 0, 0, 0, 0, GRADIENT_HALF);
        for (const auto& s : stops) {
            const SourceColor c = SourceColor::of(s.color, s.alpha, ct);
            cairo_pattern_add_color_stop_rgba(pattern, s.offset, c.r, c.g, c.b, c.a * alpha);
        }
        const cairo_matrix_t m{inv->a, inv->b, inv->c, inv->d, inv->tx, inv->ty};
        cairo_pattern_set_matrix(pattern, &m);
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        patternAlpha = alpha;
        patternTransform = transform;
        return pattern;
    }
};

Graphics::Graphics() = default;
Graphics::~Graphics() = default;

bool Graphics::Path::hasSegments() const {
    return std::any_of(ops.begin(), ops.end(), [](const PathOp& o) { return o.kind != PathOp::Kind::Move; });
}

void Graphics::clear() {
    items_.clear();
    fillOpen_ = false;
    fill_ = Fill();
    fillPath_.ops.clear();
    pendingLines_.clear();
    lineOn_ = false;
    line_ = Line();
    linePath_.ops.clear();
    pen_ = subpathStart_ = Point();
    touch();
}

// The open paths, styles and pen come along, so drawing can go on in the copy where the source
// stands. view_ stays out because it can be rebuilt from these fields.
void Graphics::copyFrom(const Graphics& o) {
    if (&o == this) return;
    items_ = o.items_;
    fillOpen_ = o.fillOpen_;
    fill_ = o.fill_;
    fillPath_ = o.fillPath_;
    pendingLines_ = o.pendingLines_;
    lineOn_ = o.lineOn_;
    line_ = o.line_;
    linePath_ = o.linePath_;
    pen_ = o.pen_;
    subpathStart_ = o.subpathStart_;
    touch();
}

// Turns the open line path into an item with the style it was drawn in, so it has to run before
// line_ changes. During a fill the item waits in pendingLines_, as the fill itself is stored only
// at endFill.
void Graphics::flushStroke() {
    if (linePath_.hasSegments()) {
        Item item{false, {}, line_, std::move(linePath_.ops)};
        (fillOpen_ ? pendingLines_ : items_).push_back(std::move(item));
    }
    linePath_.ops.clear();
}

void Graphics::lineStyle() {
    flushStroke();
    lineOn_ = false;
    touch();
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha, CapsStyle caps,
                         JointStyle joints, double miterLimit) {
    flushStroke();
    if (!finite(thickness)) {
        lineOn_ = false; // no thickness: no line, as lineStyle()
        touch();
        return;
    }
    lineOn_ = true;
    // Thickness 0 is kept and drawn as a hairline; 300 becomes 255. An alpha or miter limit that
    // is not finite falls back to 1 or 3, and the top byte of the colour is dropped.
    line_ = Line{std::clamp(thickness, 0.0, 255.0),
                 color & 0xFFFFFF,
                 finite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0,
                 caps,
                 joints,
                 finite(miterLimit) ? std::clamp(miterLimit, 1.0, 255.0) : 3.0};
    touch();
}

void Graphics::beginFill(std::uint32_t color, double alpha) {
    // Finishes a fill that is still open. With none open, a line already under way is not flushed
    // and later lands above the new fill, along with the lines drawn during it.
    endFill();
    fillOpen_ = true;
    fill_ = Fill{color & 0xFFFFFF, finite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0, nullptr};
    subpathStart_ = pen_;
    touch();
}

void Graphics::beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<double>& ratios,
                                 const Matrix& matrix, double focalPointRatio) {
    // Checked before anything changes, so this throw leaves the drawing as it was.
    if (colors.empty() || colors.size() != alphas.size() || colors.size() != ratios.size())
        throw std::invalid_argument(
            "beginGradientFill: colours, alphas and ratios must be non-empty lists of "
            "equal length");
    auto g = std::make_shared<Gradient>();
    g->type = type;
    // The all-zero matrix cannot be inverted, so patternFor returns nullptr and setSource paints
    // the flat colour of the last stop.
    g->matrix = matrix.isFinite() ? matrix : Matrix(0, 0, 0, 0, 0, 0);
    g->focal = finite(focalPointRatio) ? std::clamp(focalPointRatio, -1.0, 1.0) : 0;
    double last = 0;
    for (size_t i = 0; i < colors.size(); ++i) {
        // Stops must not go backwards; a ratio below the previous one is held at it.
        const double r = finite(ratios[i]) ? std::clamp(ratios[i], 0.0, 255.0) / 255.0 : last;
        // Ratios 0, 200, 100 become offsets 0, 0.784, 0.784.
        last = std::max(last, r);
        g->stops.push_back(
            {last, colors[i] & 0xFFFFFF, finite(alphas[i]) ? std::clamp(alphas[i], 0.0, 1.0) : 1.0});
    }
    endFill();
    fillOpen_ = true;
    fill_ = Fill{g->stops.back().color, g->stops.back().alpha, std::move(g)};
    subpathStart_ = pen_;
    touch();
}

// Returns to the start of the last subpath with a real segment, so an active line style draws that
// closing edge too. Earlier subpaths get no such edge; Cairo closes them for filling only.
void Graphics::closeFillSubpath() {
    if (fillPath_.hasSegments() && !(pen_ == subpathStart_))
        segment({PathOp::Kind::Line, subpathStart_.x, subpathStart_.y, 0, 0, 0, 0});
}

void Graphics::endFill() {
    if (!fillOpen_) return;
    closeFillSubpath();
    // fillOpen_ must still be true here: the last line then goes to pendingLines_, and the loop
    // below puts it above the fill. Otherwise it would go straight to items_, beneath the fill.
    flushStroke();
    if (fillPath_.hasSegments()) items_.push_back(Item{true, fill_, {}, std::move(fillPath_.ops)});
    fillPath_.ops.clear();
    for (auto& l : pendingLines_)
        items_.push_back(std::move(l));
    pendingLines_.clear();
    fillOpen_ = false;
    touch();
}

void Graphics::moveTo(double x, double y) {
    if (!finite(x, y)) return;
    pen_ = subpathStart_ = {x, y};
    if (fillOpen_) fillPath_.ops.push_back({PathOp::Kind::Move, x, y, 0, 0, 0, 0});
    if (lineOn_) linePath_.ops.push_back({PathOp::Kind::Move, x, y, 0, 0, 0, 0});
    touch();
}

// Adds one edge to whichever paths are open. An empty path first gets a Move to the pen, so each
// stored path begins with a Move, and a line style set halfway carries on from the current point.
// Coordinates are not checked here; the callers do that.
void Graphics::segment(const PathOp& op) {
    const PathOp start{PathOp::Kind::Move, pen_.x, pen_.y, 0, 0, 0, 0};
    if (fillOpen_) {
        if (fillPath_.ops.empty()) fillPath_.ops.push_back(start);
        fillPath_.ops.push_back(op);
    }
    if (lineOn_) {
        if (linePath_.ops.empty()) linePath_.ops.push_back(start);
        linePath_.ops.push_back(op);
    }
    pen_ = {op.x, op.y};
    touch();
}

void Graphics::lineTo(double x, double y) {
    if (!finite(x, y)) return;
    segment({PathOp::Kind::Line, x, y, 0, 0, 0, 0});
}

void Graphics::curveTo(double cx, double cy, double x, double y) {
    if (!finite(cx, cy, x, y)) return;
    // The quadratic as a cubic: control points two thirds of the way to (cx, cy).
    const double c1x = pen_.x + 2.0 / 3.0 * (cx - pen_.x), c1y = pen_.y + 2.0 / 3.0 * (cy - pen_.y);
    const double c2x = x + 2.0 / 3.0 * (cx - x), c2y = y + 2.0 / 3.0 * (cy - y);
    segment({PathOp::Kind::Curve, x, y, c1x, c1y, c2x, c2y});
}

void Graphics::cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    if (!finite(c1x, c1y, c2x, c2y, x, y)) return;
    segment({PathOp::Kind::Curve, x, y, c1x, c1y, c2x, c2y});
}

void Graphics::drawRect(double x, double y, double w, double h) {
    if (!finite(x, y, w, h)) return;
    moveTo(x, y);
    lineTo(x + w, y);
    lineTo(x + w, y + h);
    lineTo(x, y + h);
    lineTo(x, y);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    if (eh < 0) eh = ew;
    if (!finite(x, y, w, h, ew, eh)) return;
    // ew and eh are the full size of the corner ellipse, halved here and capped at half a side: 30
    // by 30 on a 100 by 20 rectangle gives rx 15 and ry 10. The signs of w and h carry over, so
    // corners also turn inward when a size is negative.
    const double rx = std::min(std::abs(ew) / 2, std::abs(w) / 2) * (w < 0 ? -1 : 1);
    const double ry = std::min(std::abs(eh) / 2, std::abs(h) / 2) * (h < 0 ? -1 : 1);
    if (rx == 0 || ry == 0) {
        drawRect(x, y, w, h);
        return;
    }
    const double kx = rx * KAPPA, ky = ry * KAPPA;
    const double r = x + w, b = y + h;
    moveTo(x + rx, y);
    lineTo(r - rx, y);
    cubicCurveTo(r - rx + kx, y, r, y + ry - ky, r, y + ry);
    lineTo(r, b - ry);
    cubicCurveTo(r, b - ry + ky, r - rx + kx, b, r - rx, b);
    lineTo(x + rx, b);
    cubicCurveTo(x + rx - kx, b, x, b - ry + ky, x, b - ry);
    lineTo(x, y + ry);
    cubicCurveTo(x, y + ry - ky, x + rx - kx, y, x + rx, y);
}

void Graphics::drawCircle(double x, double y, double radius) {
    drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    if (!finite(x, y, w, h)) return;
    ellipsePath(*this, x, y, w, h);
}

bool Graphics::isEmpty() const {
    return view().empty();
}

// How far a miter tip or square cap can stick out beyond the half thickness that collectBounds
// adds, in the drawing's own units. Thickness 10 with miter limit 3 reaches 15 from the centre
// line, so 10 more than the half; a square cap reaches 7.07, so 2.07 more.
double Graphics::strokeOverhang() const {
    double most = 0;
    for (const auto& item : view()) {
        if (item.isFill) continue;
        const double half = item.line.thickness / 2;
        double reach = half;
        if (item.line.joints == JointStyle::Miter) reach = std::max(reach, half * item.line.miterLimit);
        if (item.line.caps == CapsStyle::Square) reach = std::max(reach, half * std::sqrt(2.0));
        most = std::max(most, reach - half);
    }
    return most;
}

// Returns the finished items without a copy while nothing is open. Otherwise it returns a cached
// list with the open parts added in the order endFill would store them: fill, waiting lines,
// current line. The open paths are copied, not moved, since drawing may continue them.
const std::vector<Graphics::Item>& Graphics::view() const {
    const bool open =
        (fillOpen_ && fillPath_.hasSegments()) || !pendingLines_.empty() || linePath_.hasSegments();
    if (!open) return items_;
    if (viewDirty_) {
        view_ = items_;
        if (fillOpen_ && fillPath_.hasSegments()) view_.push_back(Item{true, fill_, {}, fillPath_.ops});
        for (const auto& l : pendingLines_)
            view_.push_back(l);
        if (linePath_.hasSegments()) view_.push_back(Item{false, {}, line_, linePath_.ops});
        viewDirty_ = false;
    }
    return view_;
}

void Graphics::appendPath(cairo_t* cr, const std::vector<PathOp>& path) {
    for (const auto& op : path) {
        switch (op.kind) {
        case PathOp::Kind::Move:
            cairo_move_to(cr, op.x, op.y);
            break;
        case PathOp::Kind::Line:
            cairo_line_to(cr, op.x, op.y);
            break;
        case PathOp::Kind::Curve:
            cairo_curve_to(cr, op.c1x, op.c1y, op.c2x, op.c2y, op.x, op.y);
            break;
        }
    }
}

void Graphics::applyLine(cairo_t* cr, const Line& line) {
    cairo_set_line_cap(cr, line.caps == CapsStyle::Round    ? CAIRO_LINE_CAP_ROUND
                           : line.caps == CapsStyle::Square ? CAIRO_LINE_CAP_SQUARE
                                                            : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, line.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                            : line.joints == JointStyle::Miter ? CAIRO_LINE_JOIN_MITER
                                                               : CAIRO_LINE_JOIN_BEVEL);
    cairo_set_miter_limit(cr, line.miterLimit);
    cairo_set_line_width(cr, line.thickness);
}

void Graphics::setSource(cairo_t* cr, const Fill& fill, double alpha,
                         const raster::ColorTransform* ct) const {
    if (fill.gradient) {
        if (cairo_pattern_t* p = fill.gradient->patternFor(alpha, ct)) {
            cairo_set_source(cr, p);
            return;
        }
    }
    SourceColor::set(cr, fill.color, fill.alpha, alpha, ct);
}

void Graphics::draw(cairo_t* cr, double alpha, const raster::ColorTransform* ct) const {
    for (const auto& item : view()) {
        cairo_new_path(cr);
        appendPath(cr, item.path);
        if (item.isFill) {
            // Even-odd: a circle inside a rectangle of the same fill leaves a hole.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            setSource(cr, item.fill, alpha, ct);
            cairo_fill(cr);
            continue;
        }
        const Line& l = item.line;
        SourceColor::set(cr, l.color, l.alpha, alpha, ct);
        applyLine(cr, l);
        // Cairo applies the matrix in force at the stroke to the width, so ordinary lines scale
        // with the object.
        if (l.thickness > 0) {
            cairo_stroke(cr);
        } else {
            // A hairline: one device pixel, so stroke with the path already in device space.
            cairo_matrix_t m;
            cairo_get_matrix(cr, &m);
            cairo_identity_matrix(cr);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_set_matrix(cr, &m);
        }
    }
    cairo_new_path(cr);
}

void Graphics::collectBounds(const Matrix& m, bool withStrokes, BoundsBuilder& out) const {
    for (const auto& item : view()) {
        BoundsBuilder b;
        // These starting zeros are not used: each path begins with a Move, which sets both and
        // adds no point to the box, as a bare move paints nothing.
        double px = 0, py = 0; // current point, transformed
        for (const auto& op : item.path) {
            const double x = m.mapX(op.x, op.y), y = m.mapY(op.x, op.y);
            switch (op.kind) {
            case PathOp::Kind::Move:
                break;
            case PathOp::Kind::Line:
                b.add(px, py);
                b.add(x, y);
                break;
            case PathOp::Kind::Curve: {
                const double ax = m.mapX(op.c1x, op.c1y), ay = m.mapY(op.c1x, op.c1y);
                const double bx = m.mapX(op.c2x, op.c2y), by = m.mapY(op.c2x, op.c2y);
                b.add(px, py);
                b.add(x, y);
                // Extremes of each coordinate where the derivative of the cubic is zero.
                double ts[2];
                // The points are transformed first, so the box stays tight under rotation. px and
                // py already lie in the box, so each add below widens it along one axis only.
                for (int axis = 0; axis < 2; ++axis) {
                    const double p0 = axis ? py : px, p1 = axis ? ay : ax, p2 = axis ? by : bx,
                                 p3 = axis ? y : x;
                    const double d0 = p1 - p0, d1 = p2 - p1, d2 = p3 - p2;
                    const int n = unitRoots(d0 - 2 * d1 + d2, 2 * (d1 - d0), d0, ts);
                    for (int i = 0; i < n; ++i) {
                        const double v = cubicAt(p0, p1, p2, p3, ts[i]);
                        if (axis)
                            b.add(px, v);
                        else
                            b.add(v, py);
                    }
                }
                break;
            }
            }
            px = x;
            py = y;
        }
        if (!item.isFill && withStrokes) {
            // Half the thickness on each side, placed by m: the extents of a transformed circle.
            // Without strokes a line still counts with its centre line.
            const double h = item.line.thickness / 2;
            // With h = 5 and a matrix that doubles x, the box grows by 10 sideways and by 5 up and
            // down.
            b.inflate(h * std::hypot(m.a, m.c), h * std::hypot(m.b, m.d));
        }
        out.add(b);
    }
}

bool Graphics::hitTest(const Point& p) const {
    const auto& items = view();
    if (items.empty()) return false;
    BoundsBuilder box;
    collectBounds(Matrix(), true, box);
    // A cheap way out before any path is built. The extra half unit covers lines thinner than 1,
    // which count as 1 wide below.
    if (!box.rect().inflated(0.5, 0.5).contains(p.x, p.y)) return false;
    cairo_t* cr = scratchContext();
    cairo_identity_matrix(cr);
    for (const auto& item : items) {
        cairo_new_path(cr);
        appendPath(cr, item.path);
        if (item.isFill) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            // Colour and alpha play no part: a fully transparent fill is hit as well, while an
            // even-odd hole is not.
            if (cairo_in_fill(cr, p.x, p.y)) return true;
        } else {
            applyLine(cr, item.line);
            cairo_set_line_width(cr, std::max(item.line.thickness, 1.0));
            if (cairo_in_stroke(cr, p.x, p.y)) return true;
        }
    }
    cairo_new_path(cr);
    return false;
}

} // namespace display
