// One full level update (the end test, the physics step with the level's 23 collision rules
// registered, the object pass and the frame pass of the level view) of a level holding 100 dynamic
// blocks, each drawn by a turned bitmap clip, piled in a box; beside it the bare physics step of the
// very same world. The two alternate on one world, update then step, so that both meet the same
// pile; each is timed on its own. Printed: p50 and p99 of each in ms, and their ratio.
#include "Timing.h"
#include "engine/DynamicGameObject.h"
#include "engine/LevelRun.h"
#include "engine/Screen.h"
#include "engine/level/Level.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"
#include "platform/raster/Bitmap.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int BLOCKS = 100;
constexpr double SIDE = 26;
constexpr int SETTLE = 60;
constexpr int MEASURED = 600;

// A block's picture: a light square with a dark rim, registration point in the middle.
std::shared_ptr<BitmapdataFrameSet> blockPicture() {
    const int s = int(SIDE);
    auto b = std::make_shared<raster::Bitmap>(s, s, true, 0xFF3A4450u);
    b->fillRect({2, 2, s - 4, s - 4}, 0xFF9AB0C4u);
    return std::make_shared<BitmapdataFrameSet>(std::vector<BitmapdataFrameSet::Frame>{b},
                                                std::vector<raster::IntPoint>{{-s / 2, -s / 2}});
}

void addWall(physics::World& world, double x, double y, double w, double h) {
    auto wall = physics::Body::create(physics::BodyType::Static, {x, y});
    wall->addShape(physics::Shape::box(w, h));
    world.addBody(wall);
}

} // namespace

int main() {
    LevelRun run;
    physics::World& world = run.world;
    Level level(0, LevelRun::level());
    level.monstersToFeed = 1; // playing, not ending

    addWall(world, 350, 515, 700, 20);
    addWall(world, 130, 300, 20, 440);
    addWall(world, 570, 300, 20, 440);
    auto picture = blockPicture();
    for (int i = 0; i < BLOCKS; ++i) {
        auto o = level.gameObjects.add(std::make_shared<DynamicGameObject>());
        const double x = 160 + (i % 12) * (SIDE + 6) + (i / 12 % 2) * 8, y = 480 - (i / 12) * (SIDE + 4);
        o->body = physics::Body::create(physics::BodyType::Dynamic, {x, y}, 0.1 * (i % 7));
        o->body->addShape(physics::Shape::box(SIDE, SIDE, {}, 0, physics::Material::wood()));
        GameObject::setObjectOf(*o->body, o.get());
        world.addBody(o->body);
        o->addCustomClip(std::make_shared<BitmapDrawClip>(picture, raster::BlendMode::Normal, o.get()),
                         Renderer::OBJECTS);
    }
    for (int i = 0; i < SETTLE; ++i)
        level.update();

    std::vector<double> update, step;
    for (int i = 0; i < MEASURED; ++i) {
        auto t = std::chrono::steady_clock::now();
        level.update();
        update.push_back(msSince(t));
        t = std::chrono::steady_clock::now();
        world.step(Level::TIME_STEP);
        step.push_back(msSince(t));
        // Every 50 updates a block is thrown up, so the pile keeps moving.
        if (i % 50 == 0) level.gameObjects[std::size_t(i / 50)]->body->setVelocity({40, -300});
    }
    const double u50 = percentile(update, 0.5), u99 = percentile(update, 0.99);
    const double s50 = percentile(step, 0.5), s99 = percentile(step, 0.99);
    std::printf("level update (step, object pass, frame pass), %d blocks: p50 %.3f ms, p99 %.3f ms\n", BLOCKS, u50,
                u99);
    std::printf("bare physics step of the same world:                 p50 %.3f ms, p99 %.3f ms\n", s50, s99);
    std::printf("update / step: %.2f (p50), %.2f (p99)\n", u50 / s50, u99 / s99);
    level.destroy();
    return 0;
}
