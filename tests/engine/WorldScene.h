#pragma once
#include "engine/DynamicGameObject.h"
#include "engine/GameObject.h"
#include "engine/GameObjectList.h"
#include "engine/RunContext.h"
#include "engine/Screen.h"
#include "engine/level/Level.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"
#include "platform/raster/Bitmap.h"
#include "platform/system/Random.h"
#include "platform/system/TimerService.h"
#include "platform/system/VirtualClock.h"
#include "platform/tween/TweenEngine.h"

#include <cmath>
#include <memory>

// A level scene built in code: the run's services on a virtual clock (timers, tweens, a seeded random
// source), one physics world, a stage with the main container, a level and its view (with the real
// background art). Objects are made with the helpers below or by hand and put in the level's object
// list; update() runs one update of play, frame() lets one frame of time pass for timers and tweens.
//
//   WorldScene scene;
//   auto box = scene.box(100, 100);              // a dynamic 20 x 20 box, in the list and the world
//   scene.update();                               // step, object pass, frame pass
struct WorldScene {
    static constexpr double FRAME_MS = 1000.0 / 30;

    explicit WorldScene(int levelIndex = 0)
        : stage(std::make_shared<display::Stage>(700, 525)), main(std::make_shared<display::Sprite>()),
          random(7), run(context()) {
        stage->addChild(main);
        world.setGravity({0, 300});
        level = std::make_unique<Level>(levelIndex);
        screen = std::make_unique<Screen>(std::make_shared<display::Sprite>(), levelIndex);
        GameObject::setScreen(screen.get());
    }

    ~WorldScene() {
        if (level) level->destroy();
        if (screen) screen->destroy();
        screen.reset();
        level.reset();
    }

    RunContext context() {
        RunContext c;
        c.timers = &timers;
        c.tweens = &tweens;
        c.random = &random;
        c.stage = main.get();
        c.world = &world;
        return c;
    }

    GameObjectList& objects() { return level->gameObjects; }

    // Time passes for one frame: the clock, then timers and tweens, as the program does.
    void frame(double ms = FRAME_MS) {
        clock.advance(static_cast<std::int64_t>(std::llround(ms)));
        timers.update();
        tweens.update(ms / 1000.0);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // One update of play: the physics step, the object pass (a marked object is destroyed right after
    // its update and its slot emptied) and the view's frame pass.
    void update() {
        world.step(Level::TIME_STEP);
        GameObjectList& list = objects();
        for (std::size_t i = 0; i < list.size(); ++i) {
            GameObject* o = list[i];
            if (!o || o->isDestroyed()) continue;
            o->updateGameObject();
            if (o->state == GameObject::MUST_BE_DESTROYED) {
                o->destroy();
                list.empty(i);
            }
        }
        screen->update();
    }

    static std::shared_ptr<physics::Body> boxBody(double x, double y, double w = 20, double h = 20,
                                                  physics::BodyType type = physics::BodyType::Dynamic) {
        auto body = physics::Body::create(type, {x, y});
        body->addShape(physics::Shape::box(w, h));
        return body;
    }

    // A world object of the given kind over a box body at (x, y), in the world and the object list.
    template <class T = DynamicGameObject, class... Args>
    std::shared_ptr<T> box(double x, double y, physics::BodyType type = physics::BodyType::Dynamic, Args&&... args) {
        auto o = std::make_shared<T>(std::forward<Args>(args)...);
        o->body = boxBody(x, y, 20, 20, type);
        GameObject::setObjectOf(*o->body, o.get());
        world.addBody(o->body);
        return objects().add(o);
    }

    // A clip of `frames` solid 4 x 4 frames owned by `owner`.
    static std::shared_ptr<BitmapDrawClip> clipFor(GameObject& owner, int frames = 1) {
        std::vector<BitmapdataFrameSet::Frame> pictures;
        std::vector<raster::IntPoint> shifts;
        for (int i = 0; i < frames; ++i) {
            pictures.push_back(std::make_shared<raster::Bitmap>(4, 4, true, 0xFF336699u));
            shifts.push_back({-2, -2});
        }
        auto set = std::make_shared<BitmapdataFrameSet>(std::move(pictures), std::move(shifts));
        return std::make_shared<BitmapDrawClip>(set, raster::BlendMode::Normal, &owner);
    }

    std::shared_ptr<display::Stage> stage;
    std::shared_ptr<display::Sprite> main;
    sys::VirtualClock clock;
    sys::TimerService timers{clock};
    tween::TweenEngine tweens;
    sys::Random random;
    physics::World world;
    RunContext::Scope run;
    std::unique_ptr<Level> level;
    std::unique_ptr<Screen> screen;
};
