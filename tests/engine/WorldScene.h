#pragma once
#include "engine/DynamicGameObject.h"
#include "engine/GameObject.h"
#include "engine/GameObjectList.h"
#include "engine/LevelRun.h"
#include "engine/Screen.h"
#include "engine/level/Level.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/raster/Bitmap.h"

#include <memory>

// A level scene built in code: the run of LevelRun and a level built from a LEVEL element (an empty
// one unless given), with its view (the real background art), its ground and its collision rules.
// Objects are made with the helpers below or by hand and put in the level's object list; update()
// runs one update of the level, frame() lets one frame of time pass for timers and tweens.
//
//   WorldScene scene;
//   auto box = scene.box(100, 100);   // a dynamic 20 x 20 box, in the object list and the world
//   scene.update();                    // the end test, step, object pass, frame pass, drag hand
//   scene.frame();                     // timers and tweens
template <class L = Level> struct BasicWorldScene : LevelRun {
    explicit BasicWorldScene(int levelIndex = 0, const xml::Element& levelXml = LevelRun::level(),
                             std::uint64_t seed = 7)
        : LevelRun(seed), level(std::make_unique<L>(levelIndex, levelXml)) {}

    ~BasicWorldScene() {
        if (level) level->destroy();
        level.reset();
    }

    GameObjectList& objects() { return level->gameObjects; }
    Screen& screen() { return *level->screen; }
    void update() { level->update(); }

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

    std::unique_ptr<L> level;
};

using WorldScene = BasicWorldScene<>;
