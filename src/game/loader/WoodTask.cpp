/*
 * Works through the symbols state by state, carrying the current instance, its frame number and
 * the sets gathered so far from one step to the next.
 */
#include "game/loader/WoodTask.h"

#include "art/Library.h"
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/display/MovieClip.h"
#include "utils/BDUtils.h"
#include "utils/ClipLookup.h"

#include <string>

WoodTask::WoodTask(const art::Library& library) : library_(library) {}

WoodTask::WoodTask() : WoodTask(art::Library::instance()) {}

void WoodTask::doStep() {
    if (isCompleted()) return;
    const char* name = SYMBOLS[symbol_];
    // Made in the first step of each symbol and released after its last state, so the task holds
    // one instance at a time.
    if (!instance_) instance_ = library_.createClip(name);
    instance_->gotoAndStop(frame_);
    auto child = ClipLookup::clipAt(*instance_, 0, std::string(name) + ", frame " + std::to_string(frame_));
    std::vector<raster::IntPoint> offsets;
    auto frames = BDUtils::getBitmapdataByFramesParent(instance_, *child, offsets, false, 4, true);
    sets_.push_back(std::make_shared<const BitmapdataFrameSet>(std::move(frames), std::move(offsets)));
    if (++frame_ <= instance_->totalFrames()) return;
    file([sets = std::move(sets_)]() mutable { GameDataStore::woods.push_back(std::move(sets)); });
    // The list was moved into the filing; the next symbol must start with an empty one.
    sets_.clear();
    instance_.reset();
    frame_ = 1;
    if (++symbol_ == SYMBOL_COUNT) setCompleted();
}
