/*
 * Turns a chord progression written as text, and a pattern of chord degrees, into a list of notes.
 * The constructor parses the progression once into a root, tones and length for each chord; play()
 * parses its pattern on each call and lays it over those stored chords. Both use the same helpers
 * to cut text into tokens, split a token and read its numbers, so lengths are written alike in the
 * two. A token that cannot be read ends the work with an exception that quotes it.
 */
#include "art/sound/ChordLine.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr double EPSILON = 1e-9;

std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '|' || text[i] == '\n'))
            ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '|' && text[j] != '\n')
            ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

[[noreturn]] void bad(std::string_view token, const char* what) {
    throw std::invalid_argument("chord line: \"" + std::string(token) + "\": " + what);
}

double number(std::string_view text, std::string_view token) {
    double value = 0;
    const auto slash = text.find('/');
    const auto parse = [&](std::string_view part) {
        double v = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // from_chars stops quietly at the first character it cannot use, so "4x" would pass as 4
        // without the check that the end was reached.
        if (ec != std::errc() || end != part.data() + part.size() || part.empty())
            bad(token, "a number cannot be read");
        return v;
    };
    if (slash == std::string_view::npos) {
        value = parse(text);
    } else {
        const double d = parse(text.substr(slash + 1));
        if (d == 0) bad(token, "a fraction divides by zero");
        value = parse(text.substr(0, slash)) / d;
    }
    // Written as a negated comparison so that NaN, which from_chars can read from text, is refused
    // too.
    if (!(value >= 0) || value > 1000) bad(token, "a number is out of range");
    return value;
}

// Splits "body:beats@velocity" into its parts.
void splitToken(std::string_view token, std::string_view& body, std::string_view& beats,
                std::string_view& velocity) {
    const auto at = token.find('@');
    velocity = at == std::string_view::npos ? std::string_view() : token.substr(at + 1);
    const std::string_view head = token.substr(0, at);
    const auto colon = head.find(':');
    beats = colon == std::string_view::npos ? std::string_view() : head.substr(colon + 1);
    body = head.substr(0, colon);
}

// Takes the letter and its accidentals off the front of text, so what remains for the caller is
// the chord's quality: "Bbm7" returns 11 - 1 = 10 and leaves "m7".
int pitchClass(std::string_view& text, std::string_view token) {
    static const int letters[] = {9, 11, 0, 2, 4, 5, 7}; // A..G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        bad(token, "a chord starts with a letter from A to G");
    int pc = letters[text[0] - 'A'];
    text.remove_prefix(1);
    while (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pc += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    // % keeps the sign in C++, so "Cb" gives -1; adding 12 brings it to 11.
    return ((pc % 12) + 12) % 12;
}

} // namespace

ChordLine::ChordLine(std::string_view progression) {
    // A chord without a length takes the last one given: "C:2 Am F:4 G" has lengths 2, 2, 4 and 4.
    double lastBeats = 4;
    for (std::string_view token : tokens(progression)) {
        std::string_view body, beats, velocity;
        splitToken(token, body, beats, velocity);
        if (!velocity.empty()) bad(token, "a chord has no velocity");
        Chord c;
        c.root = pitchClass(body, token);
        struct Quality {
            std::string_view name;
            int tones[4];
            int count;
        };
        static const Quality qualities[] = {
            {"", {0, 4, 7, 0}, 3},    {"m", {0, 3, 7, 0}, 3},     {"7", {0, 4, 7, 10}, 4},
            {"m7", {0, 3, 7, 10}, 4}, {"maj7", {0, 4, 7, 11}, 4}, {"sus4", {0, 5, 7, 0}, 3},
            {"dim", {0, 3, 6, 0}, 3},
        };
        const auto q = std::find_if(std::begin(qualities), std::end(qualities),
                                    [&](const Quality& q) { return q.name == body; });
        if (q == std::end(qualities)) bad(token, "the chord's quality is not known");
        std::copy(q->tones, q->tones + 4, c.tones);
        c.count = q->count;
        c.beats = beats.empty() ? lastBeats : number(beats, token);
        if (c.beats <= 0) bad(token, "a chord takes no time");
        lastBeats = c.beats;
        chords_.push_back(c);
    }
}

double ChordLine::beats() const {
    double total = 0;
    for (const Chord& c : chords_)
        total += c.beats;
    return total;
}

std::vector<audio::Note> ChordLine::play(std::string_view pattern, int low) const {
    struct Step {
        int degrees[audio::Note::MAX_CHORD];
        int count;
        double beats;
        float velocity;
    };
    std::vector<Step> steps;
    double lastBeats = 1;
    for (std::string_view token : tokens(pattern)) {
        std::string_view body, beats, velocity;
        splitToken(token, body, beats, velocity);
        Step s{{},
               0,
               beats.empty() ? lastBeats : number(beats, token),
               velocity.empty() ? 1.0f : static_cast<float>(number(velocity, token))};
        if (body != "r") {
            while (!body.empty()) {
                const auto plus = body.find('+');
                const std::string_view part = body.substr(0, plus);
                int degree = 0;
                auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), degree);
                if (ec != std::errc() || end != part.data() + part.size() || part.empty())
                    bad(token, "a degree cannot be read");
                if (s.count == audio::Note::MAX_CHORD) bad(token, "more than four notes at once");
                // tone() below relies on this list: after its octave shift only 1, 3, 5 and 7 can
                // reach the switch.
                static const int known[] = {1, 3, 5, 7, 8, 10, 12, 14, -1, -3, -5, -7};
                if (std::find(std::begin(known), std::end(known), degree) == std::end(known))
                    bad(token, "degrees are 1, 3, 5, 7 (8, 10, 12, 14 an octave up, -1 to -7 down)");
                s.degrees[s.count++] = degree;
                body = plus == std::string_view::npos ? std::string_view() : body.substr(plus + 1);
            }
        }
        // The length carries over to the next token; the velocity does not and falls back to 1.
        lastBeats = s.beats;
        steps.push_back(s);
    }
    double patternBeats = 0;
    for (const Step& s : steps)
        patternBeats += s.beats;
    // An empty pattern has no step to index, and one of zero length would keep the filling loop
    // below running for ever.
    if (patternBeats <= EPSILON) throw std::invalid_argument("chord line: a pattern takes no time");

    std::vector<audio::Note> out;
    for (const Chord& c : chords_) {
        // Lifts the root into low..low + 11. With low = 40 and C (0): -40 % 12 = -4, plus 12 is 8,
        // so the root is 48.
        const int root = low + ((c.root - low) % 12 + 12) % 12;
        // On G7 with low = 36 the root is 43; degree 10 becomes 3 an octave up, 43 + 4 + 12 = 59.
        const auto tone = [&](int degree) {
            int octave = 0;
            if (degree < 0) {
                octave = -12;
                degree = -degree;
            } else if (degree >= 8) {
                octave = 12;
                degree -= 7;
            }
            int semitones = 0;
            switch (degree) {
            case 1:
                semitones = c.tones[0];
                break;
            case 3:
                semitones = c.tones[1];
                break;
            case 5:
                semitones = c.tones[2];
                break;
            default:
                // A triad has no seventh and uses the octave, so 7 and 8 sound the same there.
                semitones = c.count == 4 ? c.tones[3] : 12;
                break; // 7
            }
            return static_cast<float>(root + semitones + octave);
        };
        // Both start again for each chord, so the pattern begins afresh at every change.
        double filled = 0;
        std::size_t i = 0;
        // Lengths such as 1/3 are not exact; without the margin, rounding could leave a sliver to
        // fill with one more tiny note.
        while (filled < c.beats - EPSILON) {
            const Step& s = steps[i];
            i = (i + 1) % steps.size();
            // The last step is cut at the chord's end: steps of 1.5 over 4 beats give 1.5, 1.5 and
            // 1.
            const double beats = std::min(s.beats, c.beats - filled);
            audio::Note n = audio::Note::rest(beats);
            n.velocity = s.velocity;
            for (int k = 0; k < s.count; ++k)
                n.pitches[k] = tone(s.degrees[k]);
            n.count = s.count;
            out.push_back(n);
            filled += beats;
        }
    }
    return out;
}

} // namespace art
