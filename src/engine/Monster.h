#pragma once
#include "engine/DynamicGameObject.h"
#include "engine/RunContext.h"
#include "engine/contact/MonsterContact.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class MonsterIndicator;
class StateClip;

namespace physics {
class Shape;
}

// One hungry creature of a level. It must swallow its amount of liquid drops: the level is won when
// every monster has had its share and lost as soon as one is dying. It is a free dynamic body that
// falls, rolls, is flung, hangs on ropes and passes portals; its picture is an animation of 13 states
// that follow its hunger, its speed, its feeding and its death, and a feeding bar floats above it.
//
// Drops reach it through the mouth rule (its body polygon carries MONSTER_MOUTH); fire, burning
// liquid, flames, spikes, explosions and active electric arcs kill it, and so does leaving the scene.
// Its clocks (the waving wait, the swallow gap, the sleep delay) read the run's millisecond clock, so
// they keep running while the level is paused.
class Monster : public DynamicGameObject, public MonsterContact {
  public:
    // The states; each shows the picture's animation number state - 1.
    static constexpr int STAY_STATE = 1;          // rests, full
    static constexpr int OPEN_STATE = 2;          // waits, hungry
    static constexpr int GIVE_UP_STATE = 3;       // waves
    static constexpr int SWALLOW_STATE = 4;       // swallows, again and again while drops come
    static constexpr int FULL_STATE = 5;          // shows once that it is full
    static constexpr int DIE_STATE = 6;           // dies; holds its last frame
    static constexpr int FLY_STATE = 7;           // flies through the air
    static constexpr int START_SWALLOW_STATE = 8; // starts swallowing
    static constexpr int END_SWALLOW_STATE = 9;   // stops swallowing
    static constexpr int FLY_TO_STAND = 10;       // touches down, full
    static constexpr int FLY_TO_OPEN = 11;        // touches down, hungry
    static constexpr int START_SLEEP = 12;        // falls asleep
    static constexpr int SLEEP_STATE = 13;        // sleeps until the level ends (or it dies)
    static constexpr int STATE_COUNT = 13;

    // The picture's action per animation: every one loops but the dying, which stops at its end.
    static std::vector<int> animationActions();

    // Drops to swallow when the level XML gives no amount.
    static constexpr int DEFAULT_AMOUNT = 15;
    // The first monster of a level waves at its start with this chance (always on level index 1).
    static constexpr double START_WAVE_CHANCE = 0.7;
    static constexpr int ALWAYS_WAVING_LEVEL = 1;
    // After each return to the open mouth a hungry monster waits WAVE_WAIT_MS plus a random whole
    // number of milliseconds below WAVE_WAIT_SPREAD_MS before it waves.
    static constexpr std::int64_t WAVE_WAIT_MS = 5000;
    static constexpr int WAVE_WAIT_SPREAD_MS = 7000;
    // The frame of the waving animation (from 0) at which the monster calls out.
    static constexpr int WAVE_SOUND_FRAME = 78;
    // A swallow plays again while drops come closer than this; after it, the monster stops.
    static constexpr std::int64_t SWALLOW_GAP_MS = 100;
    // This long after it was first found full, a resting monster falls asleep.
    static constexpr std::int64_t SLEEP_DELAY_MS = 3000;
    // Speeds in px/s: a resting monster starts flying above FLY_SPEED, a flying one touches down at or
    // below LAND_SPEED.
    static constexpr double FLY_SPEED = 100;
    static constexpr double LAND_SPEED = 15;
    // It dies when its centre leaves the screen by more than these: sideways, and below the bottom.
    static constexpr double LEAVE_SIDE = 350;
    static constexpr double LEAVE_BOTTOM = 500;

    struct WaveSound {
        const char* name;
        double volume;
    };
    // The nine calls of the wave, drawn with getInt(9).
    static const std::array<WaveSound, 9> waveSounds;

    // Class-wide values of the level (views of the run's context, reset by each new Level): how many
    // monsters started waving; whether any monster has swallowed a drop (the hints read it).
    static constinit inline int& giveUpCount = RunContext::current().monsterGiveUpCount;
    static constinit inline bool& hasFeed = RunContext::current().tutorialFlags.monsterFed;

    // `look` 0 to 5 picks the art; `placedClip` gives the place and turn (the monster takes them and
    // removes the clip); `amount` is the drops to swallow (1 or more: the level reader refuses
    // less). std::invalid_argument for a look outside 0..5 or a place that is not a sane number.
    Monster(std::string id, int look, const std::shared_ptr<display::DisplayObject>& placedClip, double amount);
    ~Monster() override;

    std::optional<JointRecord> addJoint(physics::Vec2 anchor, std::string_view type,
                                        std::shared_ptr<physics::Body> otherBody = nullptr,
                                        const JointRecord* shared = nullptr) override;
    void updateGameObject() override;

    // MonsterContact.
    bool isHungry() const override { return waterCollected < waterToCollect; }
    bool isOnDeath() const override { return currentState == DIE_STATE; }
    void addWater() override;
    void addLightTouch(GameObject& arc) override;
    void removeLightTouch(GameObject& arc) override;
    // Starts dying, once: the death sound, the dying state, the play counter dieCount.
    void prepareToDeath() override;
    void addFireTouch(GameObject& burnable) override;
    void removeFireTouch(GameObject& burnable) override;

    int animationState() const { return currentState; }
    // Another state is stored and its animation restarts from its first frame; the same state does
    // nothing. Entering OPEN_STATE starts the wait before the next wave.
    void setAnimationState(int state);
    // 100 x swallowed / to swallow, to the nearest whole number (halves upward).
    int completePercent() const;

    // The look, 0 to 5.
    const int type;
    const double waterToCollect;
    double waterCollected = 0;
    int currentState = -1;
    // The body polygon, which carries MONSTER_MOUTH and stops liquid while the monster is hungry.
    std::shared_ptr<physics::Shape> sensorShape;
    std::int64_t lastDrinkTime = 0;
    // Clock of the first update that found the monster full; none while hungry.
    std::optional<std::int64_t> eatFinishTime;
    bool hasShownFull = false;
    bool isPreparingToDeath = false;
    std::int64_t lastOpenStateTime = 0;
    std::int64_t nextGiveupTime = 0;
    // A joint of the level XML involves the monster (for good, as rope ends do).
    bool hasJoint = false;
    // An arc band touching the monster, with the number of its contacts under way.
    struct LightTouch {
        GameObject* arc;
        int contacts;
    };
    std::vector<LightTouch> lightTouches;
    // Unburnt burnables touching the monster; repeats allowed.
    std::vector<GameObject*> fireTouches;
    std::shared_ptr<MonsterIndicator> indicator;
    std::shared_ptr<StateClip> picture;

  protected:
    void onDestroy() override;
    // The gulp loop while swallowing, the snore loop while sleeping.
    void renewSound() override;

  private:
    // The state the monster takes when nothing plays to its end: from its speed and hunger.
    int currentStayState() const;
    void onAnimationEnd();
    bool isTied() const { return hasJoint || !ropeJoints.empty(); }
    bool hasLeftTheScene() const;
    bool touchesFire() const;
    bool touchesActiveArc() const;
    void chooseStartState();
};
