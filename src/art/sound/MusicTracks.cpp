/*
 * Pairs each music track's name with a function that builds its tune and renders it only when
 * called.
 */
#include "art/sound/SoundRecipe.h"
#include "art/sound/Tunes.h"

namespace art {

std::vector<SoundRecipe> musicTracks() {
    return {
        {"SoundTrack1", [](audio::Synth& s) { return s.render(soundTrack1()); }},
        {"SoundTrack2", [](audio::Synth& s) { return s.render(soundTrack2()); }},
        {"SoundTrack3", [](audio::Synth& s) { return s.render(soundTrack3()); }},
    };
}

} // namespace art
