// One full level update (the end test, the physics step with the level's collision rules, the object
// pass and the frame pass of the level view, liquid pass included) of a level with 500 liquid drops
// pouring: an open flow adds one drop per update into a tank, and at its limit of 500 live drops the
// newest pushes the oldest out, so every measured update holds 500 drops and pours one more.
// Beside it, the bare physics step of the very same world, timed on its own between the updates.
// Printed: p50 and p99 of each in ms, by the wall clock and by the thread's processor time (which
// leaves out the waits of a busy machine). Target: p99 of the update at most 5 ms.
#include "engine/DynamicGameObject.h"
#include "engine/LevelRun.h"
#include "engine/level/Level.h"
#include "engine/water/WaterFlow.h"
#include "platform/xml/Parser.h"

#include "Timing.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int DROPS = WaterFlow::COUNT_LIMIT;
constexpr int MEASURED = 600;

// A tank of terrain: a floor and two walls.
constexpr const char* TANK = R"(<LEVEL>
  <DBLOCK id="floor" x="350" y="505"><FIXTURE width="700" height="40"/></DBLOCK>
  <DBLOCK id="left" x="20" y="300"><FIXTURE width="40" height="420"/></DBLOCK>
  <DBLOCK id="right" x="680" y="300"><FIXTURE width="40" height="420"/></DBLOCK>
</LEVEL>)";

// The smallest liquid source: it owns an open flow, updates it at its own update and destroys it.
class Tap : public DynamicGameObject {
  public:
    Tap() : flow(*this, 20, 120, 80, 1e9, false) { flow.isEnabled = true; }
    void updateGameObject() override {
        DynamicGameObject::updateGameObject();
        flow.updateGameObject();
    }
    WaterFlow flow;

  protected:
    void onDestroy() override {
        flow.destroy();
        DynamicGameObject::onDestroy();
    }
};

} // namespace

int main() {
    LevelRun run;
    Level level(0, xml::Parser::parse(TANK));
    level.monstersToFeed = 1; // playing, not ending
    auto tap = level.gameObjects.add(std::make_shared<Tap>());
    while (static_cast<int>(tap->flow.particles().size()) < DROPS) {
        level.update();
        run.frame();
    }
    std::vector<double> update, updateCpu, step, stepCpu;
    for (int i = 0; i < MEASURED; ++i) {
        auto t = std::chrono::steady_clock::now();
        double c = threadCpuMs();
        level.update();
        updateCpu.push_back(threadCpuMs() - c);
        update.push_back(msSince(t));
        run.frame();
        t = std::chrono::steady_clock::now();
        c = threadCpuMs();
        run.world.step(Level::TIME_STEP);
        stepCpu.push_back(threadCpuMs() - c);
        step.push_back(msSince(t));
    }
    std::printf("level update with %zu pouring drops (step, rules, object pass, frame pass with the liquid pass),"
                " target p99 <= 5 ms:\n",
                tap->flow.particles().size());
    std::printf("  wall clock      p50 %.3f ms, p99 %.3f ms\n", percentile(update, 0.5), percentile(update, 0.99));
    std::printf("  processor time  p50 %.3f ms, p99 %.3f ms\n", percentile(updateCpu, 0.5),
                percentile(updateCpu, 0.99));
    std::printf("bare physics step of the same world:\n");
    std::printf("  wall clock      p50 %.3f ms, p99 %.3f ms\n", percentile(step, 0.5), percentile(step, 0.99));
    std::printf("  processor time  p50 %.3f ms, p99 %.3f ms\n", percentile(stepCpu, 0.5), percentile(stepCpu, 0.99));
    level.destroy();
    return 0;
}
