#include "art/Library.h"

#include "platform/audio/Sound.h"

namespace art {

Library& Library::instance() {
    static Library library = [] {
        Library l;
        l.addAll(soundSymbols());
        l.addAll(characterSymbols());
        l.addAll(objectSymbols());
        l.addAll(scenerySymbols());
        l.addAll(screenSymbols());
        l.addAll(exampleSymbols());
        return l;
    }();
    return library;
}

void Library::add(SymbolDefinition definition) {
    std::string name = definition.name;
    if (name.empty()) throw std::logic_error("a symbol without a name");
    if (!symbols_.emplace(name, std::move(definition)).second)
        throw std::logic_error("the symbol " + name + " is defined twice");
}

void Library::addAll(std::vector<SymbolDefinition> definitions) {
    for (auto& d : definitions) add(std::move(d));
}

const SymbolDefinition* Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

const SymbolDefinition& Library::get(const std::string& name) const {
    const SymbolDefinition* d = find(name);
    if (!d) throw UnknownSymbol("no art or sound is named \"" + name + "\"");
    return *d;
}

std::vector<std::string> Library::names() const {
    std::vector<std::string> out;
    for (const auto& [name, d] : symbols_) out.push_back(name);
    return out;
}

std::vector<std::string> Library::names(SymbolKind kind) const {
    std::vector<std::string> out;
    for (const auto& [name, d] : symbols_)
        if (d.kind == kind) out.push_back(name);
    return out;
}

std::shared_ptr<const audio::Sound> Library::sound(const std::string& name) const {
    const SymbolDefinition& d = get(name);
    if (d.kind != SymbolKind::Sound || !d.makeSound) throw UnknownSymbol("\"" + name + "\" is not a sound");
    auto it = sounds_.find(name);
    if (it != sounds_.end()) return it->second;
    auto made = std::make_shared<const audio::Sound>(d.makeSound());
    sounds_.emplace(name, made);
    return made;
}

void Library::makeAllSounds() const {
    for (const auto& name : names(SymbolKind::Sound)) sound(name);
}

} // namespace art
