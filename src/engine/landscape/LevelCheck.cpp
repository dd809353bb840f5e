/*
 * Gathers the reasons a parsed level cannot be built, as messages, without building anything. The
 * element count comes first and ends the run by itself when it is exceeded; then each top-level
 * element of a registered kind goes through its vocabulary, its children's vocabularies and its
 * kind's own check. The joints come last, because they need a model of the whole level: which
 * object an id finds, and which objects end up as one body. That model is filled in its
 * constructor, then grouped by the block welds, and only then asked about the other joints.
 */
#include "engine/landscape/LevelCheck.h"

#include "engine/JointTypes.h"
#include "engine/landscape/LevelKinds.h"
#include "engine/landscape/LevelPass.h"
#include "platform/xml/Element.h"

#include <map>
#include <numeric>
#include <set>
#include <string_view>

namespace {

// Counts the element and its descendants into `n`, stopping once past `limit`.
void countElements(const xml::Element& e, std::size_t& n, std::size_t limit) {
    // The root counts too, so faults() passes MAX_ELEMENTS + 1: a LEVEL with 5000 descendants
    // gives 5001 and passes, and the count stops at 5002 however large the tree is.
    if (++n > limit) return;
    for (const xml::Element& c : e.children()) {
        countElements(c, n, limit);
        if (n > limit) return;
    }
}

std::string quoted(const std::string& text) {
    return "\"" + (text.size() > 40 ? text.substr(0, 40) + "..." : text) + "\"";
}

// The objects of a level as the reader will make them, in creation order, and what an id finds.
class ObjectModel {
  public:
    struct Object {
        bool isStatic;
        bool merges;
    };
    struct End {
        enum Kind { Ground, Unbuilt, Found } kind;
        // Index into objects_, meaningful only when the kind is Found; the other kinds leave it at
        // 0.
        std::size_t object = 0;
    };

    explicit ObjectModel(const xml::Element& level) {
        // Passes outside, document order inside: a GAME_BLOCK with id 7 is entered before a BOX
        // with id 7 even when the BOX comes first in the document.
        for (const LevelPassInfo& pass : LEVEL_PASSES) {
            const LevelKind* kind = LevelKinds::find(pass.element);
            int made = 0;
            for (const xml::Element& e : level.children()) {
                if (e.name() != pass.element) continue;
                const std::string id = e.text("id");
                if (LevelKinds::isUnbuilt(e)) {
                    unbuilt_.insert(id);
                    continue;
                }
                if (!LevelKinds::makesObject(e)) continue;
                // Only elements that make something use up a look: with looks = 3, the fourth such
                // element adds neither an object nor an id.
                if (kind && kind->looks > 0 && made >= kind->looks) continue;
                ++made;
                // What a Factory builds is another kind's object: no terrain, no block that merges.
                const bool fromFactory = !kind || LevelKinds::builderFor(e) != &kind->build;
                objects_.push_back({!fromFactory && kind->staticBody, !fromFactory && kind->weldMerges});
                // Keeps the first object of an id; a later duplicate still gets its own object,
                // but no joint can reach it.
                firstWithId_.try_emplace(id, objects_.size() - 1);
            }
        }
        parent_.resize(objects_.size());
        std::iota(parent_.begin(), parent_.end(), 0);
    }

    End resolve(const std::string& id) const {
        // A built object wins over an unbuilt element with the same id; an id that neither holds
        // means the ground.
        if (auto it = firstWithId_.find(id); it != firstWithId_.end()) return {End::Found, it->second};
        return {unbuilt_.count(id) ? End::Unbuilt : End::Ground};
    }
    const Object& object(const End& end) const { return objects_[end.object]; }
    // Unbuilt ends must be ruled out by the caller, since object() would read index 0 for them.
    bool isStatic(const End& end) const { return end.kind == End::Ground || object(end).isStatic; }
    // The body an end ends up on once welded blocks are merged: the ground, or a group of objects.
    bool sameBody(const End& a, const End& b) {
        if (a.kind == End::Ground || b.kind == End::Ground) return a.kind == b.kind;
        return root(a.object) == root(b.object);
    }
    void merge(const End& a, const End& b) { parent_[root(a.object)] = root(b.object); }

  private:
    // Shortens the path while walking it, so it cannot be const: with links 0 to 1 to 2 to 3,
    // root(0) relinks 0 to 2 and returns 3.
    std::size_t root(std::size_t i) {
        while (parent_[i] != i)
            i = parent_[i] = parent_[parent_[i]];
        return i;
    }

    std::vector<Object> objects_;
    std::map<std::string, std::size_t, std::less<>> firstWithId_;
    std::set<std::string, std::less<>> unbuilt_;
    std::vector<std::size_t> parent_;
};

// Leaves a and b untouched when the joint is not a weld; for a weld both hold the resolved ends,
// even if the answer is false.
bool isWeldBetweenBlocks(const ObjectModel& model, const xml::Element& joint, ObjectModel::End& a,
                         ObjectModel::End& b) {
    if (joint.text("type") != JointTypes::WEILD) return false;
    a = model.resolve(joint.text("object1"));
    b = model.resolve(joint.text("object2"));
    return a.kind == ObjectModel::End::Found && b.kind == ObjectModel::End::Found && model.object(a).merges &&
           model.object(b).merges;
}

void checkJoints(const xml::Element& level, std::vector<std::string>& faults) {
    ObjectModel model(level);
    std::vector<const xml::Element*> joints = level.childrenNamed("JOINT");
    using End = ObjectModel::End;
    auto ends = [](const xml::Element& j) {
        return "object1 " + quoted(j.text("object1")) + " and object2 " + quoted(j.text("object2"));
    };
    // The first pass: welds between blocks merge them into one body.
    std::vector<bool> welded(joints.size(), false);
    for (std::size_t i = 0; i < joints.size(); ++i) {
        End a{}, b{};
        if (!isWeldBetweenBlocks(model, *joints[i], a, b)) continue;
        welded[i] = true;
        // Only a block welded to itself is a fault here. With welds A-B, B-C and C-A the third
        // passes, since merging a group with itself changes nothing.
        if (a.object == b.object)
            faults.push_back(LevelCheck::who(*joints[i], i) + ": " + ends(*joints[i]) + " are one body");
        else
            model.merge(a, b);
    }
    for (std::size_t i = 0; i < joints.size(); ++i) {
        const xml::Element& j = *joints[i];
        const std::string type = j.text("type");
        const std::string who = LevelCheck::who(j, i);
        // The ends of these welds now share a body, so the test below would refuse every one of
        // them.
        if (welded[i]) continue;
        if (type == JointTypes::MOTOR) {
            const End a = model.resolve(j.text("object1"));
            if (a.kind != End::Unbuilt && model.isStatic(a))
                faults.push_back(who + ": object1 " + quoted(j.text("object1")) +
                                 " is static (the ground or terrain) and cannot be pinned to the world");
        } else if (type == JointTypes::REVOLUTE || type == JointTypes::WEILD) {
            const End a = model.resolve(j.text("object1")), b = model.resolve(j.text("object2"));
            if (a.kind == End::Unbuilt || b.kind == End::Unbuilt) continue;
            // Tested before the static case, so a joint from ground to ground is reported as one
            // body. A pivot between two blocks of one welded group lands here too, wherever the
            // welds stand in the document.
            if (model.sameBody(a, b))
                faults.push_back(who + ": " + ends(j) + " are one body");
            else if (model.isStatic(a) && model.isStatic(b))
                faults.push_back(who + ": " + ends(j) + " are both static (the ground or terrain)");
        }
    }
}

} // namespace

std::string LevelCheck::who(const xml::Element& element, std::size_t indexOfItsName) {
    if (const std::string* id = element.find("id")) return element.name() + " id=" + quoted(*id);
    return element.name() + " " + std::to_string(indexOfItsName + 1);
}

std::vector<std::string> LevelCheck::faults(const xml::Element& level) {
    std::vector<std::string> faults;
    std::size_t elements = 0;
    countElements(level, elements, MAX_ELEMENTS + 1);
    if (elements > MAX_ELEMENTS + 1) {
        faults.push_back("LEVEL: more than " + std::to_string(MAX_ELEMENTS) + " elements");
        return faults;
    }
    std::map<std::string, std::size_t, std::less<>> seen;
    for (const xml::Element& e : level.children()) {
        const std::size_t index = seen[e.name()]++;
        const LevelKind* kind = LevelKinds::find(e.name());
        if (!kind) continue;
        const std::string who = LevelCheck::who(e, index);
        for (std::string& f : kind->vocabulary.faults(e, who))
            faults.push_back(std::move(f));
        for (const LevelVocabulary::Kind& childKind : kind->children) {
            // Restarts for each child kind of each parent, which gives names such as ROPE id="3"
            // NODE 2.
            std::size_t k = 0;
            for (const xml::Element& c : e.children())
                if (c.name() == childKind.element)
                    for (std::string& f :
                         childKind.faults(c, who + " " + std::string(childKind.element) + " " + std::to_string(++k)))
                        faults.push_back(std::move(f));
        }
        if (kind->check) kind->check(e, who, faults);
    }
    checkJoints(level, faults);
    return faults;
}
