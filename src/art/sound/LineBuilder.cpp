/*
 * Builds one melodic or rhythmic line as a flat list of notes plus a running beat count. Text is
 * parsed first, then its length is checked against the bars asked for, and only then is the line
 * extended, so a rejected piece leaves notes and count untouched. Calls chain, and their order is
 * the order of playing.
 */
#include "art/sound/LineBuilder.h"

#include "platform/audio/NoteParser.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace art {

namespace {

// Beat lengths are sums of doubles, so thirds of a beat may miss a whole bar by a rounding error;
// comparisons allow for this much.
constexpr double EPSILON = 1e-6;

double total(const std::vector<audio::Note>& notes) {
    double beats = 0;
    for (const auto& n : notes)
        beats += n.beats;
    return beats;
}

} // namespace

LineBuilder& LineBuilder::add(std::string_view notes, int bars) {
    return add(audio::NoteParser::parse(notes), bars);
}

LineBuilder& LineBuilder::add(const std::vector<audio::Note>& notes, int bars) {
    const double beats = total(notes);
    if (std::fabs(beats - bars * beatsPerBar_) > EPSILON)
        throw std::logic_error("line builder: notes of " + std::to_string(beats) + " beats where " +
                               std::to_string(bars) + " bars were meant, after beat " +
                               std::to_string(beats_));
    notes_.insert(notes_.end(), notes.begin(), notes.end());
    beats_ += beats;
    return *this;
}

LineBuilder& LineBuilder::repeat(std::string_view pattern, int bars) {
    const auto notes = audio::NoteParser::parse(pattern);
    const double length = total(notes);
    const double bar = beatsPerBar_;
    // A pattern of a beat, half a bar, a bar or several bars: anything else would drift off the bars.
    const double ratio = length >= bar ? length / bar : bar / std::max(length, EPSILON);
    // In 4/4, 8 beats give ratio 2 and half a beat gives 8, but 3 beats give 1.33 and are refused.
    // The length test also stops an empty pattern from looping forever below.
    if (length <= EPSILON || std::fabs(ratio - std::round(ratio)) > EPSILON)
        throw std::logic_error("line builder: a repeated pattern must divide a bar or fill whole bars");
    double left = bars * bar;
    // For 3 bars of 4 beats, an 8-beat pattern plays once, leaving 4 beats; the second pass stops
    // there, shortening the note that crosses the end.
    while (left > EPSILON) {
        for (const auto& n : notes) {
            if (left <= EPSILON) break;
            audio::Note cut = n;
            cut.beats = std::min(n.beats, left);
            notes_.push_back(cut);
            left -= cut.beats;
        }
    }
    beats_ += bars * bar;
    return *this;
}

LineBuilder& LineBuilder::rest(int bars) {
    // Zero bars add no note, so the list gets no rest of zero length.
    if (bars > 0) notes_.push_back(audio::Note::rest(bars * beatsPerBar_));
    beats_ += bars * beatsPerBar_;
    return *this;
}

} // namespace art
