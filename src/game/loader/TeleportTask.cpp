/*
 * Captures the portal as it stands, then moves its nested animation on, so the first picture shows
 * the state in which the constructor halted the symbol.
 */
#include "game/loader/TeleportTask.h"

#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "platform/display/DisplayObjectContainer.h"
#include "utils/ArtError.h"
#include "utils/BDUtils.h"
#include "utils/ClipLookup.h"

TeleportTask::TeleportTask(std::shared_ptr<display::DisplayObject> symbol) : symbol_(std::move(symbol)) {
    if (!symbol_) throw ArtError("portal: no symbol");
    // The result is not used: the lookup makes a badly built symbol fail here instead of in the
    // first step.
    ClipLookup::container(*ClipLookup::childAt(*symbol_, 0, "portal " + symbol_->name()), "portal child 0");
    BDUtils::deepStop(*symbol_);
}

void TeleportTask::doStep() {
    if (isCompleted()) return;
    raster::IntPoint offset;
    frames_.push_back(BDUtils::getBitmapdataBySprite(symbol_, &offset, false, 2));
    offsets_.push_back(offset);
    auto child = ClipLookup::childAt(*symbol_, 0, "portal");
    BDUtils::deepNextFrame(ClipLookup::container(*child, "portal child 0"));
    // The capture of frame 100 raises frame_ to 101, and the set is filed.
    if (++frame_ <= FRAMES) return;
    file([set = std::make_shared<const BitmapdataFrameSet>(std::move(frames_), std::move(offsets_))] {
        GameDataStore::portals.push_back({set});
    });
    setCompleted();
}
