#pragma once

#include "platform/audio/Note.h"

#include <string_view>
#include <vector>

namespace audio {

// Reads a track's notes from short text, so that tunes stay readable in code:
//   "C4:1 E4:0.5 G4 | r:2 C4+E4+G4:4@0.6 A#3:1/3 Bb3 60:2"
// Tokens are separated by spaces; '|' marks bars and is ignored. A token is a rest ('r') or one to
// four notes joined by '+' (a letter A-G, any '#' or 'b', an octave from -1 to 9; or a MIDI number),
// then optionally ':' and a length in beats (a number or a fraction), then optionally '@' and a
// velocity. A token without a length takes the previous token's (1 at first).
class NoteParser {
  public:
    // Throws std::invalid_argument naming the token and what is wrong with it.
    static std::vector<Note> parse(std::string_view text);
};

} // namespace audio
