#pragma once
#include "engine/BodyTypes.h"
#include "engine/DeviceArt.h"
#include "engine/FakeKinds.h"
#include "engine/landscape/ReaderScene.h"
#include "engine/water/WaterParticle.h"
#include "platform/physics/Material.h"

#include <memory>
#include <string>

// A level read from level XML with the device pictures in the art cache, and the game's liquid drops.
//
//   DeviceScene scene("<PROPELLER id='1' x='350' y='450'/>");   // the LEVEL element's children
//   auto* fan = scene.as<PropellerObject>("1");
//   auto drop = scene.drop(350, 300, {100, 0});
struct DeviceArtHolder {
    DeviceArt art;
};

struct DeviceScene : DeviceArtHolder, ReaderScene {
    explicit DeviceScene(const std::string& children, int levelIndex = 0)
        : ReaderScene(levelXml(joined({"<LEVEL>", children, "</LEVEL>"})), levelIndex) {}

    // A placed drop (of no flow) at (x, y), moving at `velocity`.
    std::shared_ptr<WaterParticle> drop(double x, double y, physics::Vec2 velocity = {}) {
        auto d = objects().add(std::make_shared<WaterParticle>(x, y, physics::Vec2{}, nullptr));
        d->body->setVelocity(velocity);
        return d;
    }
};
