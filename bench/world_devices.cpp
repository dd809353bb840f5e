// One full level update (the end test, the physics step with the level's collision rules, the object
// pass and the frame pass of the level view) of the fixture level that holds every device kind of
// the game under a block of about 500 liquid drops (tests/fixtures/levels/devices-all.xml), read by
// the level reader with the game's own art. The fan and both magnets are on, the pusher strikes
// every second; the drops pour over the devices and pile on the floor. Runs on one core.
// Printed: p50 and p99 of the update in ms, by the wall clock and by the processor time of the thread
// (which leaves out the waits of a busy machine), against the target of at most 5 ms at p99.
#include "Timing.h"
#include "art/Library.h"
#include "engine/LevelRun.h"
#include "engine/field/FieldObject.h"
#include "engine/jump/JumpObject.h"
#include "engine/level/Level.h"
#include "engine/water/WaterParticle.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/PreRenderTasks.h"
#include "platform/xml/Parser.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double TARGET_P99_MS = 5;
constexpr int SETTLE = 30;
constexpr int MEASURED = 900;
constexpr int STRIKE_EVERY = 30;

void buildArtCache() {
    const art::Library& library = art::Library::instance();
    for (auto& task : PreRenderTasks::create(library))
        while (!task->isCompleted())
            task->doStep();
    GameDataStore::initBds(library);
}

std::string fixture() {
    std::ifstream in(std::string(GUZZLE_SOURCE_DIR) + "/tests/fixtures/levels/devices-all.xml");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void pinToOneCore() {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(std::max(0, sched_getcpu()), &one);
    sched_setaffinity(0, sizeof one, &one);
}

} // namespace

int main() {
    pinToOneCore();
    buildArtCache();
    LevelRun run;
    Level level(0, xml::Parser::parse(fixture()));

    std::vector<JumpObject*> pushers;
    int drops = 0, devices = 0;
    for (std::size_t i = 0; i < level.gameObjects.size(); ++i) {
        GameObject* o = level.gameObjects[i];
        if (dynamic_cast<WaterParticle*>(o)) ++drops;
        if (auto* field = dynamic_cast<FieldObject*>(o)) field->onClick(nullptr);
        if (auto* pusher = dynamic_cast<JumpObject*>(o)) pushers.push_back(pusher);
    }
    devices = static_cast<int>(level.gameObjects.size()) - drops;
    for (int i = 0; i < SETTLE; ++i) {
        level.update();
        run.frame();
    }

    std::vector<double> wall, cpu;
    for (int i = 0; i < MEASURED; ++i) {
        if (i % STRIKE_EVERY == 0)
            for (JumpObject* p : pushers)
                p->onClick();
        const auto t = std::chrono::steady_clock::now();
        const double c = threadCpuMs();
        level.update();
        cpu.push_back(threadCpuMs() - c);
        wall.push_back(msSince(t));
        run.frame();
    }
    int left = 0;
    for (std::size_t i = 0; i < level.gameObjects.size(); ++i)
        if (auto* d = dynamic_cast<WaterParticle*>(level.gameObjects[i]); d && !d->isDestroyed()) ++left;
    std::printf("level update, every device kind, %d drops (%d left at the end), %d other objects:\n", drops,
                left, devices);
    for (const auto& [name, times] : {std::pair{"wall clock", &wall}, std::pair{"processor time", &cpu}}) {
        const double p50 = percentile(*times, 0.5), p99 = percentile(*times, 0.99);
        std::printf("  %-14s p50 %.3f ms, p99 %.3f ms (target p99 at most %.0f ms: %s)\n", name, p50, p99,
                    TARGET_P99_MS, p99 <= TARGET_P99_MS ? "met" : "NOT met");
    }
    level.destroy();
    return 0;
}
