/*
 * Gathers the recipes of all sound families and wraps each as a sound symbol, then appends the
 * toggle buttons' symbols. Nothing is synthesised here: each symbol carries a function that
 * renders on demand.
 */
#include "art/Library.h"
#include "art/sound/SoundRecipe.h"
#include "art/sound/SoundToggleArt.h"

namespace art {

namespace {

// One synthesiser per thread that makes sounds (a worker thread makes them at start-up).
audio::Synth& threadSynth() {
    thread_local audio::Synth synth;
    return synth;
}

} // namespace

std::vector<SoundRecipe> allSoundRecipes() {
    std::vector<SoundRecipe> all;
    for (auto family : {musicTracks, interfaceSounds, fireSounds, liquidSounds, machineSounds, monsterSounds})
        for (auto& recipe : family())
            all.push_back(std::move(recipe));
    return all;
}

std::vector<SymbolDefinition> soundSymbols() {
    std::vector<SymbolDefinition> out;
    for (auto& recipe : allSoundRecipes()) {
        SymbolDefinition d;
        d.name = recipe.name;
        d.kind = SymbolKind::Sound;
        // The synthesiser is looked up inside the call, so the thread that makes the sound uses
        // its own, not that of the thread that built the list.
        d.makeSound = [make = std::move(recipe.make)] { return make(threadSynth()); };
        out.push_back(std::move(d));
    }
    for (auto& toggle : soundToggleSymbols())
        out.push_back(std::move(toggle));
    return out;
}

} // namespace art
