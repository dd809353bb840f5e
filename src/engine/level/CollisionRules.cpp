#include "engine/level/CollisionRules.h"

#include "engine/AttachableGameObject.h"
#include "engine/BodyTypes.h"
#include "engine/GameObject.h"
#include "engine/contact/ArcContact.h"
#include "engine/contact/BurnableContact.h"
#include "engine/contact/ButtonContact.h"
#include "engine/contact/CannonContact.h"
#include "engine/contact/DropContact.h"
#include "engine/contact/ElasticContact.h"
#include "engine/contact/FieldContact.h"
#include "engine/contact/MonsterContact.h"
#include "engine/contact/PipeContact.h"
#include "engine/contact/PortalContact.h"
#include "engine/contact/ProfessorContact.h"
#include "engine/contact/PropellerContact.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/World.h"

namespace {

using physics::ContactEvent;
using physics::Interaction;
using physics::TypeMatch;

GameObject* first(const Interaction& i) {
    return GameObject::objectOf(i.bodyA);
}
GameObject* second(const Interaction& i) {
    return GameObject::objectOf(i.bodyB);
}
// The first (second) party's object as the role a rule names, or none.
template <class Role> Role* firstAs(const Interaction& i) {
    return dynamic_cast<Role*>(first(i));
}
template <class Role> Role* secondAs(const Interaction& i) {
    return dynamic_cast<Role*>(second(i));
}
// Whether the second party carries the type: on its body, or on the shape that touched.
bool secondCarries(const Interaction& i, int type) {
    return i.bodyB.hasType(type) || i.shapeB.hasType(type);
}
bool burning(GameObject* o) {
    auto* b = dynamic_cast<BurnableContact*>(o);
    return b && b->isFiring();
}

} // namespace

const std::vector<CollisionRules::Rule>& CollisionRules::table() {
    using B = BodyTypes;
    static const std::vector<Rule> rules = {
        {ContactEvent::Begin, B::MONSTER_MOUTH, B::LIQUID, monsterLiquidCallback, "monsterLiquidCallback"},
        {ContactEvent::Begin, B::CANNON, B::LIQUID, waterLiquidCallback, "waterLiquidCallback"},
        {ContactEvent::Begin, B::ELECTRO, B::LIQUID, electroLiquidCallback, "electroLiquidCallback"},
        {ContactEvent::Begin, B::ELECTRO, B::FIRE, electroFireCallback, "electroFireCallback"},
        {ContactEvent::Begin, B::ELECTRO, B::MONSTER, electroMonsterCallback, "electroMonsterCallback"},
        {ContactEvent::End, B::ELECTRO, B::MONSTER, electroMonsterEndCallback, "electroMonsterEndCallback"},
        {ContactEvent::End, B::ELECTRO, B::FIRE, electroFireEndCallback, "electroFireEndCallback"},
        {ContactEvent::Begin, B::FIRE, B::FIRE, fireStartCallback, "fireStartCallback"},
        {ContactEvent::Begin, B::FIRE, B::FIRING_OBJECT, fireFiringCallback, "fireFiringCallback"},
        {ContactEvent::End, B::FIRE, B::FIRE, fireEndCallback, "fireEndCallback"},
        {ContactEvent::Begin, B::FIELDABLE, B::FIELD, anyFieldStartCallback, "anyFieldStartCallback"},
        {ContactEvent::End, B::FIELDABLE, B::FIELD, anyFieldEndCallback, "anyFieldEndCallback"},
        {ContactEvent::Begin, B::PIPE, B::LIQUID, pipeLiquidStartCallback, "pipeLiquidStartCallback"},
        {ContactEvent::End, B::PIPE, B::LIQUID, pipeLiquidEndCallback, "pipeLiquidEndCallback"},
        {ContactEvent::Begin, B::PROPELLER_BASE, TypeMatch::anyBody(), propellerStartCallback,
         "propellerStartCallback"},
        {ContactEvent::Begin, B::ELASTIC_BLOCK, TypeMatch::anyBody(), elasticStartCallback, "elasticStartCallback"},
        {ContactEvent::Begin, B::MONSTER, TypeMatch::oneOf({B::FIRE, B::FIRE_LIQUID, B::FIRING_OBJECT}),
         monsterFireCallback, "monsterFireCallback"},
        {ContactEvent::End, B::MONSTER, TypeMatch::oneOf({B::FIRE, B::FIRE_LIQUID, B::FIRING_OBJECT}),
         monsterFireEndCallback, "monsterFireEndCallback"},
        {ContactEvent::Begin, B::LEGS_PLATFORM, B::PROFESSOR_LEGS, legStartCallback, "legStartCallback"},
        {ContactEvent::End, B::LEGS_PLATFORM, B::PROFESSOR_LEGS, legEndCallback, "legEndCallback"},
        {ContactEvent::Begin, B::BUTTON, B::BUTTON_PUSHABLE, buttonStartCallback, "buttonStartCallback"},
        {ContactEvent::Begin, B::SPIKES, B::MONSTER, spikesMonsterCallback, "spikesMonsterCallback"},
        {ContactEvent::Begin, B::PORTAL, B::PORTABLE, portalBeginCallback, "portalBeginCallback"},
    };
    return rules;
}

CollisionRules::CollisionRules(physics::World& world) : world_(&world) {
    for (const Rule& rule : table()) {
        auto call = [this, &rule](const Interaction& i) { run(rule, i); };
        listeners_.push_back(rule.event == ContactEvent::Begin ? world.addBeginListener(rule.typeA, rule.typeB, call)
                                                               : world.addEndListener(rule.typeA, rule.typeB, call));
    }
}

CollisionRules::~CollisionRules() {
    unregister();
}

void CollisionRules::unregister() {
    if (world_)
        for (physics::ListenerId id : listeners_)
            world_->removeListener(id);
    listeners_.clear();
    world_ = nullptr;
}

void CollisionRules::run(const Rule& rule, const Interaction& i) {
    if (failure_) return;
    try {
        rule.handler(i);
    } catch (...) {
        failure_ = std::current_exception();
    }
}

void CollisionRules::rethrowFailure() {
    if (!failure_) return;
    std::exception_ptr failure = failure_;
    failure_ = nullptr;
    std::rethrow_exception(failure);
}

// 1. A drop in its normal state, not burning and not already flying to a mouth, reaching the mouth
// of a hungry monster that is not dying, flies into it and feeds it. Requiring the normal state keeps
// a drop that a cannon took in the same step from feeding as well.
void CollisionRules::monsterLiquidCallback(const Interaction& i) {
    auto* monster = firstAs<MonsterContact>(i);
    GameObject* drop = second(i);
    auto* asDrop = dynamic_cast<DropContact*>(drop);
    if (!monster || !asDrop || drop->state != GameObject::NORMAL || burning(drop)) return;
    if (!monster->isHungry() || monster->isOnDeath() || asDrop->isMovingToMouth()) return;
    asDrop->moveToMouth(*first(i));
    monster->addWater();
}

// 2. A cannon with room takes back a drop in its normal state, not burning and not flying to a mouth
// (so a drop that a monster took in the same step is not counted twice), at once from another source
// and after 300 ms from its own.
void CollisionRules::waterLiquidCallback(const Interaction& i) {
    auto* cannon = firstAs<CannonContact>(i);
    GameObject* drop = second(i);
    auto* asDrop = dynamic_cast<DropContact*>(drop);
    if (!cannon || !asDrop || drop->state != GameObject::NORMAL || burning(drop) || asDrop->isMovingToMouth()) return;
    if (!(asDrop->getLiveTime() > OWN_DROP_AGE_MS || asDrop->flow() != cannon->flow())) return;
    if (cannon->progress() < 1) cannon->tryAddWater(*drop);
}

// 3. An active arc sets a drop on fire.
void CollisionRules::electroLiquidCallback(const Interaction& i) {
    auto* arc = firstAs<ArcContact>(i);
    auto* drop = secondAs<BurnableContact>(i);
    if (arc && drop && arc->isActive()) drop->fireObject();
}

// 4. The arc notes a burnable touching it.
void CollisionRules::electroFireCallback(const Interaction& i) {
    auto* arc = firstAs<ArcContact>(i);
    GameObject* burnable = second(i);
    if (arc && burnable && !burnable->isDestroyed()) arc->addFireTouch(*burnable);
}

// 5. A monster touched by the arc: it notes the band, so that it dies while the band is on.
void CollisionRules::electroMonsterCallback(const Interaction& i) {
    auto* monster = secondAs<MonsterContact>(i);
    if (GameObject* arc = first(i); arc && monster) monster->addLightTouch(*arc);
}

// 6. The arc no longer touches the monster: it forgets that band (and only that one).
void CollisionRules::electroMonsterEndCallback(const Interaction& i) {
    auto* monster = secondAs<MonsterContact>(i);
    if (GameObject* arc = first(i); arc && monster) monster->removeLightTouch(*arc);
}

// 7. The arc forgets a burnable that no longer touches it.
void CollisionRules::electroFireEndCallback(const Interaction& i) {
    auto* arc = firstAs<ArcContact>(i);
    GameObject* burnable = second(i);
    if (arc && burnable && !burnable->isDestroyed()) arc->removeFireTouch(*burnable);
}

// 8. Two burnables, not both burning, record each other: fire passes by touch.
void CollisionRules::fireStartCallback(const Interaction& i) {
    auto* a = firstAs<BurnableContact>(i);
    auto* b = secondAs<BurnableContact>(i);
    if (!a || !b || (a->isFiring() && b->isFiring())) return;
    a->addTouch(*second(i));
    b->addTouch(*first(i));
}

// 9. A candle's flame lights a burnable that is not burning.
void CollisionRules::fireFiringCallback(const Interaction& i) {
    auto* burnable = firstAs<BurnableContact>(i);
    if (burnable && !burnable->isFiring()) burnable->fireObject();
}

// 10. Two burnables forget each other when their contact ends, except two static wooden blocks that
// are not destroyed: they keep their records, so fire still passes between them.
void CollisionRules::fireEndCallback(const Interaction& i) {
    GameObject* oa = first(i);
    GameObject* ob = second(i);
    auto* a = dynamic_cast<BurnableContact*>(oa);
    auto* b = dynamic_cast<BurnableContact*>(ob);
    if (!a || !b) return;
    const bool stayTouching = a->isWoodenBlock() && b->isWoodenBlock() && !oa->isDestroyed() && !ob->isDestroyed() &&
                              i.bodyA.type() == physics::BodyType::Static &&
                              i.bodyB.type() == physics::BodyType::Static;
    if (stayTouching) return;
    a->removeTouch(*ob);
    b->removeTouch(*oa);
}

// 11. A field takes hold of a drop.
void CollisionRules::anyFieldStartCallback(const Interaction& i) {
    auto* field = secondAs<FieldContact>(i);
    if (GameObject* drop = first(i); drop && field) field->addObject(*drop);
}

// 12. The drop left the field.
void CollisionRules::anyFieldEndCallback(const Interaction& i) {
    auto* field = secondAs<FieldContact>(i);
    if (GameObject* drop = first(i); drop && field) field->removeObject(*drop);
}

// 13. A drop at one of a pipe's openings, with the opening it touched.
void CollisionRules::pipeLiquidStartCallback(const Interaction& i) {
    auto* pipe = firstAs<PipeContact>(i);
    if (GameObject* drop = second(i); pipe && drop) pipe->onLiquidTouch(*drop, i.shapeA);
}

// 14. The drop left the opening.
void CollisionRules::pipeLiquidEndCallback(const Interaction& i) {
    auto* pipe = firstAs<PipeContact>(i);
    if (GameObject* drop = second(i); pipe && drop) pipe->onLiquidEndTouch(*drop);
}

// 15. A heavy body landing on the base of a running propeller that is not jointed to anything (not
// turned dynamic) switches it off. Heavy means dynamic and of a mass above 10: static and kinematic
// bodies never count, whatever their shapes weigh.
void CollisionRules::propellerStartCallback(const Interaction& i) {
    GameObject* o = first(i);
    auto* propeller = dynamic_cast<PropellerContact*>(o);
    if (!propeller || !propeller->isEnabled()) return;
    if (auto* attachable = dynamic_cast<AttachableGameObject*>(o); attachable && attachable->isDynamic) return;
    if (i.bodyB.isDynamic() && i.bodyB.mass() > PROPELLER_STOP_MASS) o->onClick(nullptr);
}

// 16. Something touched a bouncy pad's top.
void CollisionRules::elasticStartCallback(const Interaction& i) {
    if (auto* pad = firstAs<ElasticContact>(i)) pad->onObjectTouch();
}

// 17. A monster touching a candle's flame, a burning drop or a burning object starts dying; touching a
// burnable that is not burning, it records it.
void CollisionRules::monsterFireCallback(const Interaction& i) {
    auto* monster = firstAs<MonsterContact>(i);
    if (!monster) return;
    GameObject* other = second(i);
    if (secondCarries(i, BodyTypes::FIRING_OBJECT) || burning(other) || secondCarries(i, BodyTypes::FIRE_LIQUID)) {
        monster->prepareToDeath();
    } else if (other && dynamic_cast<BurnableContact*>(other)) {
        monster->addFireTouch(*other);
    }
}

// 18. The monster forgets a burnable it no longer touches.
void CollisionRules::monsterFireEndCallback(const Interaction& i) {
    auto* monster = firstAs<MonsterContact>(i);
    GameObject* other = second(i);
    if (monster && other && dynamic_cast<BurnableContact*>(other)) monster->removeFireTouch(*other);
}

// 19. A professor's legs on a platform.
void CollisionRules::legStartCallback(const Interaction& i) {
    auto* professor = secondAs<ProfessorContact>(i);
    if (GameObject* platform = first(i); platform && professor) professor->addLegPlatform(*platform);
}

// 20. The legs left the platform.
void CollisionRules::legEndCallback(const Interaction& i) {
    auto* professor = secondAs<ProfessorContact>(i);
    if (GameObject* platform = first(i); platform && professor) professor->removeLegTouch(*platform);
}

// 21. Something that presses buttons landed on a button's cap.
void CollisionRules::buttonStartCallback(const Interaction& i) {
    if (auto* button = firstAs<ButtonContact>(i)) button->push();
}

// 22. Spikes kill a monster.
void CollisionRules::spikesMonsterCallback(const Interaction& i) {
    if (auto* monster = secondAs<MonsterContact>(i)) monster->prepareToDeath();
}

// 23. A portal takes what it may carry through to its other mouth.
void CollisionRules::portalBeginCallback(const Interaction& i) {
    GameObject* passenger = second(i);
    if (firstAs<PortalContact>(i) && passenger && passenger->isPortable()) passenger->teleport(i.bodyA);
}
