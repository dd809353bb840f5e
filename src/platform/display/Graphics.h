#pragma once
#include "platform/display/BoundsBuilder.h"
#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/raster/ColorTransform.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace display {

enum class GradientType { Linear, Radial };
enum class CapsStyle { Round, Square, None };
enum class JointStyle { Round, Miter, Bevel };

// The vector drawing of a shape or sprite, recorded as commands and drawn with Cairo.
//
// Paths drawn between beginFill and endFill (or the next beginFill) form one fill, even-odd; a fill
// left open is drawn as if closed. Lines are stroked with the line style current when they were
// drawn, over the fill they belong to. endFill closes an open path with a line back to its start.
// Colours are 0xRRGGBB, alphas 0..1, line thickness in the object's own units (0: a hairline, one
// pixel wide whatever the scale). Calls with coordinates that are not finite are ignored.
class Graphics {
  public:
    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    void clear();
    void copyFrom(const Graphics& other);

    // No line from here on.
    void lineStyle();
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1,
                   CapsStyle caps = CapsStyle::Round, JointStyle joints = JointStyle::Round,
                   double miterLimit = 3);
    void beginFill(std::uint32_t color, double alpha = 1);
    // Colour stops: colours, alphas and ratios (0..255 along the gradient) of equal count, at least
    // one, else std::invalid_argument. The gradient spans -819.2..819.2 (x for linear, the radius for
    // radial) placed by `matrix` (see Matrix::createGradientBox). focalPointRatio (-1..1) moves the
    // focus of a radial gradient along its x axis.
    void beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                           const std::vector<double>& alphas, const std::vector<double>& ratios,
                           const Matrix& matrix = Matrix(), double focalPointRatio = 0);
    void endFill();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    // Quadratic curve through the control point (cx, cy) to (x, y).
    void curveTo(double cx, double cy, double x, double y);
    void cubicCurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void drawRect(double x, double y, double width, double height);
    // Corners are quarter ellipses ellipseWidth x ellipseHeight across (ellipseHeight < 0: the same
    // as ellipseWidth), limited to the rectangle.
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight = -1);
    void drawCircle(double x, double y, double radius);
    // The ellipse inscribed in the box (x, y, width, height).
    void drawEllipse(double x, double y, double width, double height);

    bool isEmpty() const;
    // Changes whenever the drawing does (for caches of its pixels).
    std::uint64_t version() const { return version_; }
    // How far, in its own units, a line may reach beyond the half thickness that bounds count:
    // miter joins and square caps.
    double strokeOverhang() const;

    // Draws into cr's current user space, every colour's alpha multiplied by `alpha`, every colour
    // put through the colour transform when there is one.
    void draw(cairo_t* cr, double alpha, const raster::ColorTransform* ct = nullptr) const;
    // Adds the drawing, placed by `m`, to `out`: exact for lines and curves; strokes add half their
    // thickness on each side.
    void collectBounds(const Matrix& m, bool withStrokes, BoundsBuilder& out) const;
    // Whether the point (own frame) lies in a fill or on a line.
    bool hitTest(const Point& p) const;

  private:
    struct PathOp {
        enum class Kind : std::uint8_t { Move, Line, Curve } kind;
        double x, y;               // end point
        double c1x, c1y, c2x, c2y; // cubic control points (Curve)
    };
    struct Gradient;
    struct Fill {
        std::uint32_t color = 0;
        double alpha = 1;
        std::shared_ptr<Gradient> gradient;
    };
    struct Line {
        double thickness = 0;
        std::uint32_t color = 0;
        double alpha = 1;
        CapsStyle caps = CapsStyle::Round;
        JointStyle joints = JointStyle::Round;
        double miterLimit = 3;
    };
    struct Item {
        bool isFill;
        Fill fill;
        Line line;
        std::vector<PathOp> path;
    };
    struct Path {
        std::vector<PathOp> ops;
        bool hasSegments() const;
    };

    void segment(const PathOp& op);
    void closeFillSubpath();
    void flushStroke();
    void touch() {
        viewDirty_ = true;
        ++version_;
    }
    const std::vector<Item>& view() const;
    void setSource(cairo_t* cr, const Fill& fill, double alpha, const raster::ColorTransform* ct) const;
    static void appendPath(cairo_t* cr, const std::vector<PathOp>& path);
    static void applyLine(cairo_t* cr, const Line& line);

    std::vector<Item> items_; // finished fills and lines, bottom to top
    bool fillOpen_ = false;
    Fill fill_;
    Path fillPath_;
    std::vector<Item> pendingLines_; // lines finished while the open fill is drawn
    bool lineOn_ = false;
    Line line_;
    Path linePath_;
    Point pen_;
    Point subpathStart_;

    mutable std::vector<Item> view_; // items_ plus what is still open, as drawn
    mutable bool viewDirty_ = false;
    std::uint64_t version_ = 0;
};

} // namespace display
