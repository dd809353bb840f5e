#pragma once
#include <memory>

namespace physics {
class InteractionGroup;
}

// The collision types that bodies and shapes carry, for which the level registers its collision
// rules, and the two groups whose members never touch each other. A type sits either on a body
// (body->addType) or on one shape of a body (shape->addType); the comment after each says where
// and on whom, and which rules look for it.
class BodyTypes {
  public:
    BodyTypes() = delete;

    static constexpr int MONSTER = 0;          // body of a Monster; rules 5, 6, 17, 18, 22
    static constexpr int LIQUID = 1;           // body of a WaterParticle; rules 1, 2, 3, 13, 14
    static constexpr int FIRE_LIQUID = 2;      // body of a burning WaterParticle; rules 17, 18
    static constexpr int MONSTER_MOUTH = 3;    // the mouth shape of a Monster; rule 1
    static constexpr int ELECTRO = 4;          // the arc body of a LightingObject; rules 3 to 7
    static constexpr int FIRE = 5;             // body of every FiringDynamicObject; rules 4, 7 to 10, 17, 18
    static constexpr int PIPE = 6;             // each opening shape of a PipeObject; rules 13, 14
    static constexpr int FIELD = 7;            // the field body of a FieldObject; rules 11, 12
    static constexpr int ELASTIC_BLOCK = 8;    // the top shape of an ElasticBlock; rule 16
    static constexpr int FIELDABLE = 9;        // body of a WaterParticle; rules 11, 12
    static constexpr int FIRING_OBJECT = 10;   // the flame shape of a CandleObject; rules 9, 17, 18
    static constexpr int PROPELLER_BASE = 11;  // the base body of a PropellerObject; rule 15
    static constexpr int PROFESSOR_LEGS = 12;  // the legs shape of a Professor; rules 19, 20
    static constexpr int LEGS_PLATFORM = 13;   // body of platforms a professor stands on; rules 19, 20
    static constexpr int BUTTON = 14;          // the cap body of a ButtonObject; rule 21
    static constexpr int BUTTON_PUSHABLE = 15; // body of what presses buttons; rule 21
    static constexpr int SPIKES = 16;          // body of a SpikesObject; rule 22
    static constexpr int PORTAL = 17;          // both mouth bodies of a PortalObject; rule 23
    static constexpr int PORTABLE = 18;        // body of what portals take; rule 23
    static constexpr int CANNON = 19;          // the catch shape of a Cannon; rule 2
    static constexpr int COUNT = 20;

    // Every button's cap and base, and the body jointed to a button, share BUTTON_GROUP; the two
    // bodies of every pusher (JumpObject) and the body jointed to it share JUMP_GROUP. Members of one
    // group never touch each other. One group of each serves the whole run.
    static const std::shared_ptr<physics::InteractionGroup>& BUTTON_GROUP();
    static const std::shared_ptr<physics::InteractionGroup>& JUMP_GROUP();
};
