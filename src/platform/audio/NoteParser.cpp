/*
 * Turns track text into a vector of Note, one token at a time. parse cuts out a token, strips the
 * velocity and then the length from its end, and hands what is left to readPitch, one chord note
 * at a time. The helpers report bad text by returning false; parse turns that into an exception
 * through fail, so a caller gets the whole track or nothing.
 */
#include "platform/audio/NoteParser.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace audio {

namespace {

[[noreturn]] void fail(std::size_t index, std::string_view token, const std::string& why) {
    throw std::invalid_argument("notes: token " + std::to_string(index + 1) + " '" + std::string(token) +
                                "': " + why);
}

// Succeeds only when the number fills the whole text, so "1.5x" fails. The finite check is needed
// because from_chars also accepts "inf" and "nan".
bool readNumber(std::string_view text, double& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// "1.5", "1/3"
bool readBeats(std::string_view text, double& out) {
    const auto slash = text.find('/');
    if (slash == std::string_view::npos) return readNumber(text, out);
    double num = 0, den = 0;
    if (!readNumber(text.substr(0, slash), num) || !readNumber(text.substr(slash + 1), den) || den <= 0)
        return false;
    out = num / den;
    return true;
}

// "C4", "F#3", "Bb-1", "60"
bool readPitch(std::string_view text, float& out) {
    if (text.empty()) return false;
    if (text[0] >= '0' && text[0] <= '9') {
        double midi = 0;
        if (!readNumber(text, midi) || midi > 135) return false;
        out = static_cast<float>(midi);
        return true;
    }
    static constexpr int STEPS[7] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    // Clearing bit 0x20 maps 'c' (0x63) to 'C' (0x43) and leaves capitals as they are.
    const char letter = static_cast<char>(text[0] & ~0x20); // upper case
    if (letter < 'A' || letter > 'G') return false;
    int semitone = STEPS[letter - 'A'];
    std::size_t i = 1;
    // The letter is already consumed, so in "Bb3" only the second character counts as a flat.
    for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i)
        semitone += text[i] == '#' ? 1 : -1;
    int octave = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data() + i, end, octave);
    if (ec != std::errc() || ptr != end || octave < -1 || octave > 9) return false;
    // Octave -1 starts at 0, so "F#3" gives (3 + 1) * 12 + 5 + 1 = 54.
    out = static_cast<float>((octave + 1) * 12 + semitone);
    return true;
}

} // namespace

std::vector<Note> NoteParser::parse(std::string_view text) {
    std::vector<Note> notes;
    // Kept across tokens, rests included: in "r:2 C4" the C4 also lasts 2 beats.
    double beats = 1.0;
    std::size_t index = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto isSpace = [](char c) {
            return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '|';
        };
        while (at < text.size() && isSpace(text[at]))
            ++at;
        std::size_t end = at;
        while (end < text.size() && !isSpace(text[end]))
            ++end;
        // Only separators were left at the end of the text.
        if (end == at) break;
        const std::string_view token = text.substr(at, end - at);
        at = end;

        std::string_view body = token;
        Note note;
        if (const auto v = body.find('@'); v != std::string_view::npos) {
            double velocity = 0;
            if (!readNumber(body.substr(v + 1), velocity) || velocity < 0 || velocity > 4)
                fail(index, token, "the velocity after '@' must be a number from 0 to 4");
            note.velocity = static_cast<float>(velocity);
            body = body.substr(0, v);
        }
        if (const auto c = body.find(':'); c != std::string_view::npos) {
            if (!readBeats(body.substr(c + 1), beats) || beats < 0)
                fail(index, token, "the length after ':' must be a number of beats of 0 or more");
            body = body.substr(0, c);
        }
        note.beats = beats;
        if (body != "r" && body != "R") {
            while (true) {
                const auto plus = body.find('+');
                // Tested before readPitch writes, as a fifth note would land outside the pitches
                // array.
                if (note.count == Note::MAX_CHORD) fail(index, token, "a chord has at most 4 notes");
                // For the last note plus is npos and substr takes the rest. An empty piece, as in
                // "C4++E4", fails in readPitch.
                if (!readPitch(body.substr(0, plus), note.pitches[note.count])) {
                    std::string why(body.substr(0, plus));
                    why.append(" is not a note (like C4, F#3, Bb2 or 60)");
                    fail(index, token, why);
                }
                ++note.count;
                if (plus == std::string_view::npos) break;
                body = body.substr(plus + 1);
            }
        }
        notes.push_back(note);
        ++index;
    }
    return notes;
}

} // namespace audio
