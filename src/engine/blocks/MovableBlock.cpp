/*
 * Builds a platform from picture sections and drives it on a single straight trip. `push` gives
 * the kinematic body a constant velocity towards the target, and each update checks whether it has
 * arrived, then places it exactly and stops it. `isMoving` and `hasFinished` guard the trip: both
 * start false, one is set on departure and the other on arrival, and either makes a further `push`
 * do nothing.
 */
#include "engine/blocks/MovableBlock.h"

#include "art/Library.h"
#include "engine/BodyTypes.h"
#include "game/display/render/BitmapdataCustomClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/display/Sprite.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"
#include "utils/BDUtils.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr double LEFT_X = -57.9;
constexpr double RIGHT_FROM_LAST = 17.9;
constexpr double CENTRE_SCALE = 1.01;
// The collision box is this much smaller than the picture each way.
constexpr double BOX_INSET = 3;

} // namespace

std::shared_ptr<display::Sprite> MovableBlock::formPlatform(int sections) {
    const int n = std::clamp(sections, MIN_SECTIONS, MAX_SECTIONS);
    const art::Library& library = art::Library::instance();
    auto row = std::make_shared<display::Sprite>();
    auto left = library.create("MoveBlockLeftSprite");
    left->setX(LEFT_X);
    row->addChild(left);
    // Two sections are the ends, so five give centres at 0, 40 and 80 and a right end at 40 * 3 +
    // 17.9 = 137.9.
    for (int i = 0; i < n - 2; ++i) {
        auto centre = library.create("MoveBlockCenterSprite");
        centre->setX(SECTION_WIDTH * i);
        centre->setScaleX(CENTRE_SCALE);
        row->addChild(centre);
    }
    auto right = library.create("MoveBlockRightSprite");
    right->setX(SECTION_WIDTH * (n - 2) + RIGHT_FROM_LAST);
    row->addChild(right);
    const display::Rectangle bounds = row->getBounds(row.get());
    // The shift sits on the inner row, so a caller can place or turn the outer container about the
    // platform's middle without undoing it.
    row->setX(-(bounds.x + bounds.width / 2));
    auto outer = std::make_shared<display::Sprite>();
    outer->addChild(row);
    return outer;
}

MovableBlock::MovableBlock(std::string id, int sections, physics::Vec2 start, physics::Vec2 t, double angle)
    : DynamicGameObject(std::move(id)), target(t) {
    auto picture = formPlatform(sections);
    // Measured in the picture's own space, without the turn, because the body carries the angle
    // itself. A box sized from the turned outline would be too large and then be turned again.
    const display::Rectangle unturned = picture->getBounds(picture.get());
    picture->setRotation(angle);
    raster::IntPoint offset;
    BDUtils::Frame frame = BDUtils::getBitmapdataBySprite(picture, &offset, false, 0, true);
    body = physics::Body::create(physics::BodyType::Kinematic, start, transformAngleToWorld(angle));
    if (!body) throw std::invalid_argument("MovableBlock: its start is not a sane number");
    body->addShape(physics::Shape::box(std::max(unturned.width - BOX_INSET, 1.0),
                                       std::max(unturned.height - BOX_INSET, 1.0),
                                       {unturned.x + unturned.width / 2, unturned.y + unturned.height / 2}, 0,
                                       physics::Material::steel()));
    body->addType(BodyTypes::LEGS_PLATFORM);
    setObjectOf(*body, this);
    if (world) world->addBody(body);
    std::vector<BitmapdataFrameSet::Frame> frames;
    std::vector<raster::IntPoint> shifts;
    // If the capture gives no frame, the frame set stays empty and the platform is still solid and
    // can travel.
    if (frame) {
        frames.push_back(frame);
        shifts.push_back(offset);
    }
    addCustomClip(std::make_shared<BitmapdataCustomClip>(
                      std::make_shared<const BitmapdataFrameSet>(std::move(frames), std::move(shifts)), this),
                  Renderer::WOOD);
    updateGameObject();
}

void MovableBlock::push() {
    if (isMoving || hasFinished || !body) return;
    const physics::Vec2 way = (target - body->position()).withLength(SPEED);
    if (way == physics::Vec2{}) {
        hasFinished = true;
        return;
    }
    isMoving = true;
    body->setVelocity(way);
}

bool MovableBlock::hasToStop() const {
    if (!body) return false;
    // The product is positive while the target lies ahead. With the target at x = 300, the body at
    // 301.5 and a velocity of 100 it is -150, so an overshoot counts as arrival. A resting body
    // gives 0 and also passes, which is why the update tests `isMoving` first.
    return (target - body->position()).dot(body->velocity()) <= 0;
}

void MovableBlock::updateGameObject() {
    DynamicGameObject::updateGameObject();
    if (!isMoving || !hasToStop()) return;
    // Takes back any overshoot of the last step, so the platform rests exactly on its target.
    body->setPosition(target);
    body->setVelocity({});
    isMoving = false;
    hasFinished = true;
}
