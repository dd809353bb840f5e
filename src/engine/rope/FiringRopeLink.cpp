/*
 * Takes a fuse link from its normal picture through start, fire and end to being marked for
 * destruction. Lighting the link starts its neighbours' timers and its own burning time; each
 * update then moves it on when an animation or that time has run out. Flags, not the picture's
 * state, record which step is awaited. The link's picture and its end pieces change state
 * together.
 */
#include "engine/rope/FiringRopeLink.h"

#include "engine/GameConst.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/StateClip.h"
#include "game/loader/GameDataStore.h"
#include "platform/system/Random.h"

namespace {

// The four state pictures of entry `entry` of the fuse art (0 the link, 1 its end piece).
std::shared_ptr<StateClip> fusePicture(ClipOwner* owner, std::size_t entry) {
    // An entry the loaded art lacks falls back to this empty set, so the clip still gets its four
    // states.
    static const GameDataStore::FrameSets none;
    const GameDataStore::FrameSets& sets = entry < GameDataStore::ropeBurn.size() ? GameDataStore::ropeBurn[entry] : none;
    std::vector<std::shared_ptr<CustomClip>> states;
    // The order of pushing makes the state numbers, so 0 to 3 must match the constants
    // NORMAL_STATE to START_STATE.
    for (std::size_t s = 0; s < 4; ++s)
        states.push_back(std::make_shared<BitmapDrawClip>(GameDataStore::setAt(sets, s), raster::BlendMode::Normal, owner));
    return std::make_shared<StateClip>(owner, std::move(states));
}

} // namespace

FiringRopeLink::FiringRopeLink(const Shape& shape, ChainRope& rope) : RopeLink(shape, rope) {
    fireTime = FIRE_TIME;
    auto picture = fusePicture(this, 0);
    picture_ = picture.get();
    addCustomClip(picture, pictureLayer());
}

void FiringRopeLink::addConnectSprite(bool isStart) {
    RopeLink::addConnectSprite(isStart);
    // At a monster the end piece stays as the base class left it. Elsewhere the fuse's own piece
    // replaces it, set to the link's present state so that the two match.
    if (endIsMonster(isStart)) return;
    auto piece = fusePicture(this, 1);
    piece->setState(pictureState());
    setConnectClip(piece);
}

int FiringRopeLink::pictureState() const {
    return picture_ ? picture_->state() : NORMAL_STATE;
}

void FiringRopeLink::setState(int state) {
    if (picture_) picture_->setState(state);
    for (const EndPiece& end : endPieces())
        if (auto* piece = dynamic_cast<StateClip*>(end.clip.get())) piece->setState(state);
}

void FiringRopeLink::fireObject() {
    // A link lights once: going on here again would restart its picture and its neighbours'
    // timers.
    if (isFiring()) return;
    setFiring();
    for (FiringDynamicObject* neighbour : {prevLink, nextLink})
        if (neighbour && !neighbour->isDestroyed()) neighbour->startFireTimer();
    setState(START_STATE);
    isPreparingToBurn = true;
    startDestroyTimer();
    renewSound();
}

void FiringRopeLink::renewSound() {
    if (!isFiring() && !isPreparingToBurn) return;
    sys::Random* random = GameConst::random;
    // The draw must exceed 1 - 0.65 = 0.35, which about 65 in 100 even draws from 0 to 1 do.
    if (random && random->nextDouble() > 1 - SOUND_CHANCE) loopSound(SOUND, SOUND_VOLUME);
}

void FiringRopeLink::updateGameObject() {
    RopeLink::updateGameObject();
    if (isDestroyed() || !picture_) return;
    // An animation is over on its last frame (at once when the art has none).
    const int f = picture_->frame(), t = picture_->total();
    // Taken before the state changes below, so in the update that begins the fire picture it still
    // speaks of the start animation.
    const bool lastFrame = f >= t - 1;
    if (isPreparingToBurn && lastFrame) {
        setState(FIRE_STATE);
        isPreparingToBurn = false;
    }
    auto burns = [](const FiringDynamicObject* o) { return o && !o->isDestroyed() && o->isFiring(); };
    // Asks the neighbours as well, so a link beside a burning one starts its timer even if that
    // one's fireObject() did not reach it.
    if (!isFiring() && (burns(prevLink) || burns(nextLink))) startFireTimer();
    // The end animation's last frame is tested before it can start, so it always plays in full.
    if (isPreparingForDestruction && lastFrame) {
        isPreparingForDestruction = false;
        destroyAfterTimer();
    }
    if (isOnDestroy) {
        // After 50 updates the time is 2000 - 50 * 40 = 0, which is not yet below zero; the 51st
        // makes it -40 and starts the end picture. The flag keeps that picture from being
        // restarted while it plays.
        destroyTime -= BURN_STEP_MS;
        if (destroyTime < 0 && !isPreparingForDestruction) {
            setState(END_STATE);
            isPreparingForDestruction = true;
        }
    }
}

void FiringRopeLink::destroyAfterTimer() {
    state = MUST_BE_DESTROYED;
}

void FiringRopeLink::onDestroy() {
    // A neighbour's pointer is cleared only if it still leads here, and this must come before the
    // link drops its own pointers. End objects are not fuse links, so the cast passes them over.
    if (auto* prev = dynamic_cast<FiringRopeLink*>(prevLink); prev && prev->nextLink == this) prev->nextLink = nullptr;
    if (auto* next = dynamic_cast<FiringRopeLink*>(nextLink); next && next->prevLink == this) next->prevLink = nullptr;
    prevLink = nextLink = nullptr;
    RopeLink::onDestroy();
}
