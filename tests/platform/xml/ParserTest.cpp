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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            Parser::parse(c.text);
            ADD_FAILURE() << "parsed";
        } catch (const xml::ParseError& e) {
            EXPECT_EQ(e.line(), c.line) << e.what();
            EXPECT_EQ(e.column(), c.column) << e.what();
            EXPECT_NE(std::string(e.what()).find("line " + std::to_string(c.line)), std::string::npos);
        }
    }
}

TEST(ParserTest, AcceptsDeclarationsCommentsAndWhitespaceAroundTheRoot) {
    auto root = Parser::parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- c -->\n<A x=\"a&amp;b\">text<![CDATA[x]]><B/></A>\n");
    EXPECT_EQ(root.name(), "A");
    EXPECT_EQ(root.text("x"), "a&b");
    ASSERT_EQ(root.children().size(), 1u);
    EXPECT_EQ(root.children()[0].name(), "B");
}

TEST(ParserTest, RefusesDeepNestingAndLeavesEntitiesUnexpanded) {
    std::string deep;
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
    EXPECT_EQ(root.text("v"), "&big;");
}

} // namespace
