#pragma once
#include "platform/physics/CollisionTypes.h"
#include "platform/physics/Interaction.h"

#include <exception>
#include <vector>

namespace physics {
class World;
}

// The 23 collision rules of a level: each a begin or end listener on the physics world for a party
// carrying one collision type (BodyTypes) against a party carrying another (or any body, or one of
// a choice of types), made and registered in their fixed order. A party is the body or the shape on
// which its type sits; the world counts begins and ends per pair of parties, so a rule on body types
// runs once per pair of bodies however many shapes touch.
//
// Each handler finds the world objects of the two parties (GameObject::objectOf of their bodies) and
// forwards to them through the role interfaces of engine/contact/: a new object kind plugs in by
// implementing the interface its rules name (a Monster implements MonsterContact, ...). A pair whose
// objects are not found, or not of the kinds the rule names, is passed by. Handlers keep no state:
// every record of contacts lives in the objects they call.
//
// The rules run inside the physics step (after each sub-step, never inside the solver). A handler
// that throws is caught and recorded, the rules pass everything by for the rest of that step, and
// rethrowFailure() hands the error on after the step: no exception crosses the physics engine.
class CollisionRules {
  public:
    using Handler = void (*)(const physics::Interaction&);

    struct Rule {
        physics::ContactEvent event;
        int typeA;
        physics::TypeMatch typeB;
        Handler handler;
        const char* name;
    };

    // The rules in registration order: rule n is entry n - 1.
    static const std::vector<Rule>& table();

    // Registers every rule with the world, in order.
    explicit CollisionRules(physics::World& world);
    CollisionRules(const CollisionRules&) = delete;
    CollisionRules& operator=(const CollisionRules&) = delete;
    ~CollisionRules();

    // Takes every rule off the world; harmless when repeated.
    void unregister();
    const std::vector<physics::ListenerId>& listeners() const { return listeners_; }
    // Throws the first error a handler raised since the last call, if any.
    void rethrowFailure();

    // The handlers, in rule order.
    static void monsterLiquidCallback(const physics::Interaction& i);
    static void waterLiquidCallback(const physics::Interaction& i);
    static void electroLiquidCallback(const physics::Interaction& i);
    static void electroFireCallback(const physics::Interaction& i);
    static void electroMonsterCallback(const physics::Interaction& i);
    static void electroMonsterEndCallback(const physics::Interaction& i);
    static void electroFireEndCallback(const physics::Interaction& i);
    static void fireStartCallback(const physics::Interaction& i);
    static void fireFiringCallback(const physics::Interaction& i);
    static void fireEndCallback(const physics::Interaction& i);
    static void anyFieldStartCallback(const physics::Interaction& i);
    static void anyFieldEndCallback(const physics::Interaction& i);
    static void pipeLiquidStartCallback(const physics::Interaction& i);
    static void pipeLiquidEndCallback(const physics::Interaction& i);
    static void propellerStartCallback(const physics::Interaction& i);
    static void elasticStartCallback(const physics::Interaction& i);
    static void monsterFireCallback(const physics::Interaction& i);
    static void monsterFireEndCallback(const physics::Interaction& i);
    static void legStartCallback(const physics::Interaction& i);
    static void legEndCallback(const physics::Interaction& i);
    static void buttonStartCallback(const physics::Interaction& i);
    static void spikesMonsterCallback(const physics::Interaction& i);
    static void portalBeginCallback(const physics::Interaction& i);

    // A body heavier than this (and dynamic) landing on a running propeller's base switches it off.
    static constexpr double PROPELLER_STOP_MASS = 10;
    // A cannon takes back a drop of its own flow only once it has lived longer than this.
    static constexpr double OWN_DROP_AGE_MS = 300;

  private:
    void run(const Rule& rule, const physics::Interaction& i);

    physics::World* world_;
    std::vector<physics::ListenerId> listeners_;
    std::exception_ptr failure_;
};
