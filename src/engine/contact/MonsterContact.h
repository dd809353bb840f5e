#pragma once

class GameObject;

// What the collision rules and the blast ask of a Monster, which implements it beside its
// GameObject base: feeding (rule 1), the arc's touch (rules 5, 6), fire (rules 17, 18), spikes
// (rule 22) and the blast's kill.
class MonsterContact {
  public:
    virtual ~MonsterContact() = default;

    virtual bool isHungry() const = 0;
    virtual bool isOnDeath() const = 0;
    // One drop has reached the mouth.
    virtual void addWater() = 0;
    // An electric arc's band begins, or ends, a contact with the monster. Several bands may touch at
    // once, each through several contacts; the monster stays touched by a band until its last
    // contact with it has ended.
    virtual void addLightTouch(GameObject& arc) = 0;
    virtual void removeLightTouch(GameObject& arc) = 0;
    // Starts dying.
    virtual void prepareToDeath() = 0;
    // A burnable that is not burning touches the monster, or stops touching it.
    virtual void addFireTouch(GameObject& burnable) = 0;
    virtual void removeFireTouch(GameObject& burnable) = 0;
};
