#pragma once
#include "engine/Landscape.h"
#include "engine/WorldScene.h"
#include "platform/physics/PivotJoint.h"
#include "platform/xml/Element.h"
#include "platform/xml/Parser.h"

#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

// Text pieces joined (GCC 12 warns falsely about long chains of + on strings).
inline std::string joined(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts)
        out.append(p);
    return out;
}

// Level XML of the fixtures folder (tests/fixtures/levels/NAME.xml), or of a text.
inline xml::Element levelFixture(const std::string& name) {
    std::ifstream in(std::string(GUZZLE_SOURCE_DIR) + "/tests/fixtures/levels/" + name + ".xml");
    std::stringstream text;
    text << in.rdbuf();
    return xml::Parser::parse(text.str());
}
inline xml::Element levelXml(std::string_view text) {
    return xml::Parser::parse(text);
}

// The scene of WorldScene with a level read from level XML by the level reader.
//
//   ReaderScene scene(levelXml("<LEVEL><GAME_BLOCK id='1' type='WHEEL' x='100' y='100'/></LEVEL>"));
//   auto* wheel = scene.as<GameBlock>("1");
struct ReaderScene : WorldScene {
    explicit ReaderScene(const xml::Element& level, int levelIndex = 0) : WorldScene(levelIndex) {
        landscape = std::make_unique<Landscape>(screen->sprite, objects(), *this->level, level);
    }
    ~ReaderScene() {
        if (level) level->destroy();
        if (landscape) landscape->destroy();
    }

    GameObject* byId(std::string_view id) const { return landscape->getObjectById(id); }
    template <class T> T* as(std::string_view id) const { return dynamic_cast<T*>(byId(id)); }

    // The level's drag hand takes hold of the object's body at a point of its own (its centre unless
    // given), as a press on it does.
    void grab(GameObject& o, physics::Vec2 at = {0, 0}) {
        if (!level->hand) {
            level->hand = physics::PivotJoint::create(world.staticBody(), nullptr, {0, 0}, {0, 0});
            level->hand->setStiff(false);
            world.addJoint(level->hand);
        }
        o.onHandConnect();
        level->hand->setBodyB(o.body);
        level->hand->setAnchorB(at);
        level->hand->setAnchorA(o.body->localToWorld(at));
        level->hand->setMaxForce(o.body->mass() * 100000.0 / 3);
        level->hand->setFrequency(5);
        level->hand->setActive(true);
    }
    // The hand pulls towards a point.
    void pull(physics::Vec2 to) { level->hand->setAnchorA(to); }
    void letGo() { level->hand->setActive(false); }
    void updates(int n) {
        for (int i = 0; i < n; ++i)
            update();
    }

    std::unique_ptr<Landscape> landscape;
};
