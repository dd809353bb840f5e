/*
 * Normalises incoming text and converts between byte offsets and character counts. The counting
 * functions do not decode: they treat each byte that is not a continuation byte as the start of a
 * character, which holds for text that has been through clean. Offsets past the end are held to
 * the end.
 */
#include "platform/display/Utf8.h"

#include <glib.h>

namespace display::utf8 {
namespace {

// Continuation bytes have 10 as their top two bits: 0xA9 passes, while the lead byte 0xC3 masks to
// 0xC0 and does not.
bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

// Alternates between copying a valid run, with its line breaks rewritten, and dealing with the
// byte that ended it.
std::string clean(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* bad = nullptr;
        g_utf8_validate(p, end - p, &bad);
        const char* stop = bad ? bad : end;
        for (const char* q = p; q < stop;) {
            const unsigned char c = static_cast<unsigned char>(*q);
            if (c == '\r') {
                out += '\n';
                q += (q + 1 < stop && q[1] == '\n') ? 2 : 1;
            } else if (c == 0xE2 && q + 2 < stop && static_cast<unsigned char>(q[1]) == 0x80 &&
                       (static_cast<unsigned char>(q[2]) == 0xA8 ||
                        static_cast<unsigned char>(q[2]) == 0xA9)) {
                out += '\n'; // U+2028 line separator, U+2029 paragraph separator
                q += 3;
            } else {
                out += *q++;
            }
        }
        if (!bad) break;
        if (*bad == '\0') {
            p = bad + 1; // g_utf8_validate stops at NUL: drop it
        } else {
            // One mark stands for the bad byte and the continuation bytes after it: FF 80 80 41
            // becomes U+FFFD and "A".
            out += "\xEF\xBF\xBD";
            p = bad + 1;
            while (p < end && continuation(static_cast<unsigned char>(*p)))
                ++p;
        }
    }
    return out;
}

std::string singleLine(std::string_view text) {
    std::string s = clean(text);
    for (char& c : s)
        if (c == '\n') c = ' ';
    return s;
}

std::size_t next(std::string_view s, std::size_t at) {
    if (at >= s.size()) return s.size();
    ++at;
    while (at < s.size() && continuation(static_cast<unsigned char>(s[at])))
        ++at;
    return at;
}

// In "aé" (3 bytes), 3 steps back over the continuation byte at 2 and gives 1.
std::size_t previous(std::string_view s, std::size_t at) {
    if (at == 0) return 0;
    if (at > s.size()) at = s.size();
    --at;
    while (at > 0 && continuation(static_cast<unsigned char>(s[at])))
        --at;
    return at;
}

std::size_t charIndex(std::string_view s, std::size_t byte) {
    if (byte > s.size()) byte = s.size();
    std::size_t n = 0;
    for (std::size_t i = 0; i < byte; ++i)
        if (!continuation(static_cast<unsigned char>(s[i]))) ++n;
    return n;
}

// The inverse of charIndex at character boundaries: in "aé", character 2 is byte 3, and byte 3
// counts 2 characters.
std::size_t byteOffset(std::string_view s, std::size_t index) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < index && at < s.size(); ++i)
        at = next(s, at);
    return at;
}

std::size_t length(std::string_view s) {
    return charIndex(s, s.size());
}

std::size_t prefixBytes(std::string_view s, std::size_t chars) {
    return byteOffset(s, chars);
}

} // namespace display::utf8
