/*
 * Builds one static body and one group of mask rectangles from the same FIXTURE data, so that what
 * is solid and what is drawn agree. Each fixture is placed in the piece's own frame, and the
 * piece's place and turn are then applied once to the body and once to the mask group.
 */
#include "engine/blocks/DynamicShapeMaskBlock.h"

#include "art/Library.h"
#include "engine/BodyTypes.h"
#include "engine/landscape/LevelBuild.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"
#include "platform/xml/Element.h"

#include <stdexcept>

DynamicShapeMaskBlock::DynamicShapeMaskBlock(std::string id, const xml::Element& e, display::Sprite& terrainMask,
                                             const std::string& /*type*/)
    : DynamicGameObject(std::move(id)) {
    const double x = LevelBuild::number(e, "x"), y = LevelBuild::number(e, "y");
    body = physics::Body::create(physics::BodyType::Static, {x, y});
    if (!body) throw std::invalid_argument("DynamicShapeMaskBlock: the piece's place is not a sane number");
    auto mask = std::make_shared<display::Sprite>();
    for (const xml::Element* f : e.childrenNamed("FIXTURE")) {
        const double w = LevelBuild::number(*f, "width"), h = LevelBuild::number(*f, "height");
        const double fx = LevelBuild::number(*f, "x"), fy = LevelBuild::number(*f, "y");
        const double angle = LevelBuild::number(*f, "angle");
        body->addShape(physics::Shape::box(w + SOLID_MARGIN, h + SOLID_MARGIN, {fx, fy}, transformAngleToWorld(angle),
                                           physics::Material::steel()));
        auto cut = art::Library::instance().create("EmptyRectangle");
        // The scale is the size over 100: a fixture 250 wide gives 2.5. The cut uses the plain
        // size, while its box is 256 wide.
        cut->setScaleX(w / 100);
        cut->setScaleY(h / 100);
        cut->setRotation(angle);
        cut->setX(fx);
        cut->setY(fy);
        mask->addChild(cut);
    }
    const double angle = LevelBuild::number(e, "angle");
    mask->setRotation(angle);
    mask->setX(x);
    mask->setY(y);
    terrainMask.addChild(mask);
    // Turns all the boxes together about the piece's origin, as the mask group was turned above. A
    // fixture at 10 degrees in a piece at 30 ends up at 40 in both.
    body->setAngle(transformAngleToWorld(angle));
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    body->addType(BodyTypes::LEGS_PLATFORM);
    updateGameObject();
}
