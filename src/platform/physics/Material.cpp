/*
 * Supplies preset materials, checks material values and combines those of two touching surfaces.
 */
#include "platform/physics/Material.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Validation.h"

namespace physics {

// The presets list their values in declaration order: elasticity, dynamic friction, static
// friction, density, rolling friction.
Material Material::standard() {
    return {0.0, 1.0, 2.0, 1.0, 0.001};
}
Material Material::wood() {
    return {0.4, 0.2, 0.38, 0.7, 0.005};
}
Material Material::steel() {
    return {0.2, 0.57, 0.74, 7.8, 0.001};
}
Material Material::ice() {
    return {0.3, 0.03, 0.1, 0.9, 0.0001};
}
Material Material::rubber() {
    return {0.8, 1.0, 1.4, 1.5, 0.01};
}
Material Material::glass() {
    return {0.4, 0.4, 0.94, 2.6, 0.002};
}

std::string Material::problem() const {
    // Only NaN and negatives are refused, because infinite elasticity is allowed.
    if (std::isnan(elasticity) || elasticity < 0.0) return "elasticity must be zero or more";
    if (!isSane(dynamicFriction) || dynamicFriction < 0.0)
        return "dynamic friction must be finite and zero or more";
    if (!isSane(staticFriction) || staticFriction < 0.0)
        return "static friction must be finite and zero or more";
    if (!isSane(rollingFriction) || rollingFriction < 0.0)
        return "rolling friction must be finite and zero or more";
    if (!isSane(density) || density < 0.0) return "density must be finite and zero or more";
    return {};
}

// Elasticities 0.2 and 0.8 give 0.5; infinity with 0 has an infinite mean, which the clamp turns
// into 1.
double Material::combinedElasticity(double a, double b) {
    return std::clamp((a + b) * 0.5, 0.0, 1.0);
}

// Ice on rubber gives sqrt(0.03 * 1.0), about 0.17. Inputs must not be negative, as problem()
// ensures, or the root could be NaN.
double Material::combinedFriction(double a, double b) {
    return std::sqrt(a * b);
}

} // namespace physics
