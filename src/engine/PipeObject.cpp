/*
 * Builds a pipe as one kinematic body of solid wall polygons and two sensor openings, and carries
 * drops from one opening to the other. The constructor picks a shape table by the art's class,
 * mirrors it if asked, and stores each opening with its exit and direction in the body's frame.
 * Contact calls then work in pairs: a touch lists the drop and relocates it, and the end of the
 * touch strikes it off so that it can pass again.
 */
#include "engine/PipeObject.h"

#include "engine/BodyTypes.h"
#include "engine/contact/BurnableContact.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

#include <algorithm>
#include <stdexcept>

namespace {

using Poly = std::vector<physics::Vec2>;

// The outlines of one pipe in the body's own frame. Index i of openings, exits and directions
// means the same end of the pipe, and each exit lies outside its opening: in the first table exit
// 0 has y -52.65 while the opening ends at -41.7.
struct PipeShapes {
    Poly openings[2];
    // Before mirroring; the x of the exits and directions are multiplied by the mirror factor.
    physics::Vec2 exits[2];
    // Of length 1 or close to it, because the drop's speed is multiplied straight in: {0.5, -0.86}
    // is about 0.995 long.
    physics::Vec2 directions[2];
    std::vector<Poly> walls;
};

// Both tables are built once and handed out by reference to every pipe, so mirroring must work on
// copies.
const PipeShapes& shapesOf(const std::string& art) {
    static const PipeShapes first{
        {{{-12.8, -41.7}, {26.2, -40.85}, {23.75, -30.45}, {-8.7, -31.65}},
         {{-30.85, -7.95}, {-31.45, 24.4}, {-39.35, 27.5}, {-39.9, -11.95}}},
        {{7.8, -52.65}, {-52.65, 7.35}},
        {{0, -1}, {-1, 0}},
        {{{-14.45, -15.15}, {-8.7, -31.65}, {23.75, -30.45}, {26.3, -22.55}, {24.7, -2.45}, {15.55, 16.6}},
         {{-30.85, -7.95}, {-14.45, -15.15}, {15.55, 16.6}, {-1.95, 24.85}, {-24.2, 25.65}, {-31.45, 24.4}},
         {{-10.2, -25.65}, {-12.8, -41.7}, {-8.7, -31.65}},
         {{26.2, -40.85}, {26.3, -22.55}, {23.75, -30.45}},
         {{-39.9, -11.95}, {-24.2, -9.7}, {-30.85, -7.95}},
         {{-39.35, 27.5}, {-31.45, 24.4}, {-24.2, 25.65}}},
    };
    static const PipeShapes other{
        {{{-47.35, 24.65}, {-47.15, -14.75}, {-35.75, -9.65}, {-36.5, 21.45}},
         {{12.35, -38.55}, {13.2, -49.9}, {47.5, -30.15}, {40.4, -22.35}}},
        {{-62, 5}, {36.85, -52.15}},
        {{-1, 0}, {0.5, -0.86}},
        {{{3.9, -24.4}, {13.2, -49.9}, {12.35, -38.55}},
         {{40.4, -22.35}, {47.5, -30.15}, {37.6, -10.25}},
         {{-47.35, 24.65}, {-36.5, 21.45}, {-27.35, 24.25}},
         {{-47.15, -14.75}, {-35.75, -9.65}, {-20.6, -11.15}},
         {{-35.75, -9.65}, {-20.6, -11.15}, {-7.9, 23.6}, {-27.35, 24.25}, {-36.5, 21.45}},
         {{-7.75, -15.3}, {3.9, -24.4}, {37.6, -10.25}, {25.4, 7.6}, {11.3, 18.05}},
         {{-20.6, -11.15}, {-7.75, -15.3}, {11.3, 18.05}, {-7.9, 23.6}},
         {{3.9, -24.4}, {12.35, -38.55}, {40.4, -22.35}, {37.6, -10.25}}},
    };
    return art == "PipeSprite1" ? first : other;
}

// With k = -1 the point {13.2, -49.9} becomes {-13.2, -49.9}. The points keep their order, so the
// winding of the polygon turns round.
Poly mirrored(const Poly& points, double k) {
    Poly out;
    for (const physics::Vec2& p : points)
        out.push_back({p.x * k, p.y});
    return out;
}

// Slippery steel of half the weight: drops slide along the walls without sticking.
physics::Material pipeMaterial() {
    physics::Material m = physics::Material::steel();
    m.dynamicFriction = 0;
    m.staticFriction = 0;
    m.rollingFriction = 0;
    m.elasticity = 0;
    m.density /= 2;
    return m;
}

} // namespace

PipeObject::PipeObject(std::string id, std::shared_ptr<display::DisplayObject> placedClip, double scaleX)
    : DynamicGameObject(std::move(id)) {
    if (!placedClip) throw std::invalid_argument("PipeObject: no picture");
    // Only the sign counts: -0.5 mirrors just as -1 does, and the shapes are never resized.
    const double k = scaleX < 0 ? -1 : 1;
    const PipeShapes& shapes = shapesOf(GameConst::getObjectClass(*placedClip));
    // Place and turn are read here, while the clip is still held by the parameter; it is moved
    // into sprite further down.
    body = physics::Body::create(physics::BodyType::Kinematic, {placedClip->x(), placedClip->y()},
                                 transformAngleToWorld(placedClip->rotation()));
    if (!body) throw std::invalid_argument("PipeObject: its place is not a sane number");
    const physics::Material material = pipeMaterial();
    for (int i = 0; i < 2; ++i) {
        auto opening = physics::Shape::polygon(mirrored(shapes.openings[i], k), material);
        // A sensor reports contacts without pushing back, so a drop can enter the opening, whereas
        // the walls added below stay solid.
        opening->setSensor(true);
        opening->addType(BodyTypes::PIPE);
        body->addShape(opening);
        // The shape pointer is kept because onLiquidTouch() tells the two ends apart by comparing
        // it.
        shapeData[i] = {opening,
                        {shapes.exits[i].x * k, shapes.exits[i].y},
                        {shapes.directions[i].x * k, shapes.directions[i].y}};
    }
    for (const Poly& wall : shapes.walls)
        body->addShape(physics::Shape::polygon(mirrored(wall, k), material));
    if (k < 0) placedClip->setScaleX(-1);
    setObjectOf(*body, this);
    // The body joins the world only after its shapes and its owner are set, so no contact can meet
    // it half built.
    if (world) world->addBody(body);
    sprite = std::move(placedClip);
    // The pointer sees it as a button, but a click does nothing.
    if (auto* s = dynamic_cast<display::Sprite*>(sprite.get())) s->setButtonMode(true);
    updateGameObject();
}

void PipeObject::onLiquidTouch(GameObject& drop, physics::Shape& opening) {
    auto* burnable = dynamic_cast<BurnableContact*>(&drop);
    if (drop.isDestroyed() || !drop.body || (burnable && burnable->isFiring())) return;
    // A listed drop has not ended its contact yet. Ignoring it here keeps a drop that touches the
    // other opening on its way out from being sent straight back.
    if (std::find(touches.begin(), touches.end(), &drop) != touches.end()) return;
    touches.push_back(&drop);
    const Opening* other = nullptr;
    for (const Opening& o : shapeData)
        if (o.shape.get() != &opening) {
            other = &o;
            break;
        }
    if (!other || !body) return;
    // Only the length of the old velocity survives; the exit's direction is turned with the body.
    // A drop moving at (3, 4) has speed 5 and leaves an unturned pipe with direction {0, -1} at
    // (0, -5).
    const double speed = drop.body->velocity().length();
    drop.body->setPosition(body->localToWorld(other->exit));
    drop.body->setVelocity(other->direction.rotated(body->angle()) * speed);
}

void PipeObject::onLiquidEndTouch(GameObject& drop) {
    std::erase(touches, &drop);
}

void PipeObject::updateGameObject() {
    DynamicGameObject::updateGameObject();
    if (!body) return;
    // Type and velocities are put back at every update, so a change made to them elsewhere lasts
    // no longer than until the next one.
    if (body->type() != physics::BodyType::Kinematic) body->setType(physics::BodyType::Kinematic);
    body->setVelocity({});
    body->setAngularVelocity(0);
}
