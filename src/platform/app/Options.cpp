/*
 * Turns the argument list into Options, or into an error text at the first argument it cannot use.
 * parseOptions walks the list once; an option with a value consumes the argument after it, and
 * parseCount and parseSeed check the numbers. A rule that joins two options is checked after the
 * walk, so that their order does not matter.
 */
#include "platform/app/Options.h"

#include <charconv>

namespace app {
namespace {

// Reads a whole number from 0 up and leaves out untouched on failure. Empty text and numbers too
// large for an int come back from from_chars as an error code.
bool parseCount(const std::string& text, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end has to be compared: "12x"
    // would otherwise pass as 12. A minus sign is read, which is why "-5" needs the check against
    // 0.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0) return false;
    out = value;
    return true;
}

// Works like parseCount over the full 64-bit range. For an unsigned type from_chars does not
// accept a minus sign, so "-1" is refused rather than wrapped round.
bool parseSeed(const std::string& text, std::uint64_t& out) {
    std::uint64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

} // namespace

OptionsResult parseOptions(const std::vector<std::string>& args) {
    OptionsResult result;
    Options& o = result.options;
    // The returned copy also carries the options read before the failure, so a caller has to look
    // at error first.
    auto fail = [&](const std::string& message) {
        result.error = message;
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it again as an option. The argument
        // is taken as it stands, even if it begins with dashes; false means the list has ended.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--demo") {
            o.demo = true;
        } else if (a == "--mute") {
            o.muted = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.scriptPath)) return fail("--script needs a file");
        } else if (a == "--out") {
            if (!value(o.outDir) || o.outDir.empty()) return fail("--out needs a folder");
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v) || !parseCount(v, n)) return fail("--frames needs a whole number");
            o.frames = n;
        } else if (a == "--bench-frames") {
            // 0 is refused because a benchFrames of 0 means that no measurement was asked for;
            // pngEvery below treats 0 the same way.
            if (!value(v) || !parseCount(v, o.benchFrames) || o.benchFrames == 0)
                return fail("--bench-frames needs a whole number above 0");
        } else if (a == "--png-every") {
            if (!value(v) || !parseCount(v, o.pngEvery) || o.pngEvery == 0)
                return fail("--png-every needs a whole number above 0");
        } else if (a == "--png-at") {
            if (!value(v)) return fail("--png-at needs frame numbers");
            size_t start = 0;
            // The test is <= so that an empty last part is still looked at: in "3," the second
            // part starts at 2, the length of the text, and parseCount refuses it. An empty value
            // is refused in the same way.
            while (start <= v.size()) {
                size_t comma = v.find(',', start);
                std::string part = v.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                int n = 0;
                if (!parseCount(part, n)) return fail("--png-at needs frame numbers separated by commas");
                // Numbers are added in the order given, duplicates included, and a repeated
                // --png-at adds to the list instead of replacing it.
                o.pngAt.push_back(n);
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
        } else if (a == "--level-file") {
            if (!value(o.levelFile) || o.levelFile.empty()) return fail("--level-file needs a file");
        } else if (a == "--level") {
            int n = 0;
            if (!value(v) || !parseCount(v, n)) return fail("--level needs a whole number from 0");
            o.levelIndex = n;
        } else if (a == "--seed") {
            std::uint64_t seed = 0;
            if (!value(v) || !parseSeed(v, seed)) return fail("--seed needs a whole number from 0");
            o.seed = seed;
        } else {
            return fail("unknown option " + a);
        }
    }
    // Checked only here because --level may stand before its --level-file.
    if (o.levelIndex && o.levelFile.empty()) return fail("--level picks a level of a --level-file");
    return result;
}

// This text is kept by hand beside parseOptions and the defaults in Options, such as the "out"
// folder, so a change there needs one here too.
std::string usageText() {
    return "usage: guzzlewump [--demo] [--mute] [--bench-frames N]\n"
           "       guzzlewump --headless [--demo] [--script FILE] [--frames N] [--png-at N[,N...]]\n"
           "                  [--png-every K] [--out DIR]\n"
           "       guzzlewump [--headless ...] --level-file FILE [--level N] [--seed S]\n"
           "  --headless     run without a window on a virtual clock (each frame is 1000/30 ms)\n"
           "  --script FILE  replay input: lines of `FRAME move|down|up X Y`, `FRAME wheel X Y DELTA`,\n"
           "                 `FRAME keydown|keyup KEY`, `FRAME type TEXT`, `FRAME focus in|out`; # comments\n"
           "  --frames N     stop after N frames (headless; default 300)\n"
           "  --png-at N,..  write these frames (0-based) to DIR/frame-NNNNN.png\n"
           "  --png-every K  write every K-th frame\n"
           "  --out DIR      folder for PNG frames (default ./out)\n"
           "  --demo         the display showcase scene instead of the game\n"
           "  --mute         open no audio device\n"
           "  --level-file FILE  start in a level: FILE holds a LEVELS document (the level of index\n"
           "                 N is its N-th LEVEL) or a single LEVEL element (played as index N);\n"
           "                 the script's frames count from the level's first update, and the run\n"
           "                 ends with one line: won or lost, the score and the stars\n"
           "  --level N      the level index (default 0)\n"
           "  --seed S       the seed of everything random (the looks, the liquid's jitter, ...)\n"
           "  --bench-frames N  the window stops after N frames and prints how long drawing the stage\n"
           "                 and presenting each frame took\n";
}

} // namespace app
