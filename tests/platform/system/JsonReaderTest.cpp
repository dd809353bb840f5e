/*
 * Checks JsonReader::parse with nlohmann::json as the yardstick. Accepted texts go through both
 * readers and have to give equal documents with equal dumps, while refused texts have to raise
 * JsonReader::Error with an exact message and byte offset. Numbers too large or too small for a
 * double get a test of their own, because they become null instead of an error. The tests share no
 * state.
 */
#include "platform/system/JsonReader.h"

#include <gtest/gtest.h>

namespace {

using sys::JsonReader;

// Whatever nlohmann's own reader accepts within the bounds reads the same here.
TEST(JsonReaderTest, ReadsWhatNlohmannReads) {
    const char* texts[] = {
        R"({})",
        R"( { "a" : [ ] , "b" : { } } )",
        R"({"scores": [3, 0, 2.5, -1, 0.1, -0, 1e2, 1E-2, 2.5e+3]})",
        R"({"big": 9223372036854775807, "bigger": 18446744073709551615, "huge": 98765432109876543210})",
        R"({"neg": -9223372036854775808, "below": -9223372036854775809})",
        R"({"s": "tab\there \"quoted\" \\ \/ \u00e9 \ud83d\ude00 caf)"
        "\xC3\xA9"
        R"("})",
        R"({"t": true, "f": false, "n": null, "nested": {"a": [[1, [2, {"b": [3]}]]]}})",
        R"({"dup": 1, "dup": 2})",
        "[1,2]",
        "\"text\"",
        "\r\n\t 17 \n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        nlohmann::json ours;
        ASSERT_NO_THROW(ours = JsonReader::parse(text));
        EXPECT_EQ(ours, nlohmann::json::parse(text));
        // Equality compares numbers by value, so an integer 3 equals a double 3.0. The dumps
        // differ there ("3" against "3.0"), which shows that both readers chose the same number
        // type.
        EXPECT_EQ(ours.dump(), nlohmann::json::parse(text).dump()) << "same kinds of numbers";
    }
}

TEST(JsonReaderTest, RefusesMalformedTextAndDeepNesting) {
    // The loop includes MAX_DEPTH itself, so there is one bracket too many: with a limit of 32 the
    // brackets sit at bytes 0 to 32, and the last is the one refused. The expected message spells
    // out 32, so it has to change along with the limit.
    std::string deep;
    for (int i = 0; i <= JsonReader::MAX_DEPTH; ++i)
        deep += '[';
    struct Case {
        std::string text;
        const char* error;
    };
    // Offsets count from zero. In "[01]" the 0 is already a whole number, so the reader wants ']'
    // at byte 2, where the 1 stands. A bad string is reported at its opening quote, wherever
    // inside it the fault lies.
    const Case cases[] = {
        {"", "a value is missing at byte 0"},
        {"{\"a\": 1,}", "a key is missing at byte 8"},
        {"[1, 2", "']' is missing at byte 5"},
        {"{\"a\" 1}", "':' is missing at byte 5"},
        {"[01]", "']' is missing at byte 2"},
        {"[1.]", "a malformed number at byte 3"},
        {"[-]", "a malformed number at byte 2"},
        {"[1e]", "a malformed number at byte 3"},
        {"[+1]", "an unexpected character at byte 1"},
        {"[nul]", "an unexpected character at byte 1"},
        {"{} {}", "text after the value at byte 3"},
        {"[\"open]", "a string is not closed at byte 1"},
        {"[\"bad \\x escape\"]", "a malformed string at byte 1"},
        {"[\"\xC3\x28\"]", "a malformed string at byte 1"},
        {"[\"raw\nline\"]", "a malformed string at byte 1"},
        {"[\"\\ud800 lone\"]", "a malformed string at byte 1"},
        {deep, "values nested deeper than 32 at byte 32"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            JsonReader::parse(c.text);
            ADD_FAILURE() << "read";
        } catch (const JsonReader::Error& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    }
}

TEST(JsonReaderTest, NumbersBeyondADoubleReadAsNull) {
    // 1e309 is above the largest double and 1e-400 below the smallest subnormal one. The last two
    // entries are those limits themselves and still have to read exactly.
    const nlohmann::json read =
        JsonReader::parse(R"([1e309, -1e309, 1e-400, 1.7976931348623157e308, 5e-324])");
    EXPECT_TRUE(read[0].is_null());
    EXPECT_TRUE(read[1].is_null());
    EXPECT_TRUE(read[2].is_null());
    EXPECT_EQ(read[3].get<double>(), 1.7976931348623157e308);
    EXPECT_EQ(read[4].get<double>(), 5e-324);
}

} // namespace
