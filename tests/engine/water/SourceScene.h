#pragma once
#include "engine/BodyTypes.h"
#include "engine/MonsterScene.h"
#include "engine/water/Cannon.h"
#include "engine/water/LiquidSourceArt.h"
#include "engine/water/Professor.h"
#include "engine/water/WaterFlow.h"
#include "engine/water/WaterParticle.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"

#include <memory>
#include <string>
#include <vector>

// Level XML pieces and a scene for the liquid sources' tests.
namespace sourcetest {

inline std::string professor(const std::string& id, double x, double y, const std::string& more = "") {
    return joined({"<WATER id='", id, "' x='", std::to_string(x), "' y='", std::to_string(y), "' ", more, "/>"});
}
inline std::string cannon(const std::string& id, double x, double y, const std::string& more = "") {
    return joined({"<CANNON id='", id, "' x='", std::to_string(x), "' y='", std::to_string(y), "' ", more, "/>"});
}

} // namespace sourcetest

// A level with liquid sources, where time passes with each update as in the game.
struct SourceScene : MonsterScene {
    explicit SourceScene(const std::string& inner, int levelIndex = 0)
        : MonsterScene(monstertest::level(inner), levelIndex) {}

    // n frames as the program runs them: the stage steps the live clips (the sources' art), the
    // level updates, then time passes.
    void play(int n = 1) {
        for (int i = 0; i < n; ++i) {
            stage->advanceFrame();
            update();
            frame();
        }
    }

    Professor& professor(const std::string& id = "p") { return *as<Professor>(id); }
    Cannon& cannon(const std::string& id = "c") { return *as<Cannon>(id); }

    // A static box that professors stand on (it carries LEGS_PLATFORM, as wood and moving platforms
    // do), in the object list and the world.
    std::shared_ptr<DynamicGameObject> platform(double x, double y, double w = 80, double h = 20) {
        auto o = std::make_shared<DynamicGameObject>();
        o->body = boxBody(x, y, w, h, physics::BodyType::Static);
        o->body->addType(BodyTypes::LEGS_PLATFORM);
        GameObject::setObjectOf(*o->body, o.get());
        world.addBody(o->body);
        return objects().add(o);
    }
    // A drop of no flow (placed liquid), at rest at (x, y).
    std::shared_ptr<WaterParticle> drop(double x, double y) {
        return objects().add(std::make_shared<WaterParticle>(x, y, physics::Vec2{}, nullptr));
    }
    // The drops of the object list still in play.
    std::vector<WaterParticle*> drops() {
        std::vector<WaterParticle*> out;
        for (std::size_t i = 0; i < objects().size(); ++i)
            if (auto* d = dynamic_cast<WaterParticle*>(objects()[i]); d && d->state == GameObject::NORMAL)
                out.push_back(d);
        return out;
    }
};
