/*
 * Checks the conversion between doubles and text in both directions: format must give the shortest
 * text that parse reads back to the same double. Bit patterns are compared where the exact value
 * matters, because == takes 0.0 and -0.0 as equal. The two sides refuse differently: format throws
 * on a non-finite number, parse returns an empty optional.
 */
#include "platform/xml/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using xml::NumberText;

TEST(NumberTextTest, WritesTheShortestTextThatReadsBackExactly) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.1, "0.1"},
        {1e-7, "1e-7"},
        {-0.0, "0"},
        {9007199254740992.0, "9007199254740992"}, // 2^53
        {123456.789, "123456.789"},
        {100, "100"},
        {-2.5, "-2.5"},
        {1e21, "1e21"},
        {1.5e300, "1.5e300"},
        {5e-324, "5e-324"},
        {0.30000000000000004, "0.30000000000000004"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText::format(c.value), c.text);
        auto back = NumberText::parse(c.text);
        ASSERT_TRUE(back) << c.text;
        // Negative zero is written as "0" and so comes back as positive zero; the expected value
        // drops the sign to match.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back),
                  std::bit_cast<std::uint64_t>(c.value == 0 ? 0.0 : c.value))
            << c.text;
    }
    // At the largest double, digits rounded upwards would overflow when read back.
    EXPECT_EQ(NumberText::parse(NumberText::format(DBL_MAX)), DBL_MAX);
}

TEST(NumberTextTest, RandomDoublesRoundTripBitForBit) {
    // The fixed seed gives the same values on every run.
    std::mt19937_64 bits(1234);
    for (int i = 0; i < 2000; ++i) {
        // Random bits spread the values over the whole range of exponents, which random decimals
        // would not.
        double v = std::bit_cast<double>(bits());
        // Infinities and NaN make format throw, and a zero may lose its sign.
        if (!std::isfinite(v) || v == 0) continue;
        auto back = NumberText::parse(NumberText::format(v));
        ASSERT_TRUE(back);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(v))
            << NumberText::format(v);
    }
}

TEST(NumberTextTest, RefusesNonFiniteNumbersAndMalformedText) {
    EXPECT_THROW(NumberText::format(NAN), std::invalid_argument);
    EXPECT_THROW(NumberText::format(INFINITY), std::invalid_argument);
    EXPECT_THROW(NumberText::format(-INFINITY), std::invalid_argument);

    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // {} means refused. Blanks are dropped at the ends but not inside, one sign is allowed, and
    // digits may be missing on one side of the point. "1e999" is well formed but too large for a
    // double.
    const Case cases[] = {
        {"1", 1},    {" 2.5\t", 2.5},       {"+3", 3},   {"-0", -0.0}, {"1e3", 1000}, {".5", 0.5},
        {"5.", 5},   {"-1.25E-2", -0.0125}, {"abc", {}}, {"1,5", {}},  {"0x10", {}},  {"NaN", {}},
        {"nan", {}}, {"Infinity", {}},      {"inf", {}}, {"-inf", {}}, {"1e999", {}}, {"--1", {}},
        {"+-1", {}}, {"++1", {}},           {"1 2", {}}, {"", {}},     {"   ", {}},   {"12px", {}},
        {"e5", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberText::parse(c.text), c.value) << '"' << c.text << '"';
}

} // namespace
