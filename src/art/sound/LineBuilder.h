#pragma once

#include "platform/audio/Note.h"

#include <string_view>
#include <vector>

namespace art {

// The notes of one line of a tune, put together section by section. Every piece states how many
// bars it fills, so that a wrong note length is caught where it was written instead of shifting the
// rest of the line against the others.
class LineBuilder {
  public:
    explicit LineBuilder(int beatsPerBar = 4) : beatsPerBar_(beatsPerBar) {}

    // NoteParser text that fills exactly `bars` bars; std::logic_error otherwise.
    LineBuilder& add(std::string_view notes, int bars);
    // Notes made elsewhere (a ChordLine), which must fill exactly `bars` bars.
    LineBuilder& add(const std::vector<audio::Note>& notes, int bars);
    // A pattern that divides a bar or fills whole bars, played over and over for `bars` bars (the last
    // time cut where the bars end).
    LineBuilder& repeat(std::string_view pattern, int bars);
    LineBuilder& rest(int bars);

    double beats() const { return beats_; }
    const std::vector<audio::Note>& notes() const { return notes_; }

  private:
    int beatsPerBar_;
    double beats_ = 0;
    std::vector<audio::Note> notes_;
};

} // namespace art
