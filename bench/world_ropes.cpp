// Level updates (the end test, the physics step with the collision rules, the object pass and the
// frame pass of the level view) of a level read from level XML holding a rope near the reader's bound
// of 300 links, laid in a zigzag under a ceiling and holding a block: first as a thick metal chain
// that falls and swings, then as a fuse lit at its middle that burns towards both ends.
// Printed: p50 and p99 of the update in ms for each, and the update's p50 for the bare level.
#include "engine/LevelRun.h"
#include "engine/level/Level.h"
#include "engine/rope/ChainRope.h"
#include "engine/rope/FiringRopeLink.h"
#include "platform/xml/Parser.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int SETTLE = 30;
constexpr int MEASURED = 300;

// A ceiling and a floor; with a rope, one of `type` from the ceiling to a block along a zigzag of legs
// 1000 px wide: some 9000 px of fuse (about 280 links of 33 px) or 7000 px of chain (about 270 links
// of 26.4 px).
std::string levelXml(const std::string& type) {
    std::string xml = "<LEVEL>"
                      "<DBLOCK id='top' x='350' y='10'><FIXTURE width='760' height='20' x='0' y='0' angle='0'/></DBLOCK>"
                      "<DBLOCK id='floor' x='350' y='515'><FIXTURE width='760' height='20' x='0' y='0' angle='0'/></DBLOCK>"
                      "<GAME_BLOCK id='b' type='METAL_BLOCK2' x='350' y='300'/>";
    if (!type.empty()) {
        xml += "<ROPE object1='top' object2='b' type='" + type + "'><NODE x='350' y='20'/>";
        const int legs = type == "FIRE" ? 9 : 7;
        for (int i = 0; i < legs; ++i)
            xml += std::string("<NODE x='") + (i % 2 ? "850" : "-150") + "' y='" + std::to_string(40 + 20 * i) + "'/>";
        xml += "<NODE x='350' y='270'/></ROPE>";
    }
    return xml + "</LEVEL>";
}

double percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

struct Timing {
    double p50, p99;
    std::size_t links;
};

Timing run(const std::string& type, bool light) {
    LevelRun run;
    Level level(0, xml::Parser::parse(levelXml(type)));
    level.monstersToFeed = 1; // playing, not ending
    ChainRope* rope = nullptr;
    for (std::size_t i = 0; i < level.gameObjects.size(); ++i)
        if (auto* r = dynamic_cast<ChainRope*>(level.gameObjects[i])) rope = r;
    for (int i = 0; i < SETTLE; ++i) {
        level.update();
        run.frame();
    }
    const std::size_t links = rope ? rope->linkObjects.size() : 0;
    if (light && rope) rope->linkObjects[links / 2]->fireObject();
    std::vector<double> times;
    for (int i = 0; i < MEASURED; ++i) {
        const auto t = std::chrono::steady_clock::now();
        level.update();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count());
        run.frame();
    }
    level.destroy();
    return {percentile(times, 0.5), percentile(times, 0.99), links};
}

} // namespace

int main() {
    const Timing bare = run("", false);
    const Timing chain = run("METAL2", false);
    const Timing fuse = run("FIRE", true);
    std::printf("level update without a rope:                     p50 %.3f ms, p99 %.3f ms\n", bare.p50, bare.p99);
    std::printf("with a hanging chain of %zu links:               p50 %.3f ms, p99 %.3f ms\n", chain.links, chain.p50,
                chain.p99);
    std::printf("with a fuse of %zu links burning from its middle: p50 %.3f ms, p99 %.3f ms\n", fuse.links, fuse.p50,
                fuse.p99);
    return 0;
}
