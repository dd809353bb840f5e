#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/ContactParty.h"
#include "platform/physics/Material.h"
#include "platform/physics/Vec2.h"

struct cpShape;

namespace physics {

class Body;
class ContactTracker;
class World;

// A circle or a convex polygon in its body's local frame (pixels, y down). A shape lives on at most
// one body at a time; taken off, it keeps its geometry and settings and may join another body.
// Factories return nullptr (and report) for bad geometry.
class Shape : public ContactParty, public std::enable_shared_from_this<Shape> {
  public:
    enum class Kind { Circle, Polygon };

    static constexpr std::uint32_t DEFAULT_GROUP = 1;
    static constexpr std::uint32_t ALL_BITS = 0xFFFFFFFFu;

    static std::shared_ptr<Shape> circle(double radius, Vec2 offset = {},
                                         const Material& material = Material::standard());
    // The convex hull of the points is used; fewer than three points or no area is refused.
    static std::shared_ptr<Shape> polygon(const std::vector<Vec2>& points,
                                          const Material& material = Material::standard());
    // A width x height rectangle centred on `centre`, turned by `angle` radians about it.
    static std::shared_ptr<Shape> box(double width, double height, Vec2 centre = {}, double angle = 0.0,
                                      const Material& material = Material::standard());

    ~Shape() override;

    Kind kind() const { return kind_; }
    double radius() const { return radius_; }                       // circles
    Vec2 offset() const { return offset_; }                         // circles: the centre in the body's frame
    const std::vector<Vec2>& vertices() const { return vertices_; } // polygons, in hull order
    double area() const;
    Vec2 centroid() const; // in the body's frame
    double mass() const { return area() * material_.density / 1000.0; }

    // The body the shape is on, or nullptr.
    std::shared_ptr<Body> body() const;

    const Material& material() const { return material_; }
    bool setMaterial(const Material& material);

    // Two shapes touch solidly only when each one's group bits meet the other's mask bits.
    bool setFilter(std::uint32_t groupBits, std::uint32_t maskBits);
    std::uint32_t filterGroup() const { return group_; }
    std::uint32_t filterMask() const { return mask_; }
    static bool filtersAccept(const Shape& a, const Shape& b) {
        return (a.group_ & b.mask_) != 0 && (b.group_ & a.mask_) != 0;
    }

    // A sensor reports overlaps to the listeners but never pushes; it sees every body whatever the filters.
    bool setSensor(bool sensor);
    bool isSensor() const { return sensor_; }

    // Every contact of this shape bounces with this restitution (0 to 1), whatever the other shape's
    // elasticity; when both shapes of a contact set one, the larger holds. A negative value clears it,
    // and the contact combines the two elasticities again.
    bool setContactRestitution(double restitution);
    double contactRestitution() const { return contactRestitution_; }
    bool hasContactRestitution() const { return contactRestitution_ >= 0.0; }

    // Scales the shape in its body's frame, about the body's origin. Circles need |sx| == |sy|.
    // Contacts under way are kept and the body's mass follows.
    bool scale(double sx, double sy);
    // Turns the shape by `angle` radians about the body's origin, then moves it by `offset`.
    bool transform(double angle, Vec2 offset);

    void setUserData(std::any data) { userData_ = std::move(data); }
    const std::any& userData() const { return userData_; }
    std::any& userData() { return userData_; }
    template <class T> T* userDataAs() { return std::any_cast<T>(&userData_); }

    struct PrivateTag {};
    explicit Shape(PrivateTag) {}

  private:
    friend class Body;
    friend class World;
    friend class ContactTracker;

    void typesChanged() override;

    // Builds the solver's shape on `owner`; it joins the world separately.
    void attach(Body& owner);
    void detach();
    void applyMaterial();
    void applyFilter();
    // Puts new geometry into the solver's shape in place (so contacts under way survive).
    bool replaceGeometry(double radius, Vec2 offset, std::vector<Vec2> points);
    World* world() const;

    Kind kind_ = Kind::Circle;
    double radius_ = 0.0;
    Vec2 offset_;
    std::vector<Vec2> vertices_;
    Material material_;
    std::uint32_t group_ = DEFAULT_GROUP;
    std::uint32_t mask_ = ALL_BITS;
    bool sensor_ = false;
    double contactRestitution_ = -1.0;
    std::any userData_;

    Body* body_ = nullptr;
    cpShape* cp_ = nullptr;
    bool inSpace_ = false;
};

} // namespace physics
