// The level reader under libFuzzer: every input is read as level XML text (a LEVEL element, or a
// LEVELS document whose first LEVEL is played), built into a level with its view, and played for a
// few updates. A refused document (ParseError, LevelXmlError) is an answer; anything else that
// escapes, and every crash, leak or undefined behaviour the sanitizers find, is a fault.
//
//   ./dev fuzz [SECONDS]     builds build-fuzz/ with clang and runs this from the fixtures' corpus
#include "engine/RunContext.h"
#include "engine/level/Level.h"
#include "engine/level/LevelXmlError.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/physics/World.h"
#include "platform/raster/Bitmap.h"
#include "platform/system/Random.h"
#include "platform/system/TimerService.h"
#include "platform/system/VirtualClock.h"
#include "platform/tween/TweenEngine.h"
#include "platform/xml/ParseError.h"
#include "platform/xml/Parser.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

// Updates each level is played for.
constexpr int UPDATES = 3;

// The run's services, one stage and one physics world for every input, and a small stand-in for
// the decoration pictures of the art cache (the cache itself takes long to build).
struct Harness {
    Harness() : stage(std::make_shared<display::Stage>(700, 525)), main(std::make_shared<display::Sprite>()) {
        stage->addChild(main);
        for (int i = 0; i < 14; ++i)
            GameDataStore::decorations.push_back(std::make_shared<BitmapdataFrameSet>(
                std::vector<BitmapdataFrameSet::Frame>{std::make_shared<raster::Bitmap>(8, 8, true, 0xFF806040u)},
                std::vector<raster::IntPoint>{{-4, -4}}));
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

    void play(const xml::Element& levelXml) {
        RunContext::Scope run(context());
        try {
            Level level(0, levelXml);
            for (int i = 0; i < UPDATES; ++i) {
                level.update();
                clock.advance(33);
                timers.update();
                tweens.update(1.0 / 30);
            }
            level.destroy();
        } catch (const LevelXmlError&) {
        }
        world.clear();
    }

    std::shared_ptr<display::Stage> stage;
    std::shared_ptr<display::Sprite> main;
    sys::VirtualClock clock;
    sys::TimerService timers{clock};
    tween::TweenEngine tweens;
    sys::Random random{11};
    physics::World world;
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
