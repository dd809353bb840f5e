/*
 * Turns doubles into decimal text and back through std::to_chars and std::from_chars. Both
 * directions refuse non-finite values, but format throws while parse returns nothing, which leaves
 * its caller to decide what a bad number means. Neither keeps any state.
 */
#include "platform/xml/NumberText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace xml {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::string NumberText::format(double value) {
    if (!std::isfinite(value)) throw std::invalid_argument("a number in a document must be finite");
    if (value == 0) return "0"; // also -0
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (ec != std::errc()) throw std::logic_error("NumberText::format: buffer too small");
    std::string text(buffer, end);
    // to_chars writes exponents as "e-07" or "e+21"; drop the plus and the leading zeros, which
    // shortens the text and reads back the same.
    auto e = text.find('e');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        bool negative = !exponent.empty() && exponent.front() == '-';
        if (!exponent.empty() && (exponent.front() == '-' || exponent.front() == '+')) exponent.erase(0, 1);
        // "1e-07" arrives here as "07" and leaves as "7". The sign has to go first, since it would
        // end the search for zeros at once.
        exponent.erase(0, exponent.find_first_not_of('0'));
        text = mantissa + "e" + (negative ? "-" : "") + exponent;
    }
    return text;
}

std::optional<double> NumberText::parse(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and then read as -5.
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars stops at the first character it cannot use and still reports success, so the end
    // check is what refuses "12px". It also accepts "inf" and "nan", hence the finite check.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace xml
