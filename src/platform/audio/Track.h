#pragma once

#include "platform/audio/Instrument.h"
#include "platform/audio/Note.h"

#include <vector>

namespace audio {

// A line of a song: its notes play one after another on one instrument.
struct Track {
    Instrument instrument{};
    std::vector<Note> notes{};
    bool repeat = false;    // play the notes over and over until the song's end
    float gate = 0.9f;      // share of each note's length held before its release (0..1)
    float transpose = 0.0f; // semitones added to every pitch
    double startBeat = 0.0; // where the first note falls
};

} // namespace audio
