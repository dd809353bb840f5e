/*
 * Parses JSON by recursive descent over one string view, with pos_ as the cursor that all steps
 * share and advance. document() reads a single value and insists that only spaces follow; value()
 * looks at the next byte and hands over to the reader for that kind, and object() and array() call
 * it again one level deeper. Errors leave through fail(), which reports where the cursor stands,
 * so a step that wants another place named moves the cursor back first.
 */
#include "platform/system/JsonReader.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace sys {
namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    nlohmann::json document() {
        nlohmann::json value = this->value(1);
        skipSpaces();
        if (pos_ != text_.size()) fail("text after the value");
        return value;
    }

  private:
    [[noreturn]] void fail(const std::string& what) const {
        throw JsonReader::Error(what + " at byte " + std::to_string(pos_));
    }

    void skipSpaces() {
        while (pos_ < text_.size() &&
               (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }

    // Skips spaces even when c does not follow, which is harmless because spaces mean nothing
    // between tokens.
    bool take(char c) {
        skipSpaces();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    nlohmann::json value(int depth) {
        skipSpaces();
        if (pos_ >= text_.size()) fail("a value is missing");
        const char c = text_[pos_];
        if (c == '{' || c == '[') {
            // The outermost value has depth 1, so 32 brackets within one another are read and the
            // 33rd fails before anything recurses into it.
            if (depth > JsonReader::MAX_DEPTH)
                fail("values nested deeper than " + std::to_string(JsonReader::MAX_DEPTH));
            return c == '{' ? object(depth) : array(depth);
        }
        if (c == '"') return string();
        if (c == '-' || (c >= '0' && c <= '9')) return number();
        if (literal("true")) return true;
        if (literal("false")) return false;
        if (literal("null")) return nullptr;
        fail("an unexpected character");
    }

    nlohmann::json object(int depth) {
        ++pos_;
        nlohmann::json result = nlohmann::json::object();
        if (take('}')) return result;
        do {
            skipSpaces();
            if (pos_ >= text_.size() || text_[pos_] != '"') fail("a key is missing");
            std::string key = string().get<std::string>();
            if (!take(':')) fail("':' is missing");
            // A key that occurs twice keeps its last value. After a comma the loop demands another
            // key, so a trailing comma before the brace is an error.
            result[std::move(key)] = value(depth + 1);
        } while (take(','));
        if (!take('}')) fail("'}' is missing");
        return result;
    }

    nlohmann::json array(int depth) {
        ++pos_;
        nlohmann::json result = nlohmann::json::array();
        if (take(']')) return result;
        // A bracket right after a comma reaches value(), which rejects it as an unexpected
        // character.
        do
            result.push_back(value(depth + 1));
        while (take(','));
        if (!take(']')) fail("']' is missing");
        return result;
    }

    // The string's escapes and its UTF-8 are checked by nlohmann's own reader, given the string alone.
    nlohmann::json string() {
        const std::size_t start = pos_++;
        while (pos_ < text_.size() && text_[pos_] != '"')
            pos_ += text_[pos_] == '\\' ? 2 : 1;
        if (pos_ >= text_.size()) {
            // The error should name the opening quote, not the end of the text.
            pos_ = start;
            fail("a string is not closed");
        }
        ++pos_;
        // The slice includes both quotes; with exceptions switched off, a bad string comes back as
        // a discarded value.
        nlohmann::json s = nlohmann::json::parse(text_.substr(start, pos_ - start), nullptr, false);
        if (s.is_discarded()) {
            pos_ = start;
            fail("a malformed string");
        }
        return s;
    }

    bool digitAt(std::size_t i) const { return i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; }

    nlohmann::json number() {
        const std::size_t start = pos_;
        if (text_[pos_] == '-') ++pos_;
        if (!digitAt(pos_)) fail("a malformed number");
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
        // fails on the 1.
        if (text_[pos_] == '0')
            ++pos_;
        else
            while (digitAt(pos_))
                ++pos_;
        bool whole = true;
        if (pos_ < text_.size() && text_[pos_] == '.') {
            whole = false;
            if (!digitAt(++pos_)) fail("a malformed number");
            while (digitAt(pos_))
                ++pos_;
        }
        if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
            whole = false;
            ++pos_;
            if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
            if (!digitAt(pos_)) fail("a malformed number");
            while (digitAt(pos_))
                ++pos_;
        }
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        // Whole numbers stay exact where 64 bits can hold them: signed first, then unsigned, so
        // 9223372036854775808 (one past the signed maximum) is kept as unsigned. Larger ones, and
        // those with a fraction or exponent, become doubles.
        if (whole) {
            std::int64_t i = 0;
            if (std::from_chars(first, last, i).ec == std::errc()) return i;
            std::uint64_t u = 0;
            if (*first != '-' && std::from_chars(first, last, u).ec == std::errc()) return u;
        }
        double d = 0;
        if (std::from_chars(first, last, d).ec == std::errc()) return d;
        return nullptr; // beyond the range of a double
    }

    // Moves the cursor only on a match, so value() can try one word after another. Letters that
    // follow the word are left for the caller to reject.
    bool literal(std::string_view word) {
        if (text_.substr(pos_, word.size()) != word) return false;
        pos_ += word.size();
        return true;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

nlohmann::json JsonReader::parse(std::string_view text) {
    return Reader(text).document();
}

} // namespace sys
