/*
 * Checks which texts the parser accepts as a document, where it reports the fault in the others,
 * and what it makes of references, repeated attributes and deep nesting. A refused text raises a
 * ParseError carrying a line and a column, both counted from 1. Accepted texts are checked through
 * the element tree that parse returns.
 */
#include "platform/xml/Parser.h"
#include "platform/xml/ParseError.h"

#include <gtest/gtest.h>

namespace {

using xml::Parser;

TEST(ParserTest, ReportsWhereTheTextStopsBeingADocument) {
    struct Case {
        const char* what;
        std::string text;
        int line;
        int column;
    };
    // "\r\n" ends one line and a lone "\r" ends one too. Columns count characters, so the two-byte
    // letters in the third case put the last '<' at 11, not 13. A bad byte is reported at its own
    // place, but a repeated attribute or a forbidden reference at the element's name: column 3 for
    // " <B". Texts holding a NUL need an explicit length, since a string built from a plain
    // literal would end there.
    const Case cases[] = {
        {"unclosed start tag", "<A>\n  <B x='1' \n</A>", 3, 1},
        {"mismatched end tag", "<A>\r\n<B></C>\r\n</A>", 2, 6},
        {"column counts characters", "<A v=\"\xC3\xA9\xC3\xA9\" <", 1, 11},
        {"lone carriage returns end lines", "<A>\r\r<", 3, 1},
        {"empty text", "", 1, 1},
        {"only spaces", "  \n ", 2, 2},
        {"second root", "<A/>\n<B/>", 2, 2},
        {"text outside the root", "<A/>stray", 1, 5},
        {"repeated attribute", "<A>\n <B x='1' y='2' x='3'/></A>", 2, 3},
        {"unquoted attribute", "<A x=1/>", 1, 6},
        {"unclosed root", "<A><B/>", 1, 7},
        {"a NUL byte in a value", std::string("<A v=\"ab\0cd\"/>", 14), 1, 9},
        {"a NUL byte after the root", std::string("<A/>\n\0<B/>", 10), 2, 1},
        {"a byte that starts no UTF-8 character", "<A v=\"\xC3\xA9\xFF\"/>", 1, 8},
        {"an overlong form", "<A>\n<B v=\"\xC0\xAF\"/></A>", 2, 7},
        {"an encoded surrogate", "<A v=\"\xED\xA0\x80\"/>", 1, 7},
        {"beyond U+10FFFF", "<A v=\"\xF4\x90\x80\x80\"/>", 1, 7},
        {"a sequence cut short", "<A v=\"\xE2\x82\"/>", 1, 7},
        {"a reference to NUL", "<A>\n <B v=\"a&#0;b\"/></A>", 2, 3},
        {"a reference to a surrogate", "<A v=\"&#xD800;\"/>", 1, 2},
        {"a reference beyond U+10FFFF", "<A v=\"&#x110000;\"/>", 1, 2},
        {"a reference that overflows", "<A v=\"&#99999999999999999999;\"/>", 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Parser::parse(c.text);
            // Reached when nothing was thrown; without it a wrongly accepted text would pass
            // unnoticed.
            ADD_FAILURE() << "parsed";
        } catch (const xml::ParseError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.column(), c.column) << e.what();
            EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line)), std::string::npos);
        }
    }
}

TEST(ParserTest, AcceptsDeclarationsCommentsAndWhitespaceAroundTheRoot) {
    // The text opens with the three bytes of a UTF-8 byte order mark. The character data and the
    // CDATA section inside A are read past and do not become children.
    auto root = Parser::parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- c -->\n<A x=\"a&amp;b\">text<![CDATA[x]]><B/></A>\n");
    EXPECT_EQ(root.name(), "A");
    EXPECT_EQ(root.text("x"), "a&b");
    ASSERT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.children()[0].name(), "B");
}

TEST(ParserTest, ReplacesReferencesAndLeavesWhatIsNoReferenceAsWritten) {
    const auto root = Parser::parse("<A a=\"&lt;&gt;&amp;&apos;&quot;\" b=\"&#65;&#x42;&#xe9;&#x1F600;&#9;\" "
                                    "c=\"&#12a; &#; &amp &nbsp; a & b\" d=\"\xF0\x9F\x98\x80\"/>");
    EXPECT_EQ(root.text("a"), "<>&'\"");
    // Decimal and hexadecimal references both become UTF-8: &#xe9; gives two bytes, &#x1F600;
    // four.
    EXPECT_EQ(root.text("b"), "AB\xC3\xA9\xF0\x9F\x98\x80\t");
    // Bad digits, no digits, a missing semicolon, an unknown name and a bare '&' are kept as
    // written. A well-formed reference to a forbidden character is an error instead.
    EXPECT_EQ(root.text("c"), "&#12a; &#; &amp &nbsp; a & b");
    EXPECT_EQ(root.text("d"), "\xF0\x9F\x98\x80");
}

// Attributes in the thousands take the path that finds repeats through a set.
TEST(ParserTest, ManyAttributesKeepTheirOrderAndARepeatIsFound) {
    // The tag is left open so that each parse below can finish it in its own way.
    std::string text = "<A";
    for (int i = 0; i < 2000; ++i)
        text += " a" + std::to_string(i) + "='" + std::to_string(i) + "'";
    const auto root = Parser::parse(text + "/>");
    ASSERT_EQ(root.attributes().size(), 2000u);
    EXPECT_EQ(root.attributes()[1999].name, "a1999");
    EXPECT_EQ(root.integer("a1234"), 1234);
    try {
        Parser::parse("<R>\n" + text + " a1500='again'/></R>");
        ADD_FAILURE() << "parsed";
    } catch (const xml::ParseError& e) {
        EXPECT_EQ(e.line(), 2);
        EXPECT_NE(std::string(e.what()).find("a1500 repeated"), std::string::npos) << e.what();
    }
}

TEST(ParserTest, RefusesDeepNestingAndLeavesEntitiesUnexpanded) {
    std::string deep;
    // Counting up to and including MAX_DEPTH opens one element too many. All are closed again, so
    // depth is the sole reason to refuse the text; the second text stops exactly at the limit.
    for (int i = 0; i <= Parser::MAX_DEPTH; ++i)
        deep += "<a>";
    for (int i = 0; i <= Parser::MAX_DEPTH; ++i)
        deep += "</a>";
    EXPECT_THROW(Parser::parse(deep), xml::ParseError);
    std::string fits;
    for (int i = 0; i < Parser::MAX_DEPTH; ++i)
        fits += "<a>";
    for (int i = 0; i < Parser::MAX_DEPTH; ++i)
        fits += "</a>";
    EXPECT_NO_THROW(Parser::parse(fits));

    auto root = Parser::parse("<!DOCTYPE A [<!ENTITY big \"xxxxxxxx\">]><A v=\"&big;\"/>");
    // The DOCTYPE is read past and its entity is not applied, so the value keeps the five
    // characters "&big;".
    EXPECT_EQ(root.text("v"), "&big;");
}

} // namespace
