#pragma once
#include "engine/FakeKinds.h"
#include "engine/WorldScene.h"
#include "engine/contact/CannonContact.h"
#include "engine/water/WaterFlow.h"
#include "engine/water/WaterParticle.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/raster/Bitmap.h"

#include <memory>
#include <vector>

// A liquid source as small as a flow needs: it owns one flow and updates it at its own update, and
// destroys it with itself. A cannon's source answers to the cannon's role.
class FakeSource : public DynamicGameObject {
  public:
    template <class... Args> explicit FakeSource(Args&&... args) : waterFlow(*this, std::forward<Args>(args)...) {}
    void updateGameObject() override {
        DynamicGameObject::updateGameObject();
        waterFlow.updateGameObject();
    }
    WaterFlow waterFlow;

  protected:
    void onDestroy() override {
        waterFlow.destroy();
        DynamicGameObject::onDestroy();
    }
};
class FakeCannonSource : public FakeSource, public CannonContact {
  public:
    using FakeSource::FakeSource;
    const GameObject* flow() const override { return &waterFlow; }
    double progress() const override { return waterFlow.progress(); }
    void tryAddWater(GameObject&) override {}
};

// A monster whose hunger can be set, with a 40 px box body.
class HungryMonster : public FakeMonster {
  public:
    bool isHungry() const override { return hungry; }
    bool hungry = true;
};

// The scene of WorldScene with drops: the flight picture of eaten drops in the art cache while it lives.
struct WaterScene : WorldScene {
    static constexpr int FLIGHT_FRAMES = 5;

    WaterScene() : saved(GameDataStore::separateParticle) {
        std::vector<BitmapdataFrameSet::Frame> frames;
        std::vector<raster::IntPoint> shifts;
        for (int i = 0; i < FLIGHT_FRAMES; ++i) {
            frames.push_back(std::make_shared<raster::Bitmap>(6, 6, true, 0xFF8844CCu));
            shifts.push_back({-3, -3});
        }
        GameDataStore::separateParticle = std::make_shared<BitmapdataFrameSet>(std::move(frames), std::move(shifts));
    }
    ~WaterScene() { GameDataStore::separateParticle = saved; }

    std::shared_ptr<WaterParticle> drop(double x, double y, physics::Vec2 direction = {}, WaterFlow* flow = nullptr) {
        return objects().add(std::make_shared<WaterParticle>(x, y, direction, flow));
    }
    std::shared_ptr<HungryMonster> monster(double x, double y) {
        auto m = box<HungryMonster>(x, y, physics::BodyType::Static);
        level->monsters.push_back(m.get());
        return m;
    }
    void updates(int n) {
        for (int i = 0; i < n; ++i)
            update();
    }
    // The drops of the object list that are still in it.
    std::vector<WaterParticle*> drops() {
        std::vector<WaterParticle*> out;
        for (std::size_t i = 0; i < objects().size(); ++i)
            if (auto* d = dynamic_cast<WaterParticle*>(objects()[i])) out.push_back(d);
        return out;
    }

    GameDataStore::FrameSet saved;
};
