/*
 * Walks a two-level timeline: frame_ picks the state and child_ the frame of its animation, while
 * bitmaps and offsets gather in two parallel lists until closeSet makes one set of them. The
 * swallow state takes its own path and closes two sets in one call, so a symbol of twelve frames
 * gives thirteen sets. The store sees none of them until the last state is done, when the whole
 * list is filed at once.
 */
#include "game/loader/MonsterTask.h"

#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "platform/display/MovieClip.h"
#include "utils/ArtError.h"
#include "utils/BDUtils.h"
#include "utils/ClipLookup.h"

#include <string>

MonsterTask::MonsterTask(std::shared_ptr<display::MovieClip> symbol, int look)
    : symbol_(std::move(symbol)), look_(look) {
    const std::string where = "monster look " + std::to_string(look);
    if (!symbol_) throw ArtError(where + ": no symbol");
    if (look < 0) throw ArtError(where + ": the look must be 0 or more");
    ClipLookup::atLeastFrames(*symbol_, FRAMES, where);
}

std::shared_ptr<display::MovieClip> MonsterTask::stateClip() {
    return ClipLookup::clipAt(*symbol_, 0,
                              "monster look " + std::to_string(look_) + ", frame " + std::to_string(frame_));
}

void MonsterTask::captureInto(bool trim, int pad) {
    raster::IntPoint offset;
    // The offset is kept for each frame even where the bitmap is shared, so that both lists stay
    // matched by index.
    frames_.push_back(reuse_.reuse(BDUtils::getBitmapdataBySprite(symbol_, &offset, trim, pad)));
    offsets_.push_back(offset);
}

void MonsterTask::closeSet() {
    sets_.push_back(std::make_shared<const BitmapdataFrameSet>(std::move(frames_), std::move(offsets_)));
    frames_.clear();
    offsets_.clear();
}

void MonsterTask::doStep() {
    if (isCompleted()) return;
    symbol_->gotoAndStop(frame_);
    if (frame_ == SWALLOW_FRAME) {
        captureSwallow();
    } else {
        auto state = stateClip();
        state->gotoAndStop(child_);
        captureInto(true, 4);
        // Frames count from 1: in a state of 20 frames, the step that captures frame 20 raises
        // child_ to 21, which closes the set and moves on to the next state.
        if (++child_ > state->totalFrames()) {
            closeSet();
            ++frame_;
            child_ = 1;
        }
    }
    if (frame_ > symbol_->totalFrames()) {
        file([look = std::size_t(look_), sets = std::move(sets_)]() mutable {
            // Grows the list only when it is too short, so looks already stored are kept.
            if (look >= GameDataStore::monsters.size()) GameDataStore::monsters.resize(look + 1);
            GameDataStore::monsters[look] = std::move(sets);
        });
        setCompleted();
    }
}

void MonsterTask::captureSwallow() {
    const std::string where = "monster look " + std::to_string(look_) + ", swallow frame";
    // Sets the alpha of the drops; looked up after every frame change, as a frame may bring new ones.
    auto drops = [&](display::MovieClip& state, double firstFive, double last) {
        for (int i = 1; i <= DROPS; ++i)
            ClipLookup::childNamed(state, std::string(1, 'w').append(std::to_string(i)), where)
                ->setAlpha(i < DROPS ? firstFive : last);
    };
    auto state = stateClip();
    const int n = state->totalFrames();
    for (int k = 1; k <= n; ++k) {
        state->gotoAndStop(k);
        // With n = 10 the alpha of all the drops climbs from 0.1 to 1.
        drops(*state, double(k) / n, double(k) / n);
        captureInto(false, 3);
        BDUtils::deepNextFrame(*state);
    }
    closeSet();

    // Frame 8 afresh: away and back, and the state clip taken again.
    symbol_->gotoAndStop(SWALLOW_FRAME - 1);
    symbol_->gotoAndStop(SWALLOW_FRAME);
    state = stateClip();
    for (int k = 1; k <= n; ++k) {
        state->gotoAndStop(k);
        // The reverse for the last drop: with n = 10 it falls from 0.9 to 0, while the other five
        // stay at 0.
        drops(*state, 0, 1 - double(k) / n);
        captureInto(false, 3);
        BDUtils::deepNextFrame(*state);
    }
    closeSet();
    frame_ = SWALLOW_FRAME + 1;
    child_ = 1;
}
