#include "SoundSynthesisWork.h"

#include "art/Library.h"

#include <exception>
#include <iostream>

SoundSynthesisWork::SoundSynthesisWork(const art::Library& library)
    : library_(library), names_(library.names(art::SymbolKind::Sound)) {}

void SoundSynthesisWork::step() {
    if (finished()) return;
    const std::string& name = names_[static_cast<std::size_t>(next_++)];
    try {
        library_.sound(name);
    } catch (const std::exception& e) {
        // A sound that cannot be made stays silent where it is played; start-up goes on.
        std::cerr << "the sound " << name << " could not be made: " << e.what() << "\n";
    }
}
