/*
 * Keeps two lists of live registrations, kinds and factories, and answers which of them handles an
 * element. Constructors add the object's own address and destructors remove it, so a returned
 * pointer holds only while its registration lives. Both lists are searched from the back, so the
 * latest match wins. builderFor() asks the factories before the kind, and makesObject() and
 * isUnbuilt() rest on the same choice.
 */
#include "engine/landscape/LevelKinds.h"

#include "platform/xml/Element.h"

#include <algorithm>
#include <stdexcept>

namespace {

std::vector<const LevelKinds::Entry*>& entries() {
    // A function-local static exists from the first call, so static entries in other source files
    // can register in whatever order those files are initialised, and the list outlives them.
    static std::vector<const LevelKinds::Entry*> list;
    return list;
}

std::vector<const LevelKinds::Factory*>& factories() {
    static std::vector<const LevelKinds::Factory*> list;
    return list;
}

template <class T> void erase(std::vector<const T*>& list, const T* item) {
    if (auto it = std::find(list.begin(), list.end(), item); it != list.end()) list.erase(it);
}

const LevelKinds::Factory* factoryFor(const xml::Element& element) {
    const LevelPassInfo* info = levelPassOf(element.name());
    if (!info) return nullptr;
    const auto& list = factories();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->pass == info->pass && (*it)->accepts && (*it)->accepts(element)) return *it;
    return nullptr;
}

} // namespace

LevelKinds::Entry::Entry(LevelKind kind) : kind_(std::move(kind)), vocabulary_(kind_.vocabulary) {
    for (const LevelVocabulary::Kind& child : kind_.children)
        children_.push_back(std::make_unique<LevelVocabulary::Registration>(child));
    // Listed last, so an exception while registering the children leaves no pointer to a
    // half-built entry.
    entries().push_back(this);
}

LevelKinds::Entry::~Entry() {
    erase(entries(), this);
}

LevelKinds::Factory::Factory(LevelPass p, LevelKind::Accepts a, LevelKind::Build b)
    : pass(p), accepts(std::move(a)), build(std::move(b)) {
    // Tests the members, because the parameters have been moved from.
    if (!accepts || !build) throw std::logic_error("a level kind factory needs what it accepts and what it builds");
    factories().push_back(this);
}

LevelKinds::Factory::~Factory() {
    erase(factories(), this);
}

const LevelKind* LevelKinds::find(std::string_view element) {
    const auto& list = entries();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->kind().vocabulary.element == element) return &(*it)->kind();
    return nullptr;
}

const LevelKind::Build* LevelKinds::builderFor(const xml::Element& element) {
    // The address itself matters: LevelCheck compares it with the kind's build to tell a factory's
    // object from the kind's own.
    if (const Factory* f = factoryFor(element)) return &f->build;
    const LevelKind* kind = find(element.name());
    if (kind && kind->build && (!kind->builds || kind->builds(element))) return &kind->build;
    return nullptr;
}

bool LevelKinds::makesObject(const xml::Element& element) {
    const LevelPassInfo* info = levelPassOf(element.name());
    if (!info || !info->makesObject) return false;
    if (factoryFor(element)) return true;
    const LevelKind* kind = find(element.name());
    if (!kind || !builderFor(element)) return false;
    return !kind->makesObject || kind->makesObject(element);
}

bool LevelKinds::isUnbuilt(const xml::Element& element) {
    const LevelPassInfo* info = levelPassOf(element.name());
    return info && info->makesObject && !builderFor(element);
}
