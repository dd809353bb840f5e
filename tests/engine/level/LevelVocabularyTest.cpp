/*
 * Checks the table that describes level elements and their attributes, mainly through the LEVEL
 * entry and its star times. A kind is looked up by element name and an attribute by its name
 * within the kind. Reading one attribute throws at a bad value, while faults() goes through the
 * element and returns the messages as a list. The last test walks the whole table, so new entries
 * are covered without changes here.
 */
#include "engine/level/LevelVocabulary.h"

#include "engine/level/LevelXmlError.h"
#include "platform/xml/Element.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

using Vocabulary = LevelVocabulary;

// An empty optional leaves the attribute out, while an empty string writes it with no text; the
// two read differently.
xml::Element level(std::optional<std::string> star3, std::optional<std::string> star1 = std::nullopt) {
    xml::Element e("LEVEL");
    if (star3) e.setText("star3", *star3);
    if (star1) e.setText("star1", *star1);
    return e;
}

TEST(LevelVocabularyTest, TheLevelsStarTimesReadAsNumbersWithinBounds) {
    const Vocabulary::Kind& kind = Vocabulary::kind("LEVEL");
    struct Case {
        std::optional<std::string> text;
        // NaN is free to serve as the mark because no accepted value is NaN. It never equals
        // itself, so the loop has to ask std::isnan.
        double star3; // NaN: refused
    };
    const Case cases[] = {
        {std::nullopt, 15},                                         // absent: the default three-star time
        {"25", 25},         {"37.5", 37.5},  {" 20 ", 20}, {"", 0}, // empty reads as 0, not as absent
        {"0", 0},           {"3600", 3600},                         // the bounds themselves
        {"-1", NAN},        {"3600.5", NAN}, {"abc", NAN}, {"1e999", NAN}, {"NaN", NAN}, {"0x10", NAN},
    };
    for (const Case& c : cases) {
        const xml::Element e = level(c.text);
        const std::string label = c.text ? "star3=\"" + *c.text + "\"" : "no star3";
        if (std::isnan(c.star3)) {
            EXPECT_THROW(kind["star3"].number(e), LevelXmlError) << label;
            // The same refusal is checked both ways: thrown when the value is read, and listed
            // once when the whole element is examined.
            EXPECT_EQ(kind.faults(e).size(), 1u) << label;
        } else {
            EXPECT_EQ(kind["star3"].number(e), c.star3) << label;
            EXPECT_TRUE(kind.faults(e).empty()) << label;
        }
    }
    EXPECT_EQ(kind["star1"].number(level(std::nullopt)), 45) << "the default one-star time";
    EXPECT_EQ(kind["star1"].number(level("10", "60")), 60);
}

TEST(LevelVocabularyTest, ARefusedValueIsNamedWithItsElementAndAttribute) {
    const Vocabulary::Kind& kind = Vocabulary::kind("LEVEL");
    const xml::Element e = level("-5", "soon");
    try {
        kind["star3"].number(e);
        FAIL() << "expected LevelXmlError";
    } catch (const LevelXmlError& error) {
        EXPECT_STREQ(error.what(), "LEVEL: star3 \"-5\" must be a number from 0 to 3600");
    }
    // Both bad values are reported, in the table's order, and with different wording: -5 is a
    // number outside its bounds, soon is no number at all.
    EXPECT_EQ(kind.faults(e), (std::vector<std::string>{"LEVEL: star3 \"-5\" must be a number from 0 to 3600",
                                                        "LEVEL: star1 \"soon\" is not a number"}));
}

TEST(LevelVocabularyTest, TheEditorWritesBothStarTimesThreeStarsFirst) {
    const Vocabulary::Kind& kind = Vocabulary::kind("LEVEL");
    std::vector<std::string> written;
    // The table's order is the order of writing, so moving the entries would change the files the
    // editor produces.
    for (const Vocabulary::Attribute& a : kind.attributes)
        if (a.written) written.emplace_back(a.name);
    EXPECT_EQ(written, (std::vector<std::string>{"star3", "star1"}));
}

// Every entry of the table, whoever added it, holds together.
TEST(LevelVocabularyTest, EveryKindIsDescribedOnceAndItsDefaultsAreSound) {
    std::set<std::string_view> elements;
    for (const Vocabulary::Kind* k : Vocabulary::kinds()) {
        const Vocabulary::Kind& kind = *k;
        EXPECT_TRUE(elements.insert(kind.element).second) << kind.element << " is described twice";
        EXPECT_TRUE(xml::Element::isName(kind.element)) << kind.element;
        EXPECT_EQ(Vocabulary::find(kind.element), &kind);
        std::set<std::string_view> names;
        // Has no attributes, so reading a number from it returns the fallback, which goes through
        // the same bounds check as a written value.
        const xml::Element bare{std::string(kind.element)};
        for (const Vocabulary::Attribute& a : kind.attributes) {
            const std::string where = std::string(kind.element) + " " + std::string(a.name);
            EXPECT_TRUE(names.insert(a.name).second) << where << " is listed twice";
            EXPECT_TRUE(xml::Element::isName(a.name)) << where;
            // Bounds and a numeric fallback are checked for number attributes alone; the remaining
            // types end here, after the name checks.
            if (a.type != Vocabulary::Type::Number) continue;
            EXPECT_LE(a.min, a.max) << where;
            EXPECT_NO_THROW(a.number(bare)) << where << ": its fallback is out of its own bounds";
        }
    }
    // find() answers an unknown name with null, so callers can test for it; kind() and the index
    // operator treat one as a programming error and throw.
    EXPECT_EQ(Vocabulary::find("NO_SUCH_KIND"), nullptr);
    EXPECT_THROW(Vocabulary::kind("NO_SUCH_KIND"), std::logic_error);
    EXPECT_THROW(Vocabulary::kind("LEVEL")["star2"], std::logic_error);
}

} // namespace
