/*
 * Builds element trees by hand and by parsing, and checks how attributes are stored, read as typed
 * values, printed and found again. Setters return the element so that calls chain, and append
 * returns the child it added. The printing test closes the loop: a tree is printed, parsed and
 * compared with itself, so writer and parser must agree on escapes and number text.
 */
#include "platform/xml/Element.h"
#include "platform/xml/Parser.h"
#include "platform/xml/ValueError.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using xml::Element;

TEST(ElementTest, AttributesKeepFirstSetOrderAndChangeInPlace) {
    Element e("GAME_BLOCK");
    e.setNumber("x", 10).setText("sprite", "WoodBlock").setFlag("isFire", false).setNumber("y", -3.5);
    // Setting an existing name replaces its value where it stands, so x stays first instead of
    // moving behind y.
    e.setNumber("x", 11.25);
    e.setFlag("isFire", true);
    std::vector<Element::Attribute> expected{
        {"x", "11.25"}, {"sprite", "WoodBlock"}, {"isFire", "true"}, {"y", "-3.5"}};
    EXPECT_EQ(e.attributes(), expected);
    // The result tells whether there was anything to remove, so the second call returns false.
    EXPECT_TRUE(e.remove("sprite"));
    EXPECT_FALSE(e.remove("sprite"));
    e.setText("sprite", "Again");
    // A removed name loses its old place: set again, sprite comes after y.
    EXPECT_EQ(e.attributes().back().name, "sprite");
}

TEST(ElementTest, TypedReadsUseTheFallbackOnlyWhenAbsentAndRefuseMalformedNumbers) {
    Element e("JOINT");
    e.setText("x", "12.5").setText("speed", " -3 ").setText("radius", "").setText("bad", "12px");
    e.setText("nan", "NaN").setText("motor", "true").setText("other", "TRUE").setText("id", "40");
    e.setText("half", "2.5").setText("huge", "1e12");

    EXPECT_EQ(e.number("x"), 12.5);
    // Blanks around a number are ignored.
    EXPECT_EQ(e.number("speed"), -3);
    EXPECT_EQ(e.number("missing"), 0);
    EXPECT_EQ(e.number("missing", 120), 120);
    EXPECT_EQ(e.number("radius", 120), 120) << "an empty value reads as absent";
    EXPECT_THROW(e.number("bad"), xml::ValueError);
    EXPECT_THROW(e.number("nan"), xml::ValueError);

    EXPECT_EQ(e.integer("id"), 40);
    EXPECT_EQ(e.integer("missing", 7), 7);
    // A fraction is refused, not rounded. The 1e12 below is whole, but exceeds 2147483647, the
    // most a 32-bit integer holds.
    EXPECT_THROW(e.integer("half"), xml::ValueError);
    EXPECT_THROW(e.integer("huge"), xml::ValueError);

    EXPECT_TRUE(e.isTrue("motor"));
    // Just the exact lower-case "true" counts; other text reads as false without an error.
    EXPECT_FALSE(e.isTrue("other"));
    EXPECT_FALSE(e.isTrue("missing"));
    EXPECT_EQ(e.text("missing", "dflt"), "dflt");
    EXPECT_EQ(e.text("x"), "12.5");

    // The throw itself is asserted above; this looks at the message, which has to name both the
    // attribute and the element.
    try {
        e.number("bad");
    } catch (const xml::ValueError& error) {
        std::string message = error.what();
        EXPECT_NE(message.find("bad"), std::string::npos);
        EXPECT_NE(message.find("JOINT"), std::string::npos);
    }
}

TEST(ElementTest, RefusesNonFiniteNumbersAndInvalidNames) {
    Element e("LEVEL");
    e.setNumber("star3", 30);
    EXPECT_THROW(e.setNumber("star3", NAN), std::invalid_argument);
    EXPECT_THROW(e.setNumber("star1", INFINITY), std::invalid_argument);
    // A refused number changes nothing: star3 keeps its earlier value and star1 is not created.
    EXPECT_EQ(e.text("star3"), "30");
    EXPECT_FALSE(e.has("star1"));
    EXPECT_EQ(Element("n").setNumber("v", -0.0).text("v"), "0");

    // Element and attribute names follow the same rule. Digits, '-' and '.' may not begin a name
    // but may stand later in it, as in "x1" and "a-b.c".
    for (const char* bad : {"", "1abc", "a b", "a\"b", "a>b", "-x", ".x", "a=b"}) {
        EXPECT_THROW(Element{bad}, std::invalid_argument) << bad;
        EXPECT_THROW(e.setText(bad, "1"), std::invalid_argument) << bad;
    }
    for (const char* good : {"LEVEL", "_x", "a-b.c", "ns:name", "x1"})
        EXPECT_NO_THROW(Element{good}) << good;
}

TEST(ElementTest, PrintsIndentedAndReadsBackTheSame) {
    Element level("LEVEL");
    level.setNumber("star3", 30).setNumber("star1", 45);
    // The reference is to the child inside level, so attributes and children added through block
    // show up when level is printed.
    Element& block = level.append(Element("DBLOCK"));
    block.setNumber("x", 0.1).setText("type", "GLASS");
    block.append(Element("FIXTURE")).setNumber("width", 100).setNumber("angle", -0.0);
    level.append(Element("ROPE")).setText("note", "a \"quoted\" <tag> & more\nnext\tline");

    // Each depth indents by two spaces, an element without children closes itself, and no newline
    // ends the text. The newline and tab in the note are written as references because an XML
    // reader turns raw ones in an attribute into spaces.
    const std::string expected =
        "<LEVEL star3=\"30\" star1=\"45\">\n"
        "  <DBLOCK x=\"0.1\" type=\"GLASS\">\n"
        "    <FIXTURE width=\"100\" angle=\"0\"/>\n"
        "  </DBLOCK>\n"
        "  <ROPE note=\"a &quot;quoted&quot; &lt;tag&gt; &amp; more&#xA;next&#x9;line\"/>\n"
        "</LEVEL>";
    EXPECT_EQ(level.toString(), expected);
    EXPECT_EQ(xml::Parser::parse(level.toString()), level);
    EXPECT_EQ(Element("LEVEL").setNumber("star3", 30).toString(), "<LEVEL star3=\"30\"/>");
}

TEST(ElementTest, FindsChildrenByNameInDocumentOrder) {
    Element root = xml::Parser::parse("<LEVELS><LEVEL n='1'/><!-- note --><OTHER/>\n<LEVEL n='2'/></LEVELS>");
    // The comment and the line break between the tags are not children, which leaves LEVEL, OTHER
    // and LEVEL.
    ASSERT_EQ(root.children().size(), 3u);
    EXPECT_EQ(root.children()[1].name(), "OTHER");
    auto levels = root.childrenNamed("LEVEL");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->number("n"), 1);
    EXPECT_EQ(levels[1]->number("n"), 2);
    // This compares addresses: both lookups point at the same element in root, not at copies.
    EXPECT_EQ(root.firstChild("LEVEL"), levels[0]);
    EXPECT_EQ(root.firstChild("NONE"), nullptr);
}

} // namespace
