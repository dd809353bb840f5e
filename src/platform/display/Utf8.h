#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace display::utf8 {

// Valid UTF-8 for the text engine: invalid bytes become U+FFFD, NUL is dropped, and every line
// break ("\r\n", "\r", U+2028, U+2029) becomes "\n".
std::string clean(std::string_view text);
// The same with every line break turned into a space (single-line input).
std::string singleLine(std::string_view text);

// Byte offsets of the character boundaries next to `at` (the text must be valid UTF-8).
std::size_t next(std::string_view s, std::size_t at);
std::size_t previous(std::string_view s, std::size_t at);
// Characters (code points) in s[0, byte) and the byte offset of character `index` (clamped).
std::size_t charIndex(std::string_view s, std::size_t byte);
std::size_t byteOffset(std::string_view s, std::size_t index);
std::size_t length(std::string_view s);
// The byte offset after at most `chars` characters of s.
std::size_t prefixBytes(std::string_view s, std::size_t chars);

} // namespace display::utf8
