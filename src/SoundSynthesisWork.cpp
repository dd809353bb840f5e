/*
 * Makes the library's sounds during start-up, each step either making one itself or collecting a
 * worker's result.
 */
#include "SoundSynthesisWork.h"

#include "art/Library.h"
#include "platform/system/WorkerPool.h"

#include <exception>
#include <iostream>

SoundSynthesisWork::SoundSynthesisWork(const art::Library& library, sys::WorkerPool* workers)
    : library_(library), names_(library.names(art::SymbolKind::Sound)) {
    if (!workers) return;
    for (const auto& name : names_)
        made_.push_back(workers->submit([&library, name] { library.sound(name); }));
}

SoundSynthesisWork::~SoundSynthesisWork() {
    // Unfinished jobs still use the library by reference; futures already collected are no longer
    // valid.
    for (auto& m : made_)
        if (m.valid()) m.wait();
}

void SoundSynthesisWork::step() {
    if (finished()) return;
    // Advanced before the attempt, so a failed sound still counts as done.
    const std::size_t i = static_cast<std::size_t>(next_++);
    try {
        if (made_.empty())
            library_.sound(names_[i]);
        else
            made_[i].get();
    } catch (const std::exception& e) {
        // A sound that cannot be made stays silent where it is played; start-up goes on.
        std::cerr << "the sound " << names_[i] << " could not be made: " << e.what() << "\n";
    }
}
