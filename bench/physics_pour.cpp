// Pours drops of radius 4.5 px into a cup and times one 1/30 s world step once every drop is in,
// through the adapter (with no listener, and with listeners as a level registers them). The
// adapter's cost against bare Chipmunk is measured on one and the same world, its steps alternating
// between the adapter and the bare library: Chipmunk's own speed swings by up to 2x with the heap
// layout of its bodies and shapes, so two separately built scenes cannot be compared.
// Targets: at most 2.5 ms per step at 500 drops; adapter / bare at most 1.1.
#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

namespace {

constexpr double FRAME = 1.0 / 30.0;
constexpr int SUBSTEPS = 3;
constexpr double RADIUS = 4.5;
constexpr int DROPS_PER_FRAME = 12;
constexpr int SETTLE_FRAMES = 30;
constexpr int MEASURED_FRAMES = 150;

// The cup: a floor and two walls, 6 px thick, 520 px wide inside.
struct Box {
    double x, y, w, h;
};
constexpr Box CUP[] = {{350, 600, 532, 6}, {87, 375, 6, 450}, {613, 375, 6, 450}};

// Drops share one material with the cup. Elasticity 0.25 is the square of 0.5, so the raw scene's
// multiplied value (0.5 x 0.5) equals the adapter's mean exactly and both simulate the very same
// thing (checked at the end); no friction, the drop's density.
const physics::Material DROP{0.25, 0.0, 0.0, 0.01, 0.0};

physics::Vec2 spout(int frame, int k) {
    return {350.0 + (k - DROPS_PER_FRAME / 2) * 11.0 + (frame % 4) * 1.3, 120.0};
}

// One way of running the scene: pour() adds a frame's drops, step() advances 1/30 s.
class Scene {
  public:
    virtual ~Scene() = default;
    virtual void pour(int frame, int count) = 0;
    virtual void step() = 0;
    virtual std::vector<physics::Vec2> positions() const = 0;
    std::vector<double> ms;
};

cpBool always(cpArbiter*, cpSpace*, void*) {
    return cpTrue;
}
void nothing(cpArbiter*, cpSpace*, void*) {}

class AdapterScene : public Scene {
  public:
    explicit AdapterScene(bool listeners) {
        auto cup = physics::Body::create(physics::BodyType::Static);
        for (const Box& b : CUP)
            cup->addShape(physics::Shape::box(b.w, b.h, {b.x, b.y}, 0.0, DROP));
        cup->addType(13);
        world_.addBody(cup);
        if (!listeners) return;
        // 23 rules like a level's; drops carry four types, and the (5, 5) rule, like the game's fire
        // rule, is called for every new pair of touching drops.
        auto count = [this](const physics::Interaction&) { ++events; };
        for (int i = 0; i < 11; ++i) {
            world_.addBeginListener(i, (i + 1) % 20, count);
            world_.addEndListener(i, (i + 2) % 20, count);
        }
        world_.addBeginListener(5, 5, count);
    }
    void pour(int frame, int count) override {
        for (int k = 0; k < count; ++k) {
            auto drop = physics::Body::create(physics::BodyType::Dynamic, spout(frame, k));
            auto shape = physics::Shape::circle(RADIUS, {}, DROP);
            shape->setFilter(4, 7);
            drop->addShape(shape);
            for (int type : {1, 9, 18, 5})
                drop->addType(type);
            drop->setVelocity({0, 100});
            world_.addBody(drop);
            drops_.push_back(drop);
        }
    }
    void step() override { world_.step(FRAME); }
    std::vector<physics::Vec2> positions() const override {
        std::vector<physics::Vec2> out;
        for (const auto& d : drops_)
            out.push_back(d->position());
        return out;
    }
    // The same sub-steps straight into the space, with Chipmunk's own do-nothing collision handler
    // in place of the adapter's callbacks.
    void bareStep() {
        cpSpace* space = world_.solverSpace();
        cpCollisionHandler& handler = space->defaultHandler;
        const auto begin = handler.beginFunc;
        const auto preSolve = handler.preSolveFunc;
        const auto postSolve = handler.postSolveFunc;
        const auto separate = handler.separateFunc;
        const cpBool wildcards = space->usesWildcards;
        handler.beginFunc = handler.preSolveFunc = always;
        handler.postSolveFunc = handler.separateFunc = nothing;
        space->usesWildcards = cpFalse;
        for (int i = 0; i < SUBSTEPS; ++i)
            cpSpaceStep(space, FRAME / SUBSTEPS);
        handler.beginFunc = begin;
        handler.preSolveFunc = preSolve;
        handler.postSolveFunc = postSolve;
        handler.separateFunc = separate;
        space->usesWildcards = wildcards;
    }
    long events = 0;

  private:
    physics::World world_;
    std::vector<std::shared_ptr<physics::Body>> drops_;
};

class RawScene : public Scene {
  public:
    RawScene() : space_(cpSpaceNew()) {
        cpSpaceSetGravity(space_, cpv(0, 300));
        cpSpaceSetIterations(space_, 10);
        cup_ = cpSpaceAddBody(space_, cpBodyNewStatic());
        for (const Box& b : CUP) {
            const double hw = b.w / 2, hh = b.h / 2;
            const cpVect verts[] = {cpv(b.x - hw, b.y - hh), cpv(b.x + hw, b.y - hh), cpv(b.x + hw, b.y + hh),
                                    cpv(b.x - hw, b.y + hh)};
            material(cpSpaceAddShape(space_, cpPolyShapeNew(cup_, 4, verts, cpTransformIdentity, 0.0)));
        }
    }
    ~RawScene() override {
        for (cpShape* s : shapes_) {
            cpSpaceRemoveShape(space_, s);
            cpShapeFree(s);
        }
        for (cpBody* b : bodies_) {
            cpSpaceRemoveBody(space_, b);
            cpBodyFree(b);
        }
        cpSpaceRemoveBody(space_, cup_);
        cpBodyFree(cup_);
        cpSpaceFree(space_);
    }
    void pour(int frame, int count) override {
        for (int k = 0; k < count; ++k) {
            const physics::Vec2 at = spout(frame, k);
            cpBody* body = cpSpaceAddBody(space_, cpBodyNew(0.0, 0.0));
            cpBodySetPosition(body, cpv(at.x, at.y));
            cpBodySetVelocity(body, cpv(0, 100));
            cpShape* s = cpSpaceAddShape(space_, cpCircleShapeNew(body, RADIUS, cpvzero));
            cpShapeSetDensity(s, DROP.density / 1000.0);
            material(s);
            cpShapeSetFilter(s, cpShapeFilterNew(CP_NO_GROUP, 4, 7));
            bodies_.push_back(body);
        }
    }
    void step() override {
        for (int i = 0; i < SUBSTEPS; ++i)
            cpSpaceStep(space_, FRAME / SUBSTEPS);
    }
    std::vector<physics::Vec2> positions() const override {
        std::vector<physics::Vec2> out;
        for (cpBody* b : bodies_)
            out.push_back({cpBodyGetPosition(b).x, cpBodyGetPosition(b).y});
        return out;
    }

  private:
    void material(cpShape* s) {
        cpShapeSetElasticity(s, std::sqrt(DROP.elasticity));
        cpShapeSetFriction(s, 0.0);
        shapes_.push_back(s);
    }
    cpSpace* space_;
    cpBody* cup_;
    std::vector<cpBody*> bodies_;
    std::vector<cpShape*> shapes_;
};

struct Timing {
    double mean = 0.0;
    double p99 = 0.0;
};

Timing summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    Timing t;
    for (double v : ms)
        t.mean += v;
    t.mean /= static_cast<double>(ms.size());
    t.p99 = ms[static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(ms.size()))) - 1];
    return t;
}

void pourAndSettle(Scene& scene, int drops) {
    int made = 0;
    for (int frame = 0; made < drops; ++frame) {
        const int count = std::min(DROPS_PER_FRAME, drops - made);
        made += count;
        scene.pour(frame, count);
        scene.step();
    }
    for (int i = 0; i < SETTLE_FRAMES; ++i)
        scene.step();
}

template <class Step> double timed(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Pours, lets the drops land, then times MEASURED_FRAMES steps.
void run(Scene& scene, int drops) {
    pourAndSettle(scene, drops);
    for (int i = 0; i < MEASURED_FRAMES; ++i)
        scene.ms.push_back(timed([&] { scene.step(); }));
}

// The scenes are deterministic, so step i does the same work in every run: the fastest of the runs
// for each step takes out what other processes on the machine cost.
std::vector<double> fastestPerStep(const std::vector<std::vector<double>>& runs) {
    std::vector<double> out = runs.front();
    for (const auto& r : runs)
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = std::min(out[i], r[i]);
    return out;
}

Timing solo(int drops, bool listeners, long* events) {
    std::vector<std::vector<double>> runs;
    for (int r = 0; r < 2; ++r) {
        AdapterScene scene(listeners);
        run(scene, drops);
        runs.push_back(scene.ms);
        *events = scene.events;
    }
    return summarise(fastestPerStep(runs));
}

} // namespace

int main() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    sched_setaffinity(0, sizeof(one), &one); // one core
    { physics::World quiet; }                // the library's banner goes with the first world

    std::printf(
        "pour into a cup, drops of radius %.1f px, one 1/30 s step (3 x 1/90 s, 10 iterations), one core\n",
        RADIUS);
    {
        // The adapter's contact values (mean elasticity, root of the frictions) and bodies make the
        // same simulation as a bare Chipmunk scene built with the equivalent multiplied values.
        RawScene raw;
        AdapterScene adapter(false);
        pourAndSettle(raw, 500);
        pourAndSettle(adapter, 500);
        std::printf("  500 drops  same positions as a bare Chipmunk scene after %d steps: %s\n",
                    (500 + DROPS_PER_FRAME - 1) / DROPS_PER_FRAME + SETTLE_FRAMES,
                    raw.positions() == adapter.positions() ? "yes" : "NO");
    }
    for (int drops : {500, 2000}) {
        long none = 0, events = 0;
        const Timing plain = solo(drops, false, &none);
        const Timing rules = solo(drops, true, &events);
        std::printf("%5d drops  adapter             mean %6.3f ms  p99 %6.3f ms\n", drops, plain.mean,
                    plain.p99);
        std::printf("%5d drops  adapter, 23 rules   mean %6.3f ms  p99 %6.3f ms  (%ld listener calls)\n",
                    drops, rules.mean, rules.p99, events);

        AdapterScene scene(false);
        pourAndSettle(scene, drops);
        std::vector<double> adapterMs, bareMs;
        for (int i = 0; i < MEASURED_FRAMES; ++i) {
            if (i % 2) { // alternate which goes first
                adapterMs.push_back(timed([&] { scene.step(); }));
                bareMs.push_back(timed([&] { scene.bareStep(); }));
            } else {
                bareMs.push_back(timed([&] { scene.bareStep(); }));
                adapterMs.push_back(timed([&] { scene.step(); }));
            }
        }
        const Timing a = summarise(adapterMs), b = summarise(bareMs);
        std::printf(
            "%5d drops  one world, alternate steps: adapter %6.3f ms, bare chipmunk %6.3f ms, ratio %.3f\n",
            drops, a.mean, b.mean, a.mean / b.mean);
    }
    std::printf("targets: mean at most 2.5 ms at 500 drops; adapter / bare chipmunk at most 1.1\n");
    return 0;
}
