/*
 * Runs a creature that swallows liquid drops: its body, its animation states, and the ways it gets
 * full or dies. Contact calls such as addWater() and the light and fire touch methods mostly just
 * record what happened, and updateGameObject() then turns those records, the clock and the body's
 * speed into state changes. State changes go through setAnimationState(), which needs the picture
 * to exist, so the constructor makes the picture before it picks a start state. DIE_STATE is final
 * here: no branch of the update leaves it, and drops are refused once it is set.
 */
#include "engine/Monster.h"

#include "engine/BodyTypes.h"
#include "engine/GameConst.h"
#include "engine/MonsterIndicator.h"
#include "engine/contact/ArcContact.h"
#include "engine/contact/BurnableContact.h"
#include "engine/level/Level.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/Renderer.h"
#include "game/display/render/StateClip.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/DisplayObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/Material.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"
#include "platform/system/Random.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int LOOKS = 6;
// Legs, and the body polygon once the monster is full, let liquid through (drops: group 4, mask 7).
constexpr std::uint32_t PASS_LIQUID_GROUP = 2;
// 3 & 4 is 0, so this mask leaves out the drops' group, even though the drops' own mask 7 includes
// group 2.
constexpr std::uint32_t PASS_LIQUID_MASK = 3;

std::int64_t now() {
    return GameConst::getTimer();
}

// Uniform in [0, 1) from the run's random source.
double chance() {
    // Without a source the draw fails loudly, as a substitute value would change the level's
    // sequence of random numbers.
    if (!GameConst::random) throw std::logic_error("Monster: the run has no random source");
    return GameConst::random->nextDouble();
}

std::shared_ptr<physics::Shape> polygon(const std::vector<physics::Vec2>& points, const physics::Material& m) {
    auto shape = physics::Shape::polygon(points, m);
    if (!shape) throw std::logic_error("Monster: a body shape was refused");
    return shape;
}

// The 13 animations of a look, from the art cache; a look the cache lacks (art missing at start-up)
// shows nothing but keeps its states.
std::vector<std::shared_ptr<CustomClip>> animations(int look, ClipOwner* owner) {
    // One empty frame set, made on first use and shared by every look or state that has no art.
    static const auto nothing =
        std::make_shared<BitmapdataFrameSet>(std::vector<BitmapdataFrameSet::Frame>{}, std::vector<raster::IntPoint>{});
    const GameDataStore::FrameSets* sets =
        look < static_cast<int>(GameDataStore::monsters.size()) ? &GameDataStore::monsters[look] : nullptr;
    std::vector<std::shared_ptr<CustomClip>> states;
    for (int i = 0; i < Monster::STATE_COUNT; ++i) {
        // A look with fewer sets than STATE_COUNT is filled up with the empty one, so the index
        // state - 1 stays valid for all 13 states.
        GameDataStore::FrameSet set = sets && i < static_cast<int>(sets->size()) ? (*sets)[i] : nullptr;
        states.push_back(std::make_shared<BitmapDrawClip>(set ? set : nothing, raster::BlendMode::Normal, owner));
    }
    return states;
}

} // namespace

// Four calls are listed twice, so an even draw picks each of them 2 times in 9 and MonsterWave12
// once in 9.
const std::array<Monster::WaveSound, 9> Monster::waveSounds{{
    {"MonsterWave1", 1.9},
    {"MonsterWave2", 1.9},
    {"MonsterWave3", 1.9},
    {"MonsterWave9", 1.2},
    {"MonsterWave1", 1.9},
    {"MonsterWave2", 1.9},
    {"MonsterWave3", 1.9},
    {"MonsterWave9", 1.2},
    {"MonsterWave12", 0.7},
}};

std::vector<int> Monster::animationActions() {
    std::vector<int> actions(STATE_COUNT, StateClip::ACTION_NONE);
    // States count from 1 and animations from 0, so DIE_STATE 6 is entry 5.
    actions[DIE_STATE - 1] = StateClip::ACTION_STOP;
    return actions;
}

Monster::Monster(std::string id, int look, const std::shared_ptr<display::DisplayObject>& placedClip, double amount)
    : DynamicGameObject(std::move(id)), type(look), waterToCollect(amount) {
    if (look < 0 || look >= LOOKS) throw std::invalid_argument("Monster: look " + std::to_string(look) + " outside 0..5");
    // Written as !(amount >= 1) so that NaN is refused too. Fractions pass: with 2.5 the monster
    // is still hungry after 2 drops and full after the third.
    if (!(amount >= 1) || !std::isfinite(amount)) throw std::invalid_argument("Monster: it must eat at least one drop");
    const double x = placedClip ? placedClip->x() : 0, y = placedClip ? placedClip->y() : 0;
    const double angle = placedClip ? placedClip->rotation() : 0;

    // 1. The body: two legs that liquid passes, and the body polygon that is the mouth.
    body = physics::Body::create(physics::BodyType::Dynamic, {x, y}, transformAngleToWorld(angle));
    if (!body) throw std::invalid_argument("Monster: the place is not a sane number");
    physics::Material material = physics::Material::steel();
    // Changed before the three polygons are made, so legs and mouth bounce alike.
    material.elasticity /= 1.5;
    auto leftLeg = polygon({{-26, 48}, {-33, 14}, {0, 30}, {0, 48}}, material);
    auto rightLeg = polygon({{26, 48}, {33, 14}, {0, 30}, {0, 48}}, material);
    leftLeg->setFilter(PASS_LIQUID_GROUP, PASS_LIQUID_MASK);
    rightLeg->setFilter(PASS_LIQUID_GROUP, PASS_LIQUID_MASK);
    // Shares the edge (-33, 14), (0, 30), (33, 14) with the tops of the legs. It gets no
    // pass-liquid filter here, because it must meet drops until addWater() finds the monster full.
    sensorShape = polygon({{0, 30}, {-33, 14}, {-39, 2}, {-26, -34}, {-14, -48}, {0, -52}, {14, -48}, {26, -34},
                           {39, 2}, {33, 14}},
                          material);
    sensorShape->addType(BodyTypes::MONSTER_MOUTH);
    body->addShape(leftLeg);
    body->addShape(rightLeg);
    body->addShape(sensorShape);
    body->addType(BodyTypes::MONSTER);
    body->addType(BodyTypes::BUTTON_PUSHABLE);
    body->addType(BodyTypes::PORTABLE);
    setObjectOf(*body, this);
    if (world) world->addBody(body);

    // 2. The picture on the body; the placed clip has served.
    picture = std::make_shared<StateClip>(this, animations(look, this), animationActions());
    addCustomClip(picture, Renderer::MONSTERS);
    // The clip's place and turn were read at the top of the constructor, so it can leave the
    // display now.
    if (placedClip) placedClip->removeFromParent();

    // 3. The start state, then 4. the feeding bar.
    chooseStartState();
    indicator = std::make_shared<MonsterIndicator>(*this);
}

Monster::~Monster() = default;

void Monster::chooseStartState() {
    // The random draw comes first and is skipped once a monster of the level waves: the order of
    // the level's random numbers depends on it.
    const bool wave = !isTied() && giveUpCount == 0 &&
                      (chance() < START_WAVE_CHANCE || (level && level->number == ALWAYS_WAVING_LEVEL));
    if (wave) {
        setAnimationState(GIVE_UP_STATE);
        // Later monsters of the level see a count other than 0 and skip the draw. A monster that
        // loses the draw leaves it at 0, so the next one draws again.
        giveUpCount = 1;
    } else {
        setAnimationState(OPEN_STATE);
    }
}

std::optional<GameObject::JointRecord> Monster::addJoint(physics::Vec2 anchor, std::string_view jointType,
                                                          std::shared_ptr<physics::Body> otherBody,
                                                          const JointRecord* shared) {
    // Makes isTied() true, which keeps the monster from waving and breaks off a wave under way at
    // the next update.
    hasJoint = true;
    return DynamicGameObject::addJoint(anchor, jointType, std::move(otherBody), shared);
}

void Monster::setAnimationState(int state) {
    // Callers may ask for the current state on every update without restarting its animation. The
    // initial -1 matches no state, so the first call always takes effect.
    if (state == currentState) return;
    if (state < 1 || state > STATE_COUNT) throw std::out_of_range("Monster: no state " + std::to_string(state));
    currentState = state;
    picture->setState(state - 1);
    // The wait is drawn anew on each entry and lies between 5000 and 11999 ms.
    if (state == OPEN_STATE) {
        lastOpenStateTime = now();
        nextGiveupTime = WAVE_WAIT_MS + GameConst::getInt(WAVE_WAIT_SPREAD_MS);
    }
}

int Monster::completePercent() const {
    // 7 of 15 drops give 46.67 + 0.5, floored to 47. The constructor's lower bound of 1 rules out
    // a division by zero.
    return static_cast<int>(std::floor(100 * waterCollected / waterToCollect + 0.5));
}

int Monster::currentStayState() const {
    // Tested before speed and hunger, so sleep wins once the delay is over. Excluding the two
    // sleep states keeps a sleeper from being sent back to falling asleep.
    if (eatFinishTime && now() - *eatFinishTime > SLEEP_DELAY_MS && currentState != SLEEP_STATE &&
        currentState != START_SLEEP)
        return START_SLEEP;
    const physics::Vec2 v = body ? body->velocity() : physics::Vec2{};
    const double speed = std::hypot(v.x, v.y);
    // The two limits keep the state from flickering: at 50 px/s a flying monster goes on flying,
    // while a resting one stays at rest.
    if (currentState == FLY_STATE && speed <= LAND_SPEED) return isHungry() ? FLY_TO_OPEN : FLY_TO_STAND;
    if (currentState == FLY_STATE || speed > FLY_SPEED) return FLY_STATE;
    if (isHungry()) return OPEN_STATE;
    return hasShownFull ? STAY_STATE : FULL_STATE;
}

void Monster::updateGameObject() {
    if (isDestroyed()) return;
    DynamicGameObject::updateGameObject();
    // Set only once, so the sleep delay counts from the first update that finds the monster full.
    if (!isHungry() && !eatFinishTime) eatFinishTime = now();
    if (currentState == GIVE_UP_STATE && picture->frame() == WAVE_SOUND_FRAME) {
        const WaveSound& call = waveSounds[GameConst::getInt(double(waveSounds.size()))];
        playSound(call.name, call.volume);
    }
    // Handled before the stay state is worked out, so that the choice below starts from the state
    // that follows the finished animation.
    if (picture->frame() == picture->total() - 1) onAnimationEnd();

    const int stay = currentStayState();
    // Waving needs an untied, hungry monster at rest whose wait has run out; otherwise the resting
    // and flying states simply follow currentStayState(). Swallowing, showing full, touching down
    // and falling asleep are in neither branch and play to their end. A wave is cut short only by
    // flight here, or by a tie below.
    if (currentState == OPEN_STATE && stay == OPEN_STATE && !isTied() &&
        now() - lastOpenStateTime > nextGiveupTime) {
        setAnimationState(GIVE_UP_STATE);
    } else if (currentState == STAY_STATE || currentState == OPEN_STATE || currentState == FLY_STATE ||
               (currentState == GIVE_UP_STATE && stay == FLY_STATE)) {
        setAnimationState(stay);
    }
    if (currentState == GIVE_UP_STATE && isTied()) setAnimationState(OPEN_STATE);

    if (!isOnDeath() && (hasLeftTheScene() || touchesFire())) prepareToDeath();
    indicator->update();
    // Needs no isOnDeath() test, since prepareToDeath() ignores a second call.
    if (touchesActiveArc()) prepareToDeath();
}

void Monster::onAnimationEnd() {
    switch (currentState) {
    case GIVE_UP_STATE:
    case END_SWALLOW_STATE: setAnimationState(currentStayState()); break;
    case START_SWALLOW_STATE: setAnimationState(SWALLOW_STATE); break;
    case SWALLOW_STATE:
        // While drops keep coming less than 100 ms apart the state is kept and the swallow loops.
        // The gap is checked only when the animation reaches its last frame, so the gulp always
        // finishes.
        if (now() - lastDrinkTime > SWALLOW_GAP_MS) {
            setAnimationState(END_SWALLOW_STATE);
            stopSound();
        }
        break;
    case FULL_STATE:
        // From now on currentStayState() answers STAY_STATE for a full monster at rest, so the
        // full animation is not chosen again.
        hasShownFull = true;
        setAnimationState(STAY_STATE);
        break;
    case FLY_TO_OPEN: setAnimationState(OPEN_STATE); break;
    case FLY_TO_STAND: setAnimationState(STAY_STATE); break;
    case START_SLEEP:
        // renewSound() treats START_SLEEP and SLEEP_STATE alike, so the snore starts correctly
        // although the state changes only afterwards.
        renewSound();
        setAnimationState(SLEEP_STATE);
        break;
    // The looping states need nothing at their last frame, and the dying one holds it.
    default: break;
    }
}

void Monster::addWater() {
    if (!isHungry() || isOnDeath() || isDestroyed()) return;
    hasFeed = true;
    waterCollected += 1;
    // Reached as true only by the drop that fills the monster, because later drops return at the
    // top. With an amount of 15 that is the 15th drop, so the level's count falls once per
    // monster.
    if (!isHungry()) {
        if (level) level->monstersToFeed -= 1;
        RunContext::current().counters.feedCount += 1;
        playSound("HappySound", 1.5);
        // From here drops pass the body polygon as they pass the legs.
        sensorShape->setFilter(PASS_LIQUID_GROUP, PASS_LIQUID_MASK);
    }
    if (currentState != START_SWALLOW_STATE && currentState != SWALLOW_STATE) {
        // The state must be set before renewSound(), which picks its loop from the current state.
        setAnimationState(START_SWALLOW_STATE);
        renewSound();
    }
    lastDrinkTime = now();
}

void Monster::renewSound() {
    if (currentState == START_SWALLOW_STATE || currentState == SWALLOW_STATE)
        loopSound("GulpSound", 1.2);
    else if (currentState == START_SLEEP || currentState == SLEEP_STATE)
        loopSound("SnoreSound", 0.95);
}

void Monster::prepareToDeath() {
    // The flag makes death happen once, so several causes in one update still give one sound and
    // one count.
    if (isPreparingToDeath || isDestroyed()) return;
    playSound("DeadSound");
    isPreparingToDeath = true;
    setAnimationState(DIE_STATE);
    RunContext::current().counters.dieCount += 1;
}

void Monster::addLightTouch(GameObject& arc) {
    for (LightTouch& t : lightTouches)
        if (t.arc == &arc) {
            // Contacts are counted per arc: if two begin and one ends, the count is 1 and the arc
            // still touches the monster.
            ++t.contacts;
            return;
        }
    lightTouches.push_back({&arc, 1});
}

void Monster::removeLightTouch(GameObject& arc) {
    for (auto t = lightTouches.begin(); t != lightTouches.end(); ++t)
        if (t->arc == &arc) {
            // The erase invalidates the iterator, so the loop must return at once.
            if (--t->contacts <= 0) lightTouches.erase(t);
            return;
        }
}

void Monster::addFireTouch(GameObject& burnable) {
    if (!isDestroyed()) fireTouches.push_back(&burnable);
}

void Monster::removeFireTouch(GameObject& burnable) {
    // Removes every entry of this burnable, however often it was added.
    if (!isDestroyed()) std::erase(fireTouches, &burnable);
}

bool Monster::hasLeftTheScene() const {
    if (!body) return false;
    const physics::Vec2 p = body->position();
    // There is no limit at the top, so a monster flung upwards lives on and may fall back.
    return p.x > SCREEN_W + LEAVE_SIDE || p.x < -LEAVE_SIDE || p.y > SCREEN_H + LEAVE_BOTTOM;
}

bool Monster::touchesFire() const {
    // Whether it burns is asked at each update and not at first touch, so a burnable that catches
    // fire later still kills.
    return std::any_of(fireTouches.begin(), fireTouches.end(), [](GameObject* o) {
        auto* burnable = dynamic_cast<BurnableContact*>(o);
        return burnable && burnable->isFiring() && !o->isDestroyed();
    });
}

bool Monster::touchesActiveArc() const {
    return std::any_of(lightTouches.begin(), lightTouches.end(), [](const LightTouch& t) {
        auto* arc = dynamic_cast<ArcContact*>(t.arc);
        return arc && !t.arc->isDestroyed() && arc->isActive();
    });
}

void Monster::onDestroy() {
    // The touch lists hold plain pointers to other objects, so they are emptied before the base
    // class takes the monster down.
    fireTouches.clear();
    lightTouches.clear();
    if (indicator && !indicator->isKilled()) indicator->kill();
    DynamicGameObject::onDestroy();
}
