/*
 * Turns script text into a list of input events sorted by frame. Each line holds a frame number,
 * an event word and its arguments; words and key names are matched in any letter case. The first
 * bad line ends the parse with its number in the error and no events kept, so a caller gets either
 * the whole script or none of it.
 */
#include "platform/app/InputScript.h"

#include "platform/display/Keyboard.h"
#include "platform/system/RegularFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace app {
namespace {

std::string lower(std::string s) {
    // The cast matters: tolower is undefined for negative values, which bytes of non-ASCII text
    // can have where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A decimal number within limit of 0.
bool readNumber(std::istringstream& in, double& out, double limit) {
    std::string word;
    if (!(in >> word)) return false;
    // The number must fill the whole word, so 12px is refused while 1e3 is read as 1000.
    // from_chars also takes inf and nan, which the checks below turn away.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size() && std::isfinite(out) &&
           std::fabs(out) <= limit;
}

// Accepts a word only when all of it is a whole number that fits an int; 12x, 1.5 and +5 are
// refused.
bool readInt(const std::string& word, int& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// The character a key types when pressed alone, used as the event's charCode.
uint32_t charCodeFor(int keyCode, bool shift) {
    namespace K = display::Keyboard;
    // Adding 32 goes from an ASCII capital to its small letter, as in 65 to 97. Shift matters for
    // letters alone: shift+1 still gives the code of the digit. Keys without a character, such as
    // the arrows, end at 0.
    if (keyCode >= K::A && keyCode <= K::Z) return static_cast<uint32_t>(shift ? keyCode : keyCode + 32);
    if (keyCode >= K::NUMBER_0 && keyCode <= K::NUMBER_0 + 9) return static_cast<uint32_t>(keyCode);
    if (keyCode == K::SPACE || keyCode == K::ENTER || keyCode == K::TAB || keyCode == K::BACKSPACE ||
        keyCode == K::ESCAPE)
        return static_cast<uint32_t>(keyCode);
    if (keyCode == K::DELETE_KEY) return 127;
    return 0;
}

std::string range(double limit) {
    const std::string n = std::to_string(static_cast<long long>(limit));
    return " from -" + n + " to " + n;
}

} // namespace

// Looks for a single letter or digit first, then a name, then a plain key code from 1 to 255, and
// returns -1 when none fits. The order decides what digits mean: 5 is the digit key, while 13 is
// key code 13.
int keyCodeFromName(const std::string& rawName) {
    namespace K = display::Keyboard;
    std::string name = lower(rawName);
    if (name.size() == 1) {
        char c = name[0];
        if (c >= 'a' && c <= 'z') return K::A + (c - 'a');
        if (c >= '0' && c <= '9') return K::NUMBER_0 + (c - '0');
    }
    static const std::map<std::string, int> names = {
        {"escape", K::ESCAPE},   {"esc", K::ESCAPE},     {"enter", K::ENTER},       {"return", K::ENTER},
        {"space", K::SPACE},     {"left", K::LEFT},      {"right", K::RIGHT},       {"up", K::UP},
        {"down", K::DOWN},       {"delete", K::DELETE_KEY}, {"backspace", K::BACKSPACE}, {"tab", K::TAB},
        {"pageup", K::PAGE_UP},  {"pagedown", K::PAGE_DOWN}, {"home", K::HOME},     {"end", K::END},
        {"shift", K::SHIFT},     {"control", K::CONTROL}, {"ctrl", K::CONTROL},     {"alt", K::ALTERNATE},
        {"insert", K::INSERT},
    };
    if (auto it = names.find(name); it != names.end()) return it->second;
    int code = 0;
    if (readInt(name, code) && code > 0 && code < 256) return code;
    return -1;
}

InputScriptResult parseInputScript(const std::string& text) {
    InputScriptResult result;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    // Empties the events gathered so far, so that a refused script never comes back half read.
    auto fail = [&](const std::string& message) {
        result.error = "line " + std::to_string(lineNo) + ": " + message;
        result.script.events.clear();
        return result;
    };
    while (std::getline(lines, line)) {
        ++lineNo;
        if (lineNo > InputScriptLimits::MAX_LINES)
            return fail("more than " + std::to_string(InputScriptLimits::MAX_LINES) + " lines");
        // `#` opens a comment, except inside the text of a `type` event.
        bool isType = false;
        {
            // The event word has to be known before the line is cut at a hash sign: "10 type a#b"
            // keeps its whole text, while "10 move 5 5 # corner" loses everything from the sign
            // on.
            std::istringstream probe(line);
            std::string f, v;
            isType = (probe >> f >> v) && lower(v) == "type";
        }
        if (auto hash = line.find('#'); hash != std::string::npos && !isType) line.resize(hash);
        std::istringstream in(line);
        std::string frameWord, verb;
        // Lines that are blank, or blank once the comment is cut off, are skipped but still count
        // towards the line number and the line limit.
        if (!(in >> frameWord)) continue;
        ScriptEvent e;
        if (!readInt(frameWord, e.frame) || e.frame < 0) return fail("a line starts with a frame number");
        if (!(in >> verb)) return fail("an event is missing after the frame number");
        verb = lower(verb);
        auto readXY = [&]() {
            return readNumber(in, e.x, InputScriptLimits::MAX_COORDINATE) &&
                   readNumber(in, e.y, InputScriptLimits::MAX_COORDINATE);
        };
        auto push = [&](ScriptEvent::Kind kind) {
            e.kind = kind;
            result.script.events.push_back(e);
        };
        if (verb == "move" || verb == "down" || verb == "up" || verb == "click") {
            if (!readXY()) return fail(verb + " needs X and Y" + range(InputScriptLimits::MAX_COORDINATE));
            if (verb == "move") push(ScriptEvent::Kind::Move);
            else if (verb == "down") push(ScriptEvent::Kind::Down);
            else if (verb == "up") push(ScriptEvent::Kind::Up);
            else {
                // A click becomes two events of the same frame, and the press must come first.
                push(ScriptEvent::Kind::Down);
                push(ScriptEvent::Kind::Up);
            }
        } else if (verb == "wheel") {
            double d = 0;
            // The delta is read as a decimal, so 3.0 passes and 1.5 does not. Its range is checked
            // before the cast to int below.
            if (!readXY() || !readNumber(in, d, InputScriptLimits::MAX_WHEEL_DELTA) || d != std::floor(d))
                return fail("wheel needs X and Y" + range(InputScriptLimits::MAX_COORDINATE) +
                            " and a whole-number delta" + range(InputScriptLimits::MAX_WHEEL_DELTA));
            e.wheelDelta = static_cast<int>(d);
            push(ScriptEvent::Kind::Wheel);
        } else if (verb == "keydown" || verb == "keyup" || verb == "key") {
            std::string key;
            if (!(in >> key)) return fail(verb + " needs a key");
            std::string k = lower(key);
            // Strips modifier prefixes in whatever order they are written, going round until a
            // pass finds none. For shift+ctrl+a the first pass takes shift+, the second ctrl+, and
            // the third leaves a. A prefix with nothing after it is not stripped, so "ctrl+" alone
            // ends as an unknown key.
            for (bool again = true; again;) {
                again = false;
                for (auto [prefix, flag] : {std::pair<const char*, bool*>{"ctrl+", &e.ctrl},
                                            {"shift+", &e.shift}, {"alt+", &e.alt}}) {
                    std::string p = prefix;
                    if (k.size() > p.size() && k.compare(0, p.size(), p) == 0) {
                        *flag = true;
                        k = k.substr(p.size());
                        again = true;
                    }
                }
            }
            e.keyCode = keyCodeFromName(k);
            if (e.keyCode < 0) return fail("unknown key " + key);
            e.charCode = charCodeFor(e.keyCode, e.shift);
            // The word key passes both tests and gives a press followed by a release; keydown and
            // keyup pass one each.
            if (verb != "keyup") push(ScriptEvent::Kind::KeyDown);
            if (verb != "keydown") push(ScriptEvent::Kind::KeyUp);
        } else if (verb == "type") {
            std::string rest;
            std::getline(in, rest);
            // Only the one space that separates the word from its text is dropped; further spaces
            // belong to the text.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            if (rest.empty()) return fail("type needs text");
            e.text = rest;
            push(ScriptEvent::Kind::Type);
        } else if (verb == "focus") {
            std::string which;
            in >> which;
            which = lower(which);
            if (which == "in") push(ScriptEvent::Kind::FocusIn);
            else if (which == "out") push(ScriptEvent::Kind::FocusOut);
            else return fail("focus needs in or out");
        } else {
            return fail("unknown event " + verb);
        }
        std::string extra;
        // A type event has already taken the rest of its line. For the others a leftover word is
        // an error, so "5 move 10 20 30" is refused.
        if (verb != "type" && (in >> extra)) return fail("unexpected text after the event: " + extra);
    }
    // The lines may be written in any frame order, but the driver's cursor needs them sorted. The
    // sort must be stable: events of one frame keep their written order, otherwise a release could
    // come before its press.
    std::stable_sort(result.script.events.begin(), result.script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return result;
}

InputScriptResult readInputScriptFile(const std::string& path) {
    sys::RegularFileText file = sys::readRegularFile(path, InputScriptLimits::MAX_BYTES, "the input script");
    InputScriptResult result;
    if (!file.error.empty()) {
        result.error = path + ": " + file.error;
        return result;
    }
    result = parseInputScript(file.text);
    if (!result.error.empty()) result.error = path + ": " + result.error;
    return result;
}

} // namespace app
