/*
 * One clip instance is made up front and turned a little further on each step; all its frames at
 * that angle become one set, so the sets are filed in order of rising angle.
 */
#include "game/loader/LiquidFireTask.h"

#include "art/Library.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/MovieClip.h"
#include "utils/BDUtils.h"
#include "utils/ClipLookup.h"

LiquidFireTask::LiquidFireTask(const art::Library& library) : instance_(library.createClip(SYMBOL)) {
    ClipLookup::atLeastFrames(*instance_, MIN_FRAMES, SYMBOL);
}

LiquidFireTask::LiquidFireTask() : LiquidFireTask(art::Library::instance()) {}

void LiquidFireTask::doStep() {
    if (isCompleted()) return;
    instance_->setRotation(angle_);
    std::vector<raster::IntPoint> offsets;
    auto frames = BDUtils::getBitmapdataByFrames(instance_, offsets, true);
    file([set = std::make_shared<const BitmapdataFrameSet>(std::move(frames), std::move(offsets))] {
        GameDataStore::fireParticle.push_back(set);
    });
    angle_ += ANGLE_STEP;
    // The step that captures 345 degrees raises the angle to 360 and ends the task, after 24 sets.
    if (angle_ >= 360) setCompleted();
}
