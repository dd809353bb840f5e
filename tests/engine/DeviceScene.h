#pragma once
#include "engine/BodyTypes.h"
#include "engine/DeviceArt.h"
#include "engine/FakeKinds.h"
#include "engine/landscape/ReaderScene.h"
#include "platform/physics/Material.h"

#include <memory>
#include <string>

// A level read from level XML with the device pictures in the art cache, and liquid drops of the
// drop's own size, weight and filter (a circle of radius 10, density 0.01, group 4 and mask 7) that
// the fields, pipes and portals take for drops.
//
//   DeviceScene scene("<PROPELLER id='1' x='350' y='450'/>");   // the LEVEL element's children
//   auto* fan = scene.as<PropellerObject>("1");
//   auto drop = scene.drop(350, 300, {100, 0});
struct DeviceArtHolder {
    DeviceArt art;
};

struct DeviceScene : DeviceArtHolder, ReaderScene {
    static constexpr double DROP_RADIUS = 10;
    static constexpr double DROP_DENSITY = 0.01;

    explicit DeviceScene(const std::string& children, int levelIndex = 0)
        : ReaderScene(levelXml(joined({"<LEVEL>", children, "</LEVEL>"})), levelIndex) {}

    std::shared_ptr<FakeDrop> drop(double x, double y, physics::Vec2 velocity = {}) {
        auto d = std::make_shared<FakeDrop>();
        d->body = physics::Body::create(physics::BodyType::Dynamic, {x, y});
        auto shape = physics::Shape::circle(DROP_RADIUS, {}, {0.2, 0, 0, DROP_DENSITY, 0});
        shape->setFilter(4, 7);
        d->body->addShape(shape);
        for (int type : {BodyTypes::LIQUID, BodyTypes::FIELDABLE, BodyTypes::PORTABLE})
            d->body->addType(type);
        d->body->setVelocity(velocity);
        GameObject::setObjectOf(*d->body, d.get());
        world.addBody(d->body);
        return objects().add(d);
    }
    static double dropMass() { return 3.141592653589793 * DROP_RADIUS * DROP_RADIUS * DROP_DENSITY / 1000; }
};
