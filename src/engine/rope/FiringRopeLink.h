#pragma once
#include "engine/rope/RopeLink.h"

class StateClip;

// A link of a fuse. Lit, it lights its neighbours 400 ms later (the end objects too, on their own
// delays), plays its start animation, burns, and after its burning time plays its end animation and
// goes, taking its two joints with it: the fuse parts there and lets go of what it held. A fuse lit
// anywhere burns towards both ends, one link every 400 ms.
class FiringRopeLink : public RopeLink {
  public:
    // The states of the link's picture and of its end piece.
    static constexpr int NORMAL_STATE = 0;
    static constexpr int FIRE_STATE = 1;
    static constexpr int END_STATE = 2;
    static constexpr int START_STATE = 3;

    static constexpr double FIRE_TIME = 400;
    // The burning time, counted down by BURN_STEP_MS each update: the fuse's count runs as if there
    // were 25 updates a second, so 2000 ms last 51 updates (1.7 s of play at 30 updates a second).
    static constexpr double BURN_TIME = 2000;
    static constexpr double BURN_STEPS_PER_SECOND = 25;
    static constexpr double BURN_STEP_MS = 1000 / BURN_STEPS_PER_SECOND;
    static constexpr double END_DISTANCE = 20;
    static constexpr const char* SOUND = "FireSound";
    static constexpr double SOUND_VOLUME = 0.8;
    // A burning link has a fire loop of its own with this chance, drawn whenever the loop may start.
    static constexpr double SOUND_CHANCE = 0.65;

    FiringRopeLink(const Shape& shape, ChainRope& rope);

    void addConnectSprite(bool isStart) override;
    void fireObject() override;
    void updateGameObject() override;
    void startDestroyTimer() { isOnDestroy = true; }
    void removeDestroyTimer() {}
    // The burn-out: the level destroys the link after this update.
    void destroyAfterTimer();

    // The picture's state (one of the constants above).
    int pictureState() const;

    double destroyTime = BURN_TIME;
    bool isOnDestroy = false;
    bool isPreparingToBurn = false;
    bool isPreparingForDestruction = false;

  protected:
    double connectDistance() const override { return END_DISTANCE; }
    void renewSound() override;
    // Its neighbours forget it, it forgets them, then the link's destruction parts the fuse.
    void onDestroy() override;

  private:
    void setState(int state);

    StateClip* picture_ = nullptr;
};
