#pragma once
#include <string>

namespace physics {

// Surface and mass properties of a shape. Density is in grams per square pixel: a shape's mass is
// area x density / 1000. The solver has a single Coulomb friction coefficient per contact, for which
// the dynamic friction is used; static and rolling friction are carried for the game's own use.
struct Material {
    double elasticity = 0.0;
    double dynamicFriction = 1.0;
    double staticFriction = 2.0;
    double density = 1.0;
    double rollingFriction = 0.001;

    static Material standard();
    static Material wood();
    static Material steel();
    static Material ice();
    static Material rubber();
    static Material glass();

    // Empty when the material is usable; otherwise what is wrong with it. Elasticity may be
    // positive infinity (a surface that always bounces fully), the other values must be finite.
    std::string problem() const;

    // The contact values of two touching materials: elasticity is the mean clamped to [0, 1],
    // friction the square root of the product of the dynamic frictions.
    static double combinedElasticity(double a, double b);
    static double combinedFriction(double a, double b);

    bool operator==(const Material&) const = default;
};

} // namespace physics
