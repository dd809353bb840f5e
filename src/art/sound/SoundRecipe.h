#pragma once

#include "platform/audio/Sound.h"
#include "platform/audio/Synth.h"

#include <functional>
#include <string>
#include <vector>

namespace art {

// How one sound of the library is made: its linkage name and the synthesis that makes its PCM.
struct SoundRecipe {
    std::string name;
    std::function<audio::Sound(audio::Synth&)> make;
};

// The sounds, by family. Each family lives in its own file of src/art/sound/.
std::vector<SoundRecipe> musicTracks();     // SoundTrack1 to SoundTrack3
std::vector<SoundRecipe> interfaceSounds(); // screens, results, switches, buttons
std::vector<SoundRecipe> fireSounds();      // flames, burning, explosions
std::vector<SoundRecipe> liquidSounds();    // liquid flows
std::vector<SoundRecipe> machineSounds();   // arcs, propellers, magnets, pads, portals
std::vector<SoundRecipe> monsterSounds();   // the monsters' voices

// Every recipe of the families above.
std::vector<SoundRecipe> allSoundRecipes();

} // namespace art
