// The level reader under libFuzzer: every input is read as level XML text (a LEVEL element, or a
// LEVELS document whose first LEVEL is played), built into a level with its view, and played for a
// few updates. A refused document (ParseError, LevelXmlError) is an answer; anything else that
// escapes, and every crash, leak or undefined behaviour the sanitizers find, is a fault.
//
//   ./dev fuzz [SECONDS]     builds build-fuzz/ with clang and runs this from the fixtures' corpus
#include "engine/Landscape.h"
#include "engine/LevelRun.h"
#include "engine/level/Level.h"
#include "engine/level/LevelXmlError.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/raster/Bitmap.h"
#include "platform/xml/ParseError.h"
#include "platform/xml/Parser.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

// Updates each level is played for.
constexpr int UPDATES = 3;

// The run of a test level (services on a virtual clock, one stage, one physics world) for every
// input, and a small stand-in for the decoration pictures of the art cache, which takes long to build.
struct Harness : LevelRun {
    Harness() {
        for (int i = 0; i < 14; ++i)
            GameDataStore::decorations.push_back(std::make_shared<BitmapdataFrameSet>(
                std::vector<BitmapdataFrameSet::Frame>{std::make_shared<raster::Bitmap>(8, 8, true, 0xFF806040u)},
                std::vector<raster::IntPoint>{{-4, -4}}));
    }

    void play(const xml::Element& levelXml) {
        // The reader refuses a faulty level before it builds anything; asked first, the same
        // validation spares the level view that a refused level would make and take down again.
        if (!Landscape::faults(levelXml).empty()) return;
        try {
            Level level(0, levelXml);
            for (int i = 0; i < UPDATES; ++i) {
                level.update();
                frame();
            }
            level.destroy();
        } catch (const LevelXmlError&) {
        }
        world.clear();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    xml::Element root("LEVEL");
    try {
        root = xml::Parser::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const xml::ParseError&) {
        return 0;
    }
    const xml::Element* level = root.name() == "LEVEL" ? &root : root.firstChild("LEVEL");
    if (level) harness.play(*level);
    return 0;
}
