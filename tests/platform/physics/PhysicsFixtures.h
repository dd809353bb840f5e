/*
 * Builds small scenes for the physics tests, advances them in frames of 1/30 s and captures what
 * the adapter reports. The box and ball helpers hand back a body that has already been offered to
 * the world, so a test only has to run the frames; 30 of them make one simulated second.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Diagnostics.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

namespace physics::testing {

inline constexpr double FRAME = 1.0 / 30.0;

// Collects what the adapter reports while it lives, instead of printing it.
class ReportLog {
  public:
    ReportLog() {
        // The sink captures this, which is why the log cannot be copied. Nested logs must end in
        // reverse order, or an outer sink is restored too early.
        previous_ = Diagnostics::setSink([this](const std::string& m) { messages.push_back(m); });
    }
    ~ReportLog() { Diagnostics::setSink(previous_); }
    ReportLog(const ReportLog&) = delete;
    ReportLog& operator=(const ReportLog&) = delete;

    std::vector<std::string> messages;

  private:
    Diagnostics::Sink previous_;
};

inline std::shared_ptr<Body> addBox(World& world, BodyType type, Vec2 at, double w, double h,
                                    const Material& material = Material::standard()) {
    auto body = Body::create(type, at);
    // The shape goes on before the body enters the world, because a dynamic body without mass is
    // refused there.
    body->addShape(Shape::box(w, h, {}, 0.0, material));
    world.addBody(body);
    return body;
}

inline std::shared_ptr<Body> addBall(World& world, Vec2 at, double radius,
                                     const Material& material = Material::standard()) {
    auto body = Body::create(BodyType::Dynamic, at);
    body->addShape(Shape::circle(radius, {}, material));
    world.addBody(body);
    return body;
}

inline void run(World& world, int frames) {
    for (int i = 0; i < frames; ++i)
        world.step(FRAME);
}

} // namespace physics::testing
