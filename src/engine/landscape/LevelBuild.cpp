/*
 * Gives the kinds' build functions what they need from a level element. Attribute reads go through
 * the element's vocabulary entry, placed clips take their pose from those reads, and ids are
 * resolved by the landscape, which returns itself when it finds no match. The id list and the rope
 * path are built on these same helpers.
 */
#include "engine/landscape/LevelBuild.h"

#include "art/Library.h"
#include "engine/AttachableGameObject.h"
#include "engine/Landscape.h"
#include "engine/level/LevelVocabulary.h"
#include "platform/display/Sprite.h"
#include "platform/xml/Element.h"

#include <stdexcept>

namespace {

const LevelVocabulary::Attribute& attributeOf(const xml::Element& e, std::string_view name) {
    const LevelVocabulary::Kind* kind = LevelVocabulary::find(e.name());
    // An element without a vocabulary entry is treated as a programming error, not as bad level
    // data, hence logic_error.
    if (!kind) throw std::logic_error("the level vocabulary has no element " + e.name());
    return (*kind)[name];
}

} // namespace

LevelBuild::LevelBuild(Landscape& landscape, Level& level, GameObjectList& objects,
                       std::shared_ptr<display::Sprite> container, std::shared_ptr<display::Sprite> blockLayer)
    : landscape_(landscape), level_(level), objects_(objects), container_(std::move(container)),
      blockLayer_(std::move(blockLayer)) {}

double LevelBuild::number(const xml::Element& e, std::string_view name) {
    return attributeOf(e, name).number(e);
}

bool LevelBuild::flag(const xml::Element& e, std::string_view name) {
    return attributeOf(e, name).flag(e);
}

std::string LevelBuild::text(const xml::Element& e, std::string_view name) {
    return attributeOf(e, name).text(e);
}

std::shared_ptr<display::DisplayObject> LevelBuild::placedClip(const xml::Element& e, const std::string& art,
                                                               bool add) const {
    return placedClip(art, number(e, "x"), number(e, "y"), number(e, "angle"), add);
}

std::shared_ptr<display::DisplayObject> LevelBuild::placedClip(const std::string& art, double x, double y, double angle,
                                                               bool add) const {
    // An empty art name gives a bare sprite that carries just the pose.
    std::shared_ptr<display::DisplayObject> clip =
        art.empty() ? std::make_shared<display::Sprite>() : art::Library::instance().create(art);
    clip->setX(x);
    clip->setY(y);
    clip->setRotation(angle);
    if (add && container_) container_->addChild(clip);
    return clip;
}

GameObject* LevelBuild::getObjectById(std::string_view id) const {
    return landscape_.getObjectById(id);
}

std::vector<GameObject*> LevelBuild::objectsByIds(std::string_view list) const {
    std::vector<GameObject*> out;
    // Without this the loop would look up one empty id, as it handles a piece before testing for
    // the end.
    if (list.empty()) return out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // For "p1,p2" the first round takes 2 characters from 0 and moves start to 3; the second
        // finds no comma, takes the rest and ends the loop.
        GameObject* o = getObjectById(list.substr(start, comma == std::string_view::npos ? list.npos : comma - start));
        // The landscape is the look-up's answer for an unknown id, so it is dropped here. An id
        // written twice gives its object twice.
        if (o != &landscape_) out.push_back(o);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

LevelBuild::RopePath LevelBuild::ropePath(const xml::Element& rope) const {
    // An end that names no object becomes the ground, which the rope kind can tell from an
    // attachable one by type.
    RopePath path{getObjectById(text(rope, "object1")), getObjectById(text(rope, "object2")), {}, {}, {}};
    for (GameObject* end : {path.object1, path.object2})
        if (auto* attachable = dynamic_cast<AttachableGameObject*>(end)) attachable->checkDynamic();
    std::vector<physics::Vec2> points;
    for (const xml::Element* node : rope.childrenNamed("NODE"))
        points.push_back({number(*node, "x"), number(*node, "y")});
    // With no NODE both ends keep their initial value; with a single one, start and end are the
    // same point.
    if (!points.empty()) {
        path.start = points.front();
        path.end = points.back();
    }
    // Five nodes leave the second to the fourth as inner points. The size test also keeps the two
    // iterators from crossing when there is one node or none.
    if (points.size() > 2) path.inner.assign(points.begin() + 1, points.end() - 1);
    return path;
}

void LevelBuild::note(std::string message) const {
    landscape_.note(std::move(message));
}
