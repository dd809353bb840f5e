#pragma once
#include "engine/GameConst.h"
#include "engine/RunContext.h"
#include "game/display/render/ClipOwner.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/physics/Vec2.h"
#include "platform/system/Timer.h"
#include "platform/tween/Lifetime.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CustomClip;
class GameObjectList;
class Level;
class Screen;
class SoundData;

namespace display {
class DisplayObject;
class DisplayObjectContainer;
class Event;
} // namespace display
namespace physics {
class Body;
class Joint;
class MotorJoint;
class Shape;
class World;
} // namespace physics

// The base of every world object: its ids, its life state, its physics body, the sprite through
// which it is placed and clicked, the clip that draws it, its joints and the ropes tied to it,
// teleporting through portals, the mouse hooks, the hooks of the drag hand and of the effects
// switch, and the statics through which every object reaches the physics world and the level.
//
// How an object kind builds on it:
// - Body: make it with physics::Body::create, add its shapes, call setObjectOf(*body, this) so that
//   the collision rules, the drag hand, portals and the blast find the object, add it to `world`,
//   and keep it in `body`. Collision types go on the body or on one shape (BodyTypes).
// - Clip: construct a CustomClip variant owned by `this` and register it with addCustomClip(clip,
//   layer); further clips (a second post, a field picture) go through addClipToLevel.
// - Per update: override updateGameObject and call the base first. Leaving the level: set state to
//   MUST_BE_DESTROYED (the level destroys the object after its next update), or destroy() directly.
// - Destruction: override onDestroy, release the kind's own parts, then call the base; destroy()
//   itself runs onDestroy once only, whatever the kind, and ignores every later call.
// - Timers: startTimer (stopped at destroy); tweens: target tweenTarget() (dropped at destroy).
// - Sound: a looping effect through loopSound in renewSound (see there); one-shots through playSound.
// - Collision rules reach the kind through the role interfaces of engine/contact/ (BurnableContact,
//   MonsterContact, ...), which the kind implements beside this base.
//
// Memory: the level keeps every object it ever held until its teardown, so the plain pointers in
// records and touch lists never dangle; a destroyed object stays a valid, inert object.
class GameObject : public ClipOwner {
  public:
    // Life states.
    static constexpr int NORMAL = 0;
    static constexpr int MUST_BE_DESTROYED = 1;
    static constexpr int DESTROYED = 2;

    // Material names accepted by getMaterialByType.
    static constexpr const char* METAL = "METAL";
    static constexpr const char* WOOD = "WOOD";
    static constexpr const char* STONE = "STONE";
    static constexpr const char* GLASS = "GLASS";

    // Either mouth of one portal passes an object once in this many milliseconds.
    static constexpr std::int64_t PORTAL_COOLDOWN_MS = 3000;
    // The art of the pin drawn at a pivot or weld joint.
    static constexpr const char* JOINT_MARKER_ART = "RopeClipSprite";

    // A joint the object takes part in. The object that made the joint keeps its marker too; the
    // partner keeps the joint and the maker's body only.
    struct JointRecord {
        std::shared_ptr<physics::Joint> joint;
        // The other body; none for a pin to the world.
        std::shared_ptr<physics::Body> body2;
        // The pin drawn at the anchor, or none.
        std::shared_ptr<CustomClip> clip;
        // The anchor in this object's body frame (where the pin follows it).
        physics::Vec2 localAnchor;
    };
    struct TeleportRecord {
        const GameObject* portal;
        std::int64_t time;
    };

    // Shared statics, views of the run's context (RunContext).
    static constinit inline physics::World* const& space = RunContext::current().world;
    static constinit inline physics::World* const& world = RunContext::current().world;
    static constinit inline display::DisplayObjectContainer* const& stage = RunContext::current().stage;
    static constinit inline Level* const& level = RunContext::current().level;
    static constinit inline Screen* const& levelScreen = RunContext::current().screen;
    static constinit inline GameObjectList* const& gameObjects = RunContext::current().gameObjects;
    static inline int SCREEN_W = GameConst::SCREEN_W;
    static inline int SCREEN_H = GameConst::SCREEN_H;

    // The material of "WOOD", "STONE", "METAL" or "GLASS"; none for any other text.
    static const GameConst::Material* getMaterialByType(std::string_view name);
    // Once at start-up: the physics world, the main container and the screen size.
    static void initStaticVariables(physics::World* world, display::DisplayObjectContainer* stage, int screenWidth,
                                    int screenHeight);
    static void setScreen(Screen* screen);
    static void setGameArray(GameObjectList* list);

    // One pixel is one physics unit with y down, in the level XML, on screen and in the world alike.
    static physics::Vec2 tranformToPhysics(double x, double y) { return {x, y}; }
    static double transformXToPhysics(double x) { return x; }
    static double transformYToPhysics(double y) { return y; }
    static double transformX(double x) { return x; }
    static double transformY(double y) { return y; }
    // Radians to degrees of the remainder by 2 pi (sign of the argument): strictly within +-360.
    static double transformAngle(double radians);
    static double transformAngleToWorld(double degrees);
    // Width and height of the object measured as if it were not turned.
    static display::Point getRealSize(display::DisplayObject& object);

    // The world object a body belongs to (its user data), or none; a shape's is its body's.
    static GameObject* objectOf(const physics::Body& body);
    static GameObject* objectOf(const physics::Shape& shape);
    static void setObjectOf(physics::Body& body, GameObject* object);

    explicit GameObject(std::string id = "");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    // Keeps a motor joint that drives the body, and its rate at this time.
    void setMotorJoint(std::shared_ptr<physics::MotorJoint> joint);

    // A dynamic body free to move and turn, state NORMAL, not teleporting.
    virtual bool isPortable() const;
    // A dynamic body free to move and turn: the blast pushes only such objects.
    bool isDynamicObject() const;

    // Passes the object through the portal whose mouth body it touched (collision rule 23): the
    // tests, the records and the animation at once, what changes the world (the ropes letting go,
    // the body leaving the world or moving to the exit) once the physics step under way is over.
    void teleport(physics::Body& portalBody);
    // Back into the world at the teleport target, with the velocity it entered with. Harmless when
    // repeated (a state clip sends it once per state).
    void teleportAtTarget() override;
    display::Point teleportTarget() const override { return teleportTarget_; }
    bool isTeleporting() const { return isTeleporting_; }

    // Makes the clip this object's clip and registers it at the end of a layer of the level's renderer.
    virtual void addCustomClip(std::shared_ptr<CustomClip> clip, int layer = 0);
    // Registers a clip in a layer of the current level's renderer; nothing without a level view.
    static void addClipToLevel(const std::shared_ptr<CustomClip>& clip, int layer);

    // The body's position, else the sprite's, else the clip's.
    double x() const;
    double y() const;

    // Once per update of the level.
    virtual void updateGameObject();
    // Releases the sound, sprite, motor, teleport records, clip, body with every constraint on it,
    // and joint markers, tells each joint partner to forget the removed joints, and marks the
    // object DESTROYED. Runs once: later calls do nothing.
    void destroy();
    bool isDestroyed() const override { return state == DESTROYED; }

    // Routes the sprite's pointer events to the mouse hooks (clickable kinds).
    void makeInteractive();
    virtual void onMouseDown(display::Event* event = nullptr);
    virtual void onMouseUp(display::Event* event = nullptr);
    virtual void onRollOver(display::Event* event = nullptr);
    virtual void onRollOut(display::Event* event = nullptr);
    // The event may be absent (a landing body switches a propeller off through it).
    virtual void onClick(display::Event* event = nullptr);

    // Joins this object at `anchor` (world point) by a joint of one of the JointTypes codes. With
    // `shared` (the record the maker returned) only records the maker's joint and returns none.
    virtual std::optional<JointRecord> addJoint(physics::Vec2 anchor, std::string_view type,
                                                std::shared_ptr<physics::Body> otherBody = nullptr,
                                                const JointRecord* shared = nullptr);
    // Puts each joint marker on its anchor as the body lies now.
    void syncJointClips();
    // A joint this object takes part in was removed (its partner went): drops its record and marker.
    void forgetJoint(const physics::Joint& joint);
    const std::vector<JointRecord>& joints() const { return jointData; }

    // The drag hand is about to take hold of the body.
    virtual void onHandConnect() {}
    // Effects switched off: drops the sound handle; on: renewSound when no handle is held.
    virtual void onSoundChange(bool effectsOn);

    int state = NORMAL;
    std::shared_ptr<display::DisplayObject> sprite;
    std::shared_ptr<physics::Body> body;
    std::shared_ptr<CustomClip> clip;
    bool isDragable = false;
    // A draggable object whose body stays still (kinematic) until the drag hand takes it: the hand
    // grabs it all the same, and onHandConnect turns the body dynamic (draggable blocks).
    bool holdsStillUntilGrabbed = false;
    std::shared_ptr<SoundData> soundData;
    std::vector<std::string> ids;
    // The end joint of each rope tied to the object (the rope appends them).
    std::vector<std::shared_ptr<physics::Joint>> ropeJoints;

  protected:
    // The kind's destruction: release its own parts, then call the base (the object base's steps).
    virtual void onDestroy();
    // Restarts the looping effect when the state calls for one; kinds that loop override it. The
    // contract: when the state calls for the effect, loopSound(...); the sound manager gives no handle
    // while effects are off. Kinds call it themselves when they enter such a state.
    virtual void renewSound() {}
    // Destroys any handle held, asks for the effect and keeps it looping in soundData (none while
    // effects are off or no channel is free).
    void loopSound(const std::string& soundClass, double volume = -1);
    // Destroys the held handle, if any.
    void stopSound();
    // Plays an effect once; none while effects are off.
    static std::shared_ptr<SoundData> playSound(const std::string& soundClass, double volume = -1);

    // A timer on the run's timer service, stopped when the object is destroyed.
    sys::Timer startTimer(double delayMs, std::function<void()> handler, int repeatCount = 1);
    // The liveness token of tweens that drive the object's own fields; ended by destroy.
    tween::Target tweenTarget() const { return life_.target(); }

    // Removes a constraint from the world unless it has left it already.
    static void removeConstraint(const std::shared_ptr<physics::Joint>& joint);
    // A body of the object leaves the world with every constraint on it, each joint partner forgetting
    // the removed joints (the main body goes so at destroy; kinds release their further bodies with it).
    void releaseBody(std::shared_ptr<physics::Body>& body);

    std::shared_ptr<physics::MotorJoint> motor;
    double motorSpeed = 0;
    std::vector<JointRecord> jointData;

  private:
    bool isDrop() const;
    void removeMouseRoutes();
    void releaseBody();
    void releaseJoint(const std::shared_ptr<physics::Joint>& joint);

    bool isTeleporting_ = false;
    display::Point teleportTarget_;
    std::vector<TeleportRecord> teleportTimes;
    std::vector<std::pair<const char*, display::ListenerId>> mouseRoutes_;
    std::vector<sys::Timer> timers_;
    tween::Lifetime life_;
    bool destroying_ = false;
};
