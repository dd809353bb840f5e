/*
 * Holds a collision shape's geometry, material and filter, and mirrors them into a Chipmunk shape
 * while it is attached to a body. Factories validate before creating anything, and polygons are
 * stored as convex hulls. Setters record the new value first and touch the solver only if cp_
 * exists; attach() later builds the solver shape from those records. Geometry edits go through
 * replaceGeometry(), which checks everything before it changes anything.
 */
#include "platform/physics/Shape.h"

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_unsafe.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/Body.h"
#include "platform/physics/Diagnostics.h"
#include "platform/physics/InteractionGroup.h"
#include "platform/physics/Validation.h"
#include "platform/physics/World.h"

namespace physics {

namespace {

// Hulls smaller than this count as flat, which catches points that are collinear apart from
// rounding.
constexpr double MIN_AREA = 1e-9;

// Convex hull in the solver's winding; empty when the points enclose no area.
std::vector<Vec2> hullOf(const std::vector<Vec2>& points) {
    std::vector<cpVect> in;
    in.reserve(points.size());
    for (Vec2 p : points)
        in.push_back(cpv(p.x, p.y));
    // One point more than the hull can have: Chipmunk's hull reads the point after the last one of
    // its scratch buffer (it never uses it), which past the end of the allocation can fault.
    std::vector<cpVect> out(in.size() + 1);
    const int count = cpConvexHull(static_cast<int>(in.size()), in.data(), out.data(), nullptr, 0.0);
    // Points on one line give a hull of fewer than three vertices, or one whose area is only
    // rounding noise.
    if (count < 3 || std::fabs(cpAreaForPoly(count, out.data(), 0.0)) < MIN_AREA) return {};
    std::vector<Vec2> hull;
    hull.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        hull.push_back({out[static_cast<std::size_t>(i)].x, out[static_cast<std::size_t>(i)].y});
    return hull;
}

std::vector<cpVect> toCp(const std::vector<Vec2>& points) {
    std::vector<cpVect> out;
    out.reserve(points.size());
    for (Vec2 p : points)
        out.push_back(cpv(p.x, p.y));
    return out;
}

bool reportMaterial(const Material& material) {
    const std::string problem = material.problem();
    if (problem.empty()) return true;
    Diagnostics::report("shape refused a material: " + problem);
    return false;
}

} // namespace

std::shared_ptr<Shape> Shape::circle(double radius, Vec2 offset, const Material& material) {
    if (!isSane(radius) || radius < MIN_LENGTH || !isSane(offset)) {
        Diagnostics::report("circle refused: the radius must be a positive number and the offset sane");
        return nullptr;
    }
    if (!reportMaterial(material)) return nullptr;
    auto shape = std::make_shared<Shape>(PrivateTag{});
    shape->kind_ = Kind::Circle;
    shape->radius_ = radius;
    shape->offset_ = offset;
    shape->material_ = material;
    return shape;
}

std::shared_ptr<Shape> Shape::polygon(const std::vector<Vec2>& points, const Material& material) {
    if (points.size() < 3 || !std::all_of(points.begin(), points.end(), [](Vec2 p) { return isSane(p); })) {
        Diagnostics::report("polygon refused: it needs at least three points, all sane numbers");
        return nullptr;
    }
    // Dents and inner points are lost: a square's four corners plus its middle give a polygon of
    // four vertices.
    std::vector<Vec2> hull = hullOf(points);
    if (hull.empty()) {
        Diagnostics::report("polygon refused: its points enclose no area");
        return nullptr;
    }
    if (!reportMaterial(material)) return nullptr;
    auto shape = std::make_shared<Shape>(PrivateTag{});
    shape->kind_ = Kind::Polygon;
    shape->vertices_ = std::move(hull);
    shape->material_ = material;
    return shape;
}

std::shared_ptr<Shape> Shape::box(double width, double height, Vec2 centre, double angle,
                                  const Material& material) {
    if (!isSane(width) || !isSane(height) || width < MIN_LENGTH || height < MIN_LENGTH || !isSane(centre) ||
        !isSane(angle)) {
        Diagnostics::report("box refused: width and height must be positive numbers, centre and angle sane");
        return nullptr;
    }
    const double hw = width / 2.0, hh = height / 2.0;
    // Corners are laid out around the origin, turned, then moved, so the box rotates about its own
    // centre. Width 4 and height 2 start as (-2,-1), (2,-1), (2,1), (-2,1).
    std::vector<Vec2> corners{{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
    for (Vec2& c : corners)
        c = c.rotated(angle) + centre;
    // polygon() checks the material and puts the corners in the solver's winding.
    return polygon(corners, material);
}

Shape::~Shape() = default; // a shape on a body is kept alive by it; the body frees the solver's shape

double Shape::area() const {
    if (kind_ == Kind::Circle) return std::numbers::pi * radius_ * radius_;
    const std::vector<cpVect> v = toCp(vertices_);
    // The library's area is signed by winding, hence the absolute value.
    return std::fabs(cpAreaForPoly(static_cast<int>(v.size()), v.data(), 0.0));
}

Vec2 Shape::centroid() const {
    if (kind_ == Kind::Circle) return offset_;
    const std::vector<cpVect> v = toCp(vertices_);
    const cpVect c = cpCentroidForPoly(static_cast<int>(v.size()), v.data());
    return {c.x, c.y};
}

std::shared_ptr<Body> Shape::body() const {
    // body_ is a plain back pointer, null while detached; the shared pointer is obtained from the
    // body itself.
    return body_ ? body_->shared_from_this() : nullptr;
}

World* Shape::world() const {
    return body_ ? body_->world_ : nullptr;
}

void Shape::typesChanged() {
    // Does nothing while the shape has no world, as there is no tracker to notify.
    if (World* w = world()) w->tracker().markTypesChanged();
}

bool Shape::setMaterial(const Material& material) {
    if (!reportMaterial(material)) return false;
    material_ = material;
    if (cp_) {
        // The solver's shape gets the new density before the body is told that its mass changed.
        applyMaterial();
        body_->massChanged();
    }
    return true;
}

void Shape::applyMaterial() {
    // The solver multiplies the two shapes' values. Friction is stored as its square root so that the
    // product is the combined friction; elasticity is combined in the pre-solve callback, and values
    // above 2 behave exactly like 2 there (the mean is clamped to 1), which keeps infinity out.
    cpShapeSetElasticity(cp_, std::min(material_.elasticity, 2.0));
    // For dynamic frictions 0.25 and 1.0 the stored values are 0.5 and 1.0; their product 0.5
    // equals combinedFriction(0.25, 1.0).
    cpShapeSetFriction(cp_, std::sqrt(material_.dynamicFriction));
    // With density 1, a 100 by 50 box gets a mass of 5000 * 0.001 = 5.
    cpShapeSetDensity(cp_, material_.density / 1000.0);
}

bool Shape::setFilter(std::uint32_t groupBits, std::uint32_t maskBits) {
    group_ = groupBits;
    mask_ = maskBits;
    if (cp_) applyFilter();
    return true;
}

void Shape::applyFilter() {
    cpShapeFilter filter;
    // Chipmunk rejects pairs with the same non-zero group. The id is read from the body, so the
    // filter must be applied again when the body's group changes.
    filter.group = body_ && body_->group_ ? body_->group_->id() : CP_NO_GROUP;
    // Sensors see everything; a filter with no bits at all is left to the begin callback (which
    // checks every solid pair) so that sensors still see such a shape.
    filter.categories = sensor_ || group_ == 0 ? CP_ALL_CATEGORIES : group_;
    filter.mask = sensor_ || mask_ == 0 ? CP_ALL_CATEGORIES : mask_;
    // Chipmunk lets a pair through only if each shape's categories meet the other's mask. Group 1
    // with mask 2 against group 2 with mask 4 is rejected, because 1 & 4 is 0.
    cpShapeSetFilter(cp_, filter);
}

bool Shape::setContactRestitution(double restitution) {
    if (std::isnan(restitution) || restitution > 1.0) {
        Diagnostics::report("shape refused a contact restitution that is not a number up to 1");
        return false;
    }
    // Any negative input collapses to the single marker -1, so -0.3 is stored as -1, while 0 to 1
    // is kept as given.
    contactRestitution_ = restitution < 0.0 ? -1.0 : restitution;
    return true;
}

bool Shape::setSensor(bool sensor) {
    sensor_ = sensor;
    if (cp_) {
        cpShapeSetSensor(cp_, sensor ? cpTrue : cpFalse);
        // The filter depends on sensor_: a sensor is opened to all categories, and turning it back
        // restores the stored bits, which were never overwritten.
        applyFilter();
    }
    return true;
}

// The kind decides which arguments count: a polygon uses only the points, a circle only radius and
// offset. All checks come before the first assignment, so a refused call leaves the shape as it
// was.
bool Shape::replaceGeometry(double radius, Vec2 offset, std::vector<Vec2> points) {
    if (kind_ == Kind::Polygon) {
        if (!std::all_of(points.begin(), points.end(), [](Vec2 p) { return isSane(p); })) {
            Diagnostics::report("shape refused: its new points are not sane numbers");
            return false;
        }
        // Taken again because a mirroring scale reverses the winding, and a tiny scale can leave
        // no usable area.
        points = hullOf(points);
        if (points.empty()) {
            Diagnostics::report("shape refused: its new points enclose no area");
            return false;
        }
    } else if (!isSane(radius) || radius < MIN_LENGTH || !isSane(offset)) {
        Diagnostics::report("shape refused: its new radius or offset is not a sane number");
        return false;
    }
    radius_ = radius;
    offset_ = offset;
    vertices_ = std::move(points);
    if (!cp_) return true;
    if (kind_ == Kind::Circle) {
        cpCircleShapeSetRadius(cp_, radius_);
        cpCircleShapeSetOffset(cp_, cpv(offset_.x, offset_.y));
    } else {
        std::vector<cpVect> v = toCp(vertices_);
        cpPolyShapeSetVerts(cp_, static_cast<int>(v.size()), v.data(), cpTransformIdentity);
    }
    cpShapeSetDensity(cp_, material_.density / 1000.0); // the solver keeps the old mass otherwise
    body_->massChanged();
    // The space's index still holds the old bounding box, which would make collision lookups miss
    // or wrongly find the resized shape.
    if (inSpace_) cpSpaceReindexShape(body_->world_->space(), cp_);
    return true;
}

bool Shape::scale(double sx, double sy) {
    if (!isSane(sx) || !isSane(sy) || sx == 0.0 || sy == 0.0) {
        Diagnostics::report("shape refused a scale that is zero or not a sane number");
        return false;
    }
    if (kind_ == Kind::Circle) {
        // Unequal factors would make an ellipse, which a circle shape cannot represent; differing
        // signs are fine.
        if (std::fabs(sx) != std::fabs(sy)) {
            Diagnostics::report("circle refused a scale that differs between x and y");
            return false;
        }
        // The radius takes the magnitude and the offset keeps the sign. Radius 5 at (3, 0) scaled
        // by (-2, 2) becomes radius 10 at (-6, 0).
        return replaceGeometry(radius_ * std::fabs(sx), {offset_.x * sx, offset_.y * sy}, {});
    }
    // Works on a copy, so the current vertices survive a refusal.
    std::vector<Vec2> points = vertices_;
    for (Vec2& p : points)
        p = {p.x * sx, p.y * sy};
    return replaceGeometry(0.0, {}, std::move(points));
}

bool Shape::transform(double angle, Vec2 offset) {
    if (!isSane(angle) || !isSane(offset)) {
        Diagnostics::report("shape refused a transform that is not made of sane numbers");
        return false;
    }
    // Rotation is about the origin of the body's frame and comes before the shift: (1, 0) turned
    // by pi and moved by (0, 5) ends at (-1, 5). The radius is unaffected.
    if (kind_ == Kind::Circle) return replaceGeometry(radius_, offset_.rotated(angle) + offset, {});
    std::vector<Vec2> points = vertices_;
    for (Vec2& p : points)
        p = p.rotated(angle) + offset;
    return replaceGeometry(0.0, {}, std::move(points));
}

void Shape::attach(Body& owner) {
    // Set first, because applyFilter() below reads the body's group through it.
    body_ = &owner;
    if (kind_ == Kind::Circle) {
        cp_ = cpCircleShapeNew(owner.cp_, radius_, cpv(offset_.x, offset_.y));
    } else {
        std::vector<cpVect> v = toCp(vertices_);
        cp_ = cpPolyShapeNew(owner.cp_, static_cast<int>(v.size()), v.data(), cpTransformIdentity, 0.0);
    }
    // Links the solver's shape back to this object, so code given only a cpShape can find it.
    cpShapeSetUserData(cp_, this);
    cpShapeSetSensor(cp_, sensor_ ? cpTrue : cpFalse);
    applyMaterial();
    applyFilter();
}

// Freeing does not take the shape out of a space, so it must have been removed from one
// beforehand. Geometry, material and filter bits stay, and a later attach() can build a new solver
// shape from them.
void Shape::detach() {
    if (cp_) cpShapeFree(cp_);
    cp_ = nullptr;
    body_ = nullptr;
    inSpace_ = false;
}

} // namespace physics
