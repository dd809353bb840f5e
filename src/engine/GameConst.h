#pragma once
#include "engine/RunContext.h"
#include "platform/display/Point.h"
#include "platform/physics/Vec2.h"
#include "platform/raster/ColorMatrixFilter.h"
#include "platform/system/Timer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>

namespace display {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
} // namespace display

namespace physics {
class Body;
class World;
} // namespace physics

// The numbers, references and small helpers that every part of the game shares. Static members
// only; never instantiated.
class GameConst {
  public:
    GameConst() = delete;

    // One record of the material table.
    struct Material {
        double density;
        double friction;
        double restitution;
    };

    static constexpr int SCREEN_W = 700;
    static constexpr int SCREEN_H = 525;
    // Only the burning rope link counts in these (40 ms an update); everything else assumes 30.
    static constexpr int FRAME_RATE = 25;
    static constexpr double DEG_TO_RAD = std::numbers::pi / 180.0;
    static constexpr double RAD_TO_DEG = 180.0 / std::numbers::pi;
    static constexpr int numberOfLevels = 35;
    static constexpr int numberOfAvailableLevels = 35;

    static constexpr Material METAL{7.85, 0.2, 0.1};
    static constexpr Material STONE{2.4, 0.5, 0.1};
    static constexpr Material WOOD{0.53, 0.4, 0.15};
    static constexpr Material GLASS{2.5, 0.1, 0.2};
    // "METAL", "STONE", "WOOD" or "GLASS"; any other name gives none.
    static const Material* materialByName(std::string_view name);

    // Views of the run's shared state (RunContext), under the names the game's code uses.
    // Play counters kept in the progress record.
    static constinit inline double& torchFired = RunContext::current().counters.torchFired;
    static constinit inline double& firesShoted = RunContext::current().counters.firesShoted;
    static constinit inline double& boxesDestroyed = RunContext::current().counters.boxesDestroyed;
    static constinit inline double& explosionsCreated = RunContext::current().counters.explosionsCreated;
    static constinit inline double& timerCount = RunContext::current().counters.timerCount;
    // Set by Main::initGame: the application root (as the switches it offers and as the player's
    // progress), the container that screens and level views go into (Main itself, not the runtime's
    // stage), and the physics world.
    static constinit inline Navigation* const& mainGame = RunContext::current().navigation;
    static constinit inline GameProgress* const& progress = RunContext::current().progress;
    static constinit inline display::DisplayObjectContainer* const& STAGE = RunContext::current().stage;
    static constinit inline physics::World* const& world = RunContext::current().world;
    // The run's timer service and random source; GetTimer and getInt need them.
    static constinit inline sys::TimerService* const& timers = RunContext::current().timers;
    static constinit inline sys::Random* const& random = RunContext::current().random;

    // Display helpers.
    static void removeClip(display::DisplayObject* object);
    // Removes the object from its parent and adds it back on top. The object must have a parent.
    static void reloadSprite(display::DisplayObject& object);
    // The shared scratch clip, reset (no children, no transform, alpha 1). Use it at once. Each thread
    // has its own (worker threads capture art while the frame loop draws).
    static display::MovieClip& getEmptyClip();
    // The shared scratch point set to (x, y). Use it at once: the next call overwrites it.
    static display::Point& getPoint(double x = 0, double y = 0);
    static raster::ColorMatrixFilter getAdjustColorFilter(double brightness, double contrast,
                                                          double saturation, double hue);
    // The linkage name of the art the object was made from: Library::create makes another of it.
    static const std::string& getObjectClass(const display::DisplayObject& object);
    // Width and height as if the object were not turned.
    static display::Point getRealSize(display::DisplayObject& object);
    static double angleToGlobal(const display::DisplayObject& object);
    static double angleToLocal(double degrees, const display::DisplayObject& object);
    static display::Point scaleToGlobal(const display::DisplayObject& object);
    static display::Point scaleToLocal(const display::Point& scales, const display::DisplayObject& object);

    // Geometry helpers. Angles are degrees unless said otherwise; y points down, so a positive
    // angle turns clockwise on screen.
    static display::Point rotatePoint(const display::Point& p, double angle, bool degrees = true);
    static physics::Vec2 rotateVector(const physics::Vec2& v, double degrees);
    // Turns the body's position about `centre` by the angle, adds `offset`, and sets its rotation to
    // the angle (plus pi when flipped).
    static void rotateBodyPart(const physics::Vec2& centre, double degrees, physics::Body& body,
                               const physics::Vec2* offset = nullptr, bool flip = false);
    static physics::Vec2 Vec2_middle(const physics::Vec2& a, const physics::Vec2& b);
    static physics::Vec2 Vec2_FromPoints(const physics::Vec2& a, const physics::Vec2& b);
    static double Vec2_DistanceTo(const physics::Vec2& a, const physics::Vec2& b);
    static double Vec2_GetAngle(const physics::Vec2& v);
    static double getPointAngle(const display::Point& p);

    // floor(u * 100000) mod n for u uniform in [0, 1): 0 to n - 1 for a whole n >= 1.
    static std::int32_t getInt(double n);
    // The run's millisecond clock: the timers' present time (std::logic_error without a timer service).
    static std::int64_t getTimer();
    // A started timer of `delayMs`, firing `repeatCount` times (0: without end).
    static sys::Timer GetTimer(std::function<void()> handler, double delayMs, int repeatCount = 0);
    // Stops the timer (if any) and returns an empty handle to store back.
    static sys::Timer destroyTimer(sys::Timer timer);

  private:
    static display::Point scratchPoint_;
    static thread_local std::shared_ptr<display::MovieClip> scratchClip_;
};
