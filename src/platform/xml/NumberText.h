#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace xml {

// The text form of numbers in documents, independent of the C locale.
class NumberText {
  public:
    // The shortest decimal text that reads back to exactly the same double: "0.1", "1e-7", "123456.789",
    // whole numbers without a point ("9007199254740992"), -0 as "0". NaN and the infinities throw
    // std::invalid_argument.
    static std::string format(double value);

    // A finite decimal number, optionally signed, with optional fraction and exponent, surrounded by
    // optional spaces. Anything else (hex, "NaN", "Infinity", trailing text, out of range) gives nothing.
    static std::optional<double> parse(std::string_view text);
};

} // namespace xml
