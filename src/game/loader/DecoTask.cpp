/*
 * Each step captures one decoration from a fresh clip and passes the finished set to file(), while
 * next_ carries the position from step to step.
 */
#include "game/loader/DecoTask.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/Filter.h"
#include "platform/display/MovieClip.h"
#include "utils/BDUtils.h"
#include "utils/ClipLookup.h"

#include <string>

DecoTask::DecoTask(const art::Library& library) : library_(library) {}

DecoTask::DecoTask() : DecoTask(art::Library::instance()) {}

void DecoTask::doStep() {
    if (isCompleted()) return;
    // next_ counts from 0 and the names from 1: next_ 13 gives DecoSprite14, the last one.
    const std::string name = "DecoSprite" + std::to_string(next_ + 1);
    auto instance = library_.createClip(name);
    auto child = ClipLookup::clipAt(*instance, 0, name);
    display::ColorTransform darker = child->colorTransform();
    // Multiplies rather than assigns, so a tint already on the child is kept: 0.5 becomes 0.425.
    darker.redMultiplier *= DARKEN;
    darker.greenMultiplier *= DARKEN;
    darker.blueMultiplier *= DARKEN;
    child->setColorTransform(darker);
    child->setFilters({GameConst::getAdjustColorFilter(-10, -10, 0, 0)});
    std::vector<raster::IntPoint> offsets;
    auto frames = BDUtils::getBitmapdataByFramesParent(instance, *child, offsets, false, 0, true);
    // The set is built during the step; only the append waits for the filing.
    file([set = std::make_shared<const BitmapdataFrameSet>(std::move(frames), std::move(offsets))] {
        GameDataStore::decorations.push_back(set);
    });
    if (++next_ == COUNT) setCompleted();
}
