// The level view of a small scene built in code, to look at the world objects' clips, a joint pin,
// an explosion and the view's shake on the stage as a player sees them:
//
//   level_view OUT.png [LEVEL_INDEX] [UPDATES_AFTER_THE_BLAST]
//
// Builds the whole art cache, an empty level of the index (its view and background), a stack of metal and
// plastic blocks and a monster on a floor, two of the blocks pinned together; after 20 updates a
// dynamite blast of radius 120 goes off among them and the view shakes (10 updates, 6 px), and the
// stage is written after the given number of further updates (default 6: mid-animation, shaken).

#include "engine/DynamicGameObject.h"
#include "engine/GameObject.h"
#include "engine/JointTypes.h"
#include "engine/LevelRun.h"
#include "engine/Screen.h"
#include "engine/explosive/ExplosionManager.h"
#include "engine/level/Level.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/PreRenderArtCache.h"
#include "platform/app/StageSurface.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"
#include "platform/system/SteadyClock.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace {

constexpr double FLOOR_Y = 470;

// A block whose physics box matches the first frame of its picture set.
std::shared_ptr<DynamicGameObject> block(Level& level, physics::World& world, const GameDataStore::FrameSet& set,
                                         double x, double y, int layer) {
    auto o = std::make_shared<DynamicGameObject>();
    const raster::Bitmap& picture = set->getFrame(0);
    o->body = physics::Body::create(physics::BodyType::Dynamic, {x, y});
    o->body->addShape(physics::Shape::box(picture.width() - 4, picture.height() - 4, {}, 0,
                                          physics::Material::steel()));
    GameObject::setObjectOf(*o->body, o.get());
    world.addBody(o->body);
    level.gameObjects.add(o);
    o->addCustomClip(std::make_shared<BitmapDrawClip>(set, raster::BlendMode::Normal, o.get()), layer);
    return o;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: level_view OUT.png [LEVEL_INDEX] [UPDATES_AFTER_THE_BLAST]\n");
        return 2;
    }
    const int levelIndex = argc > 2 ? std::atoi(argv[2]) : 7;
    const int after = argc > 3 ? std::atoi(argv[3]) : 6;
    try {
        sys::SteadyClock budgetClock;
        PreRenderArtCache cache(budgetClock);
        while (cache.hasTasks())
            cache.update();
        cache.dropLoader();
        cache.initBds();

        LevelRun run;
        physics::World& world = run.world;
        ExplosionManager explosions;
        Level level(levelIndex, LevelRun::level());
        Screen& screen = *level.screen;

        auto floor = physics::Body::create(physics::BodyType::Static, {350, FLOOR_Y + 20});
        floor->addShape(physics::Shape::box(700, 40));
        world.addBody(floor);

        const auto& metals = GameDataStore::metals;
        const auto& plastics = GameDataStore::plastics;
        block(level, world, metals[1], 300, FLOOR_Y - 30, Renderer::OBJECTS);
        block(level, world, metals[1], 360, FLOOR_Y - 30, Renderer::OBJECTS);
        auto top = block(level, world, metals[0], 330, FLOOR_Y - 90, Renderer::OBJECTS);
        auto side = block(level, world, plastics[0], 460, FLOOR_Y - 20, Renderer::OBJECTS);
        auto over = block(level, world, plastics[2], 460, FLOOR_Y - 80, Renderer::OBJECTS);
        auto joint = side->addJoint({460, FLOOR_Y - 50}, JointTypes::REVOLUTE, over->body);
        if (joint) over->addJoint({460, FLOOR_Y - 50}, JointTypes::REVOLUTE, side->body, &*joint);
        block(level, world, GameDataStore::monsters[0][0], 200, FLOOR_Y - 40, Renderer::MONSTERS);

        for (int i = 0; i < 20; ++i) {
            run.tweens.update(1.0 / 30);
            explosions.update();
            level.update();
        }
        explosions.add(380, FLOOR_Y - 40, 120);
        screen.shake(10, 6);
        for (int i = 0; i < after; ++i) {
            run.frame();
            explosions.update();
            level.update();
        }
        app::StageSurface surface(700, 525);
        surface.render(*run.stage);
        const std::string error = surface.writePng(argv[1]);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%s: level index %d, %d updates after the blast, view at (%g, %g)\n", argv[1], levelIndex,
                    after, screen.sprite->x(), screen.sprite->y());
        level.destroy();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "level_view: %s\n", e.what());
        return 1;
    }
}
