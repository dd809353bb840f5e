#pragma once
#include "engine/Landscape.h"
#include "engine/WorldScene.h"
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

// The scene of WorldScene with its level read from level XML by the level reader, and the player's
// hand on the stage.
//
//   ReaderScene scene(levelXml("<LEVEL><GAME_BLOCK id='1' type='WHEEL' x='100' y='100'/></LEVEL>"));
//   auto* wheel = scene.as<GameBlock>("1");
struct ReaderScene : WorldScene {
    explicit ReaderScene(const xml::Element& level, int levelIndex = 0, std::uint64_t seed = 7)
        : WorldScene(levelIndex, level, seed), landscape(this->level->landscape.get()) {}

    GameObject* byId(std::string_view id) const { return landscape->getObjectById(id); }
    template <class T> T* as(std::string_view id) const { return dynamic_cast<T*>(byId(id)); }

    // The pointer goes to a point of the object (its centre unless given, in its own frame) and
    // presses there: the level's drag hand takes hold of it.
    void grab(GameObject& o, physics::Vec2 at = {0, 0}) {
        const physics::Vec2 p = o.body->localToWorld(at);
        stage->mouseMove(p.x, p.y);
        stage->mouseDown(p.x, p.y);
    }
    // The pointer moves, and the hand pulls towards it.
    void pull(physics::Vec2 to) { stage->mouseMove(to.x, to.y); }
    void letGo() { stage->mouseUp(stage->mouseX(), stage->mouseY()); }
    void updates(int n) {
        for (int i = 0; i < n; ++i)
            update();
    }

    Landscape* landscape;
};
