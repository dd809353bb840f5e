/*
 * Turns a given clip into a pair of portal ends: the clip's class picks the type, which picks the
 * art of both ends and is written to the level.
 */
#include "engine/neweditor/objects/PortalEditorObject.h"

#include "art/Library.h"
#include "engine/GameConst.h"
#include "platform/display/Sprite.h"

namespace {

// No art, or art of any class but ART[0], gives type 1.
int typeOf(const std::shared_ptr<display::Sprite>& art) {
    return art && GameConst::getObjectClass(*art) == PortalEditorObject::ART[0] ? 0 : 1;
}

std::shared_ptr<display::Sprite> instead(const std::shared_ptr<display::Sprite>& art) {
    GameConst::removeClip(art.get());
    return DoubleObject::emptyClip();
}

} // namespace

// The type is read after the clip has been taken away; the art parameter keeps the clip alive
// until then.
PortalEditorObject::PortalEditorObject(std::shared_ptr<display::Sprite> art, std::string /*elementName*/)
    : DoubleObject(instead(art)), type(typeOf(art)) {
    std::shared_ptr<EditorObject> first = makeHalf(art::Library::instance().createSprite(ART[type]));
    setObjects(first, makeHalf(art::Library::instance().createSprite(ART[type])));
}

ItemElement PortalEditorObject::element() const {
    ItemElement e("PORTAL");
    writeEnds(e);
    e.number("type", type);
    return e;
}
