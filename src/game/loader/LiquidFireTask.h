#pragma once
#include "game/loader/AsyncTask.h"

#include <memory>

namespace art {
class Library;
}
namespace display {
class MovieClip;
}

// Captures the burning-liquid animation turned to each angle from 0 to 345 degrees in steps of 15,
// one angle per step: every frame of LiquidFireSprite, wrapped so that the turn is part of each
// frame, and trimmed. Each set is appended to GameDataStore::fireParticle.
class LiquidFireTask : public AsyncTask {
  public:
    static constexpr const char* SYMBOL = "LiquidFireSprite";
    // The liquid pass shows frames 0 to 39 by burn time.
    static constexpr int MIN_FRAMES = 40;
    // ANGLE_STEP of the liquid drop.
    static constexpr int ANGLE_STEP = 15;

    // Makes the instance now: art::UnknownSymbol when missing, ArtError when it has too few frames.
    // The library must outlive the task.
    explicit LiquidFireTask(const art::Library& library);
    LiquidFireTask();

    void doStep() override;
    int angle() const { return angle_; }

  private:
    std::shared_ptr<display::MovieClip> instance_;
    int angle_ = 0;
};
