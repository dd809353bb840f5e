#pragma once
#include "engine/AttachableGameObject.h"
#include "engine/BodyTypes.h"
#include "engine/DynamicGameObject.h"
#include "engine/contact/BurnableContact.h"
#include "engine/contact/DropContact.h"
#include "engine/contact/MonsterContact.h"
#include "engine/contact/PortalContact.h"
#include "engine/explosive/ExplosionManager.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <functional>
#include <memory>

// Stand-ins for the object kinds, as small as the collision rules, teleports and the blast need:
// each implements its role interface and records what it was asked.

// Two static sensor mouths of radius 39 carrying PORTAL; the first is `body`.
class FakePortal : public AttachableGameObject, public PortalContact {
  public:
    FakePortal(physics::Vec2 first, physics::Vec2 second) {
        body = mouth(first);
        body2 = mouth(second);
    }
    physics::Vec2 otherMouthPosition(const physics::Body& m) const override {
        return (&m == body.get() ? body2 : body)->position();
    }
    void playAnim() override { ++animations; }

    std::shared_ptr<physics::Body> body2;
    int animations = 0;

  protected:
    void onDestroy() override {
        if (body2 && world) world->removeBody(body2);
        body2.reset();
        AttachableGameObject::onDestroy();
    }

  private:
    std::shared_ptr<physics::Body> mouth(physics::Vec2 at) {
        auto b = physics::Body::create(physics::BodyType::Static, at);
        auto s = physics::Shape::circle(39);
        s->setSensor(true);
        b->addShape(s);
        b->addType(BodyTypes::PORTAL);
        setObjectOf(*b, this);
        if (world) world->addBody(b);
        return b;
    }
};

// A burnable that lights when asked; `onFire` runs on lighting (an explosive explodes there).
class FakeBurnable : public DynamicGameObject, public BurnableContact {
  public:
    bool isFiring() const override { return firing; }
    void fireObject() override {
        ++lit;
        firing = true;
        if (onFire) onFire(*this);
    }
    void addTouch(GameObject&) override {}
    void removeTouch(GameObject&) override {}

    bool firing = false;
    int lit = 0;
    std::function<void(FakeBurnable&)> onFire;
};

// Dynamite: explodes once, at its own position, when lit.
class FakeExplosive : public FakeBurnable {
  public:
    explicit FakeExplosive(double radius = 120) {
        onFire = [radius](FakeBurnable& self) {
            if (self.state != NORMAL) return;
            self.state = MUST_BE_DESTROYED;
            if (ExplosionManager* e = ExplosionManager::instance) e->add(self.x(), self.y(), radius);
        };
    }
};

class FakeMonster : public DynamicGameObject, public MonsterContact {
  public:
    bool isHungry() const override { return true; }
    bool isOnDeath() const override { return dying > 0; }
    void addWater() override {}
    void addLightTouch(GameObject&) override {}
    void removeLightTouch(GameObject&) override {}
    void prepareToDeath() override { ++dying; }
    void addFireTouch(GameObject&) override {}
    void removeFireTouch(GameObject&) override {}

    int dying = 0;
};

class FakeDrop : public FakeBurnable, public DropContact {
  public:
    bool isMovingToMouth() const override { return false; }
    void moveToMouth(GameObject&) override {}
    std::int64_t getLiveTime() const override { return 0; }
    const GameObject* flow() const override { return nullptr; }
};

// An attachable object that counts the times it turned dynamic.
class CountingAttachable : public AttachableGameObject {
  public:
    int madeDynamic = 0;

  protected:
    void makeDynamic() override {
        ++madeDynamic;
        AttachableGameObject::makeDynamic();
    }
};
