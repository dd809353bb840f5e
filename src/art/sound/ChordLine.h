#pragma once

#include "platform/audio/Note.h"

#include <string_view>
#include <vector>

namespace art {

// A chord progression that accompaniment lines follow by themselves: a bass line or an arpeggio is
// written once as a pattern of chord degrees and played over every chord.
//   ChordLine chords("C:4 Am:4 | F:2 G7:2");
//   chords.play("1:1 8:0.5 1:0.5 5:1 8:1", 36); // a bass line under C2..B2
// Chords: a root (A-G, then any '#' or 'b') and a quality ("" major, "m", "7", "m7", "maj7", "sus4",
// "dim"), then ':' and a length in beats (the previous chord's when left out, 4 at first).
class ChordLine {
  public:
    // Throws std::invalid_argument naming the token that cannot be read.
    explicit ChordLine(std::string_view progression);

    // Plays a pattern over every chord, repeating it through the chord and cutting it at the chord's
    // end. Tokens: degrees joined by '+' (1 root, 3 third, 5 fifth, 7 seventh, or the octave for a
    // triad; 8, 10, 12, 14 the same an octave up; -1, -3, -5, -7 an octave down) or 'r' for a rest, each
    // with ':beats' and '@velocity' as in NoteParser. Every root sits in the octave from `low` (a MIDI
    // pitch) up. Throws std::invalid_argument for a token that cannot be read.
    std::vector<audio::Note> play(std::string_view pattern, int low) const;

    double beats() const;

  private:
    struct Chord {
        int root = 0;      // pitch class, 0 = C
        int tones[4] = {}; // semitones above the root
        int count = 3;
        double beats = 4;
    };
    std::vector<Chord> chords_;
};

} // namespace art
