// Frames of the liquid pass as a player sees it, to judge the liquid: drops poured by a simulated
// flow (the game's drop body, launch and one drop per update) onto a floor and a step, drawn by the
// level renderer with the real disc and fire art over each background, under a terrain picture and
// a wooden block.
//
//   liquid_scenes OUT_FOLDER [BACKGROUND...]
//
// Each background (every one of Back11 to Back52 when none is named) gets <Background>_<scene>.png
// for the scenes: stream (the first drops in flight), pour (a stream into a growing puddle), puddle
// (settled liquid on the floor), burning (the puddle catching fire from the left, and a burning
// stream) and flood (2000 drops poured over the whole stage). <scene>.png shows the scene over every
// background at half size, and Zoom.png parts of the first background's scenes at four times
// their size.

#include "ArtToolSupport.h"
#include "art/Library.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/WaterDropList.h"
#include "game/display/render/WaterRenderer.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/LiquidFireTask.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"
#include "platform/raster/Copy.h"
#include "platform/raster/Png.h"
#include "utils/BDUtils.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int W = 700, H = 525;
constexpr double GROUND_Y = 450, STEP_Y = 330, STEP_X = 190, WALL_X = 640;
constexpr double STEP_TIME = 1.0 / 30;

using FrameSetPtr = std::shared_ptr<const BitmapdataFrameSet>;

FrameSetPtr still(std::shared_ptr<raster::Bitmap> b, raster::IntPoint shift = {}) {
    return std::make_shared<BitmapdataFrameSet>(std::vector<BitmapdataFrameSet::Frame>{std::move(b)},
                                                std::vector<raster::IntPoint>{shift});
}

// The ground picture cut to the floor, the step and the wall, as a level's terrain picture.
FrameSetPtr terrainPicture() {
    auto ground = arttools::groundCutTo({{-20, GROUND_Y, W + 40, H - GROUND_Y + 20},
                                         {-20, STEP_Y, STEP_X + 20, GROUND_Y - STEP_Y + 1},
                                         {WALL_X, GROUND_Y - 160, 80, 161}});
    raster::IntPoint offset;
    return still(BDUtils::getRegionBySprite(ground, &offset, {0, 0, W, H}), offset);
}

FrameSetPtr picture(const std::string& symbol) {
    raster::IntPoint offset;
    auto bitmap = BDUtils::getBitmapdataBySprite(art::Library::instance().create(symbol), &offset, true);
    return still(bitmap, offset);
}

// Drops poured the way a flow pours them, on the terrain's solid boxes.
class Pour {
  public:
    Pour() {
        world_.setGravity({0, 300});
        auto ground = physics::Body::create(physics::BodyType::Static);
        // Terrain boxes reach 3 px beyond the picture, as the level reader makes them.
        addBox(*ground, -20, GROUND_Y - 3, W + 40, 100);
        addBox(*ground, -20, STEP_Y - 3, STEP_X + 23, GROUND_Y - STEP_Y);
        addBox(*ground, WALL_X - 3, GROUND_Y - 163, 90, 170);
        world_.addBody(ground);
    }

    // One update: the drops age, a flow at (x, y) aimed at `angle` degrees adds one drop, the world steps.
    void update(bool pouring, double x = 150, double y = STEP_Y - 60, double angle = -12) {
        for (auto& d : drops_)
            ++d.frame;
        if (pouring) {
            const double a = angle * 3.14159265358979 / 180;
            auto body = physics::Body::create(physics::BodyType::Dynamic, {x, y});
            auto circle = physics::Shape::circle(10, {}, physics::Material{0.2, 0, 0, 0.01, 0});
            circle->setFilter(4, 7);
            body->addShape(circle);
            world_.addBody(body);
            body->applyImpulse({48 * std::cos(a) * STEP_TIME, 48 * std::sin(a) * STEP_TIME});
            drops_.push_back({body, 0});
        }
        world_.step(STEP_TIME);
    }

    // The drops as the pass reads them; `burning` picks those on fire and how far their burning is.
    void fill(WaterDropList& list, const std::function<double(double, double)>& burnt = {}) const {
        list.drops.clear();
        for (const auto& d : drops_) {
            const physics::Vec2 p = d.body->position(), v = d.body->velocity();
            if (p.x < -10 || p.x > W + 10 || p.y > H + 10) continue;
            WaterDrop w;
            w.x = p.x, w.y = p.y, w.vx = v.x, w.vy = v.y, w.frame = d.frame;
            if (burnt) {
                const double share = burnt(p.x, p.y); // burnt share of the 1000 ms, below 0: not burning
                if (share >= 0) w.isFiring = true, w.destroyTime = 1000 * (1 - share);
            }
            list.drops.push_back(w);
        }
    }

    std::size_t size() const { return drops_.size(); }

  private:
    struct Drop {
        std::shared_ptr<physics::Body> body;
        int frame;
    };
    static void addBox(physics::Body& b, double x, double y, double w, double h) {
        b.addShape(physics::Shape::box(w, h, {x + w / 2, y + h / 2}));
    }
    physics::World world_;
    std::vector<Drop> drops_;
};

struct Scene {
    std::string name;
    WaterDropList drops;
};

std::vector<Scene> scenes() {
    std::vector<Scene> out;
    auto add = [&](const std::string& name, const Pour& pour,
                   const std::function<double(double, double)>& burnt = {}) {
        out.push_back({name, {}});
        pour.fill(out.back().drops, burnt);
    };
    {
        Pour pour;
        for (int i = 0; i < 28; ++i)
            pour.update(true);
        add("stream", pour);
        for (int i = 0; i < 110; ++i)
            pour.update(true);
        add("pour", pour);
        for (int i = 0; i < 170; ++i)
            pour.update(i < 60);
        add("puddle", pour);
        // Fire came in from the left: the far left has burnt longest, the front is just catching.
        add("burning", pour, [](double x, double) { return x < 330 ? (330 - x) / 180 : -1; });
    }
    {
        Pour pour;
        for (int i = 0; i < 60; ++i)
            pour.update(true, 120, 80, 10);
        add("firestream", pour, [](double, double) { return 0.3; });
    }
    {
        // 2000 drops: four flows over the stage.
        Pour pour;
        for (int i = 0; i < 500; ++i) {
            pour.update(true, 60, 40 + (i % 4) * 60, 0);
            pour.update(true, 640, 40 + (i % 3) * 70, 180);
            pour.update(true, 250 + (i % 5) * 40, 20, 90);
            pour.update(true, 420 + (i % 5) * 40, 20, 90);
        }
        add("flood", pour);
    }
    return out;
}

// A level renderer with the background in BACK, the terrain in WOOD and a wooden block over the
// liquid in OBJECTS, showing the scene's drops.
raster::Bitmap draw(const std::string& background, const FrameSetPtr& terrain, const FrameSetPtr& block,
                    const Scene& scene) {
    WaterRenderer renderer({0, 0, W, H}, raster::BlendMode::Normal);
    renderer.addClipAt(std::make_shared<BitmapdataCustomClip>(picture(background)), Renderer::BACK);
    renderer.addClipAt(std::make_shared<BitmapdataCustomClip>(terrain), Renderer::WOOD);
    auto wood = std::make_shared<BitmapdataCustomClip>(block);
    wood->setPos(400, GROUND_Y - 40);
    renderer.addClipAt(wood, Renderer::OBJECTS);
    renderer.setDropSource(&scene.drops);
    renderer.render();
    return renderer.buffer()->clone();
}

// Parts of the first background's scenes at four times their size, side by side.
void zoom(const std::vector<std::pair<std::string, raster::Bitmap>>& frames,
          const std::filesystem::path& folder) {
    struct Part {
        std::string scene;
        int x, y;
    };
    const Part parts[] = {
        {"stream", 150, 230}, {"pour", 300, 330}, {"puddle", 300, 370}, {"burning", 180, 370}};
    constexpr int S = 4, PW = 160, PH = 110;
    raster::Bitmap out(PW * S * 2, PH * S * 2, false, 0xFFFFFFFF);
    int k = 0;
    for (const Part& p : parts) {
        for (const auto& [name, frame] : frames) {
            if (name != p.scene) continue;
            const int ox = (k % 2) * PW * S, oy = (k / 2) * PH * S;
            for (int y = 0; y < PH * S; ++y)
                for (int x = 0; x < PW * S; ++x)
                    out.setPixel32(ox + x, oy + y, frame.getPixel32(p.x + x / S, p.y + y / S));
        }
        ++k;
    }
    raster::png::write(out, (folder / "Zoom.png").string());
    std::printf("%s\n", (folder / "Zoom.png").string().c_str());
}

// Every background's frame of one scene at half size, two to a row.
void overview(const std::string& scene, const std::vector<raster::Bitmap>& frames,
              const std::filesystem::path& folder) {
    const int cols = 2, rows = int(frames.size() + 1) / 2, cw = W / 2 + 4, ch = H / 2 + 4;
    raster::Bitmap out(cols * cw, rows * ch, false, 0xFFFFFFFF);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const int ox = int(i % 2) * cw + 2, oy = int(i / 2) * ch + 2;
        for (int y = 0; y < H / 2; ++y)
            for (int x = 0; x < W / 2; ++x) {
                std::uint32_t sum[3] = {};
                for (int k = 0; k < 4; ++k) {
                    const std::uint32_t p = frames[i].getPixel32(2 * x + k % 2, 2 * y + k / 2);
                    sum[0] += (p >> 16) & 0xFF, sum[1] += (p >> 8) & 0xFF, sum[2] += p & 0xFF;
                }
                out.setPixel32(ox + x, oy + y,
                               0xFF000000u | (sum[0] / 4) << 16 | (sum[1] / 4) << 8 | sum[2] / 4);
            }
    }
    const std::filesystem::path path = folder / (scene + ".png");
    raster::png::write(out, path.string());
    std::printf("%s\n", path.string().c_str());
}

} // namespace

int main(int argc, char** argv) {
    int status = 0;
    const auto out = arttools::outputFolder(argc, argv, "OUT_FOLDER [BACKGROUND...]\n", status);
    if (!out) return status;
    const std::filesystem::path folder = *out;
    std::vector<std::string> backgrounds;
    for (int i = 2; i < argc; ++i)
        backgrounds.push_back(argv[i]);
    if (backgrounds.empty())
        for (int setting = 1; setting <= 5; ++setting)
            for (int variant = 1; variant <= 2; ++variant)
                backgrounds.push_back("Back" + std::to_string(setting) + std::to_string(variant));

    LiquidFireTask fire;
    while (!fire.isCompleted())
        fire.doStep();
    const FrameSetPtr terrain = terrainPicture(), block = picture("WoodenBoxSprite");
    const std::vector<Scene> all = scenes();
    std::vector<std::vector<raster::Bitmap>> byScene(all.size());
    for (std::size_t b = 0; b < backgrounds.size(); ++b) {
        std::vector<std::pair<std::string, raster::Bitmap>> frames;
        for (const Scene& scene : all) {
            raster::Bitmap frame = draw(backgrounds[b], terrain, block, scene);
            const std::filesystem::path path = folder / (backgrounds[b] + "_" + scene.name + ".png");
            raster::png::write(frame, path.string());
            std::printf("%s (%zu drops)\n", path.string().c_str(), scene.drops.drops.size());
            byScene[std::size_t(&scene - all.data())].push_back(frame.clone());
            frames.emplace_back(scene.name, std::move(frame));
        }
        if (b == 0) zoom(frames, folder);
    }
    for (std::size_t i = 0; i < all.size(); ++i)
        overview(all[i].name, byScene[i], folder);
    GameDataStore::clear();
    return 0;
}
