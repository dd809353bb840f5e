/*
 * Gives a chain link its picture, set 0 of metalRopes for "METAL" and set 1 for other types, and a
 * pin at each rope end it carries.
 */
#include "engine/rope/UsualRopeLink.h"

#include "art/Library.h"
#include "game/display/render/BitmapDrawClip.h"
#include "game/display/render/DrawCustomClip.h"
#include "game/loader/GameDataStore.h"

UsualRopeLink::UsualRopeLink(const Shape& shape, ChainRope& rope, const std::string& type)
    : RopeLink(shape, rope), isMetal_(type == "METAL") {
    addCustomClip(std::make_shared<BitmapDrawClip>(GameDataStore::setAt(GameDataStore::metalRopes, isMetal_ ? 0 : 1),
                                                   raster::BlendMode::Normal, this),
                  pictureLayer());
}

void UsualRopeLink::addConnectSprite(bool isStart) {
    // The base adds the place that setConnectClip then fills; at a monster's end the place stays
    // without a clip.
    RopeLink::addConnectSprite(isStart);
    if (endIsMonster(isStart)) return;
    setConnectClip(std::make_shared<DrawCustomClip>(this, art::Library::instance().create(JOINT_MARKER_ART)));
}
