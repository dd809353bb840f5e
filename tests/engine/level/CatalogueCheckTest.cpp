/*
 * Checks CatalogueCheck by breaking one sound level in one place at a time. LEVEL and row() agree
 * with each other, so the unchanged pair must give no fault, and whatever a changed copy reports
 * comes from the change. faultsOf() wraps a level in a one-level document, replaced() makes the
 * change, and joined() turns the faults into one text to search. The last test covers faults that
 * concern the whole document or the hints of a level.
 */
#include "engine/level/CatalogueCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One level of a one-level catalogue that keeps every rule: terrain of three pieces with edging,
// a professor and a monster, a candle welded to the terrain, a button driving a platform.
const std::string LEVEL = R"(<LEVEL star3="15" star1="45">
    <DBLOCK angle="0" x="350" y="500" id="1" sprite="MovieClip" width="700" drag="false" height="60" type="STONE">
      <FIXTURE width="700" height="60" x="0" y="0" angle="0"/>
    </DBLOCK>
    <DBLOCK angle="0" x="100" y="300" id="2" sprite="MovieClip" width="200" drag="false" height="40" type="STONE">
      <FIXTURE width="200" height="40" x="0" y="0" angle="0"/>
    </DBLOCK>
    <DBLOCK angle="10" x="600" y="300" id="3" sprite="MovieClip" width="200" drag="false" height="40.5" type="STONE">
      <FIXTURE width="200" height="40.5" x="0" y="0" angle="0"/>
    </DBLOCK>
    <MASK_DECO angle="0" x="350" y="470" id="4" sprite="MaskBlock1"/>
    <MASK_DECO angle="0" x="100" y="280" id="5" sprite="MaskBlock2"/>
    <MASK_DECO angle="0" x="150" y="280" id="6" sprite="MaskBlock3"/>
    <MASK_DECO angle="0" x="200" y="280" id="7" sprite="MaskAngle2"/>
    <MASK_DECO angle="0" x="0" y="280" id="8" sprite="MaskAngle1"/>
    <MASK_DECO angle="10" x="600" y="280" id="9" sprite="MaskBlock4"/>
    <MASK_DECO angle="0" x="500" y="470" id="10" sprite="MaskBlock5"/>
    <MASK_DECO angle="0" x="200" y="470" id="11" sprite="MaskBlock6"/>
    <DECORATION angle="0" x="300" y="450" id="12" sprite="DecoSprite3"/>
    <WATER angle="-10" x="80" y="250" id="13" sprite="ProfessorStaySprite" scaleX="1" amount="100" isFire="false"/>
    <BARREL angle="0" x="600" y="440" id="14" sprite="MonsterSprite1" amount="30"/>
    <CANDLE angle="0" x="150" y="260" id="15" sprite="CandleSprite" scaleX="-1"/>
    <BUTTON angle="0" x="300" y="465" id="16" sprite="ButtonRedSprite" platforms="17"/>
    <MOVE_PLATFORM sections="3" x1="400" y1="200" x2="400" y2="100" angle1="0" angle2="0" id="17"/>
    <JOINT type="WJOINT" object1="15" object2="2" x="150" y="280"/>
  </LEVEL>)";

// These numbers have to follow LEVEL: 15 and 45 are its star times, 30 is the amount of its BARREL
// and 100 that of its WATER. The text at the end lists the remaining elements, with the joints
// counted both in total and by type. An element added to LEVEL needs its count changed here too.
CatalogueTable::Row row() {
    return CatalogueTable::row(15, 45, 1, 30, 1, 100, false, 0, 0, 0,
                               "CANDLE 1, BUTTON 1, MOVE_PLATFORM 1, JOINT 1 (WJOINT 1)");
}

std::vector<std::string> faultsOf(const std::string& level) {
    return CatalogueCheck::check("<LEVELS>\n  " + level + "\n</LEVELS>\n", {row()}).faults;
}

// Changes the first match only, so a row for type="STONE" touches just the terrain piece with id
// 1. If the text is not found, the test fails and the level comes back unchanged; otherwise a row
// that no longer fits LEVEL would be hard to tell from a check that misses its fault.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One fault per line and an empty text for none, so a failed comparison with "" prints all the
// faults at once.
std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& f : v)
        s += f + "\n";
    return s;
}

TEST(CatalogueCheck, ASoundLevelHasNoFaultAndAnEmptyOneIsOnlyNotDesignedYet) {
    EXPECT_EQ(joined(faultsOf(LEVEL)), "");
    // The level has its star times but no children. Such a level is listed in `empty` and not
    // among the faults.
    CatalogueCheck::Report r = CatalogueCheck::check("<LEVELS>\n  <LEVEL star3=\"15\" star1=\"45\"/>\n</LEVELS>", {row()});
    EXPECT_TRUE(r.faults.empty()) << joined(r.faults);
    // Counted from 0, whereas the messages count from 1: the same level is "level 1" below.
    EXPECT_EQ(r.empty, std::vector<int>{0});
    // The third argument turns a level without content into a fault.
    r = CatalogueCheck::check("<LEVELS><LEVEL star3=\"15\" star1=\"45\"/></LEVELS>", {row()}, true);
    EXPECT_EQ(joined(r.faults), "level 1: it holds nothing yet\n");
    // The real table: 35 rows, whose star times are the catalogue's.
    EXPECT_EQ(CatalogueTable::rows().size(), 35u);
    // Index 9 is the tenth level. Joints of one type are kept under the element name and the type
    // with a space between them.
    EXPECT_EQ(CatalogueTable::rows()[9].others.at("JOINT RJOINT"), 3);
    EXPECT_TRUE(CatalogueTable::rows()[9].burning);
}

// Each fault the catalogue must never hold, made in the sound level, is found and named.
TEST(CatalogueCheck, EveryBrokenRuleIsFoundAndNamed) {
    struct Case {
        std::string from, to, message;
    };
    // Each row is a text in LEVEL, its replacement and a part of the message it must cause. A row
    // may break more than one rule: star1="60" spoils the difference, 60 - 15 = 45 instead of 30,
    // and also departs from the 45 in row(). With "17,17" a single button names the platform
    // twice, and each mention counts as a driver. The added BARREL has amount 0, so that the
    // number of barrels is off while their total amount still fits.
    const std::vector<Case> cases{
        {"star1=\"45\"", "star1=\"60\"", "star1 - star3 is 45"},
        {"star3=\"15\" star1=\"45\"", "star3=\"16\" star1=\"45\"", "the star times are 16 and 45"},
        {"id=\"12\"", "id=\"4\"", "DECORATION id=\"4\": the id is used twice"},
        {"id=\"12\"", "id=\"012\"", "is not a whole number of digits"},
        {"object2=\"2\"", "object2=\"12\"", "\"12\" names no object of the level"},
        {"object2=\"2\"", "object2=\"15\"", "joins \"15\" to itself"},
        {"platforms=\"17\"", "platforms=\"15\"", "platforms \"15\" names no MOVE_PLATFORM"},
        {"platforms=\"17\"", "platforms=\"17,17\"", "is driven by 2 buttons"},
        {"amount=\"30\"", "amount=\"31\"", "the amount of BARREL: the level holds 31, its row 30"},
        {"<BARREL", "<BARREL angle=\"0\" x=\"1\" y=\"1\" id=\"99\" sprite=\"MonsterSprite1\" amount=\"0\"/><BARREL",
         "BARREL: the level holds 2, its row 1"},
        {"<CANDLE", "<SPIKES angle=\"0\" x=\"1\" y=\"1\" id=\"98\" sprite=\"SpikesSprite\"/><CANDLE",
         "SPIKES: the level holds 1, its row 0"},
        {"type=\"WJOINT\"", "type=\"RJOINT\"", "JOINT RJOINT: the level holds 1, its row 0"},
        {"isFire=\"false\"", "isFire=\"true\"", "burning WATER: the level holds 1"},
        {"isFire=\"false\"", "isFire=\"no\"", "must be \"true\" or \"false\""},
        {"scaleX=\"-1\"", "scaleX=\"-2\"", "CANDLE id=\"15\": scaleX must be 1 or -1"},
        {" amount=\"100\"", "", "WATER id=\"13\" needs amount"},
        {"sprite=\"MaskBlock6\"", "sprite=\"MaskBlock8\"", "sprite \"MaskBlock8\" must be one of"},
        {"sprite=\"ButtonRedSprite\"", "sprite=\"ButtonBlueSprite\"", "BUTTON id=\"16\": sprite \"ButtonBlueSprite\""},
        {"type=\"STONE\"", "type=\"SAND\"", "DBLOCK id=\"1\": type must be \"STONE\""},
        {"<FIXTURE width=\"700\"", "<FIXTURE width=\"690\"", "its FIXTURE must have the piece's own width"},
        {"x=\"300\" y=\"450\"", "x=\"3e2\" y=\"450\"", "x \"3e2\" is not a decimal number"},
        {"angle=\"-10\"", "angle=\"-10.5\"", "angle \"-10.5\" must be a whole number"},
        {"<MASK_DECO angle=\"0\" x=\"350\"", "<BALL id=\"97\"/><MASK_DECO angle=\"0\" x=\"350\"", "BALL: not an element"},
        {"<DECORATION", "text<DECORATION", "the document: line 20: text between elements"},
        {"<DECORATION", "<!-- a note --><DECORATION", "the document: line 20: a comment"},
        {"x1=\"400\" y1=\"200\"", "x1=\"400\" y1=\"200\" id2=\"a&amp;b\"", "a reference in an attribute value"},
    };
    for (const Case& c : cases) {
        const std::string faults = joined(faultsOf(replaced(LEVEL, c.from, c.to)));
        // A search instead of a comparison, because one change can cause further faults beside the
        // expected one.
        EXPECT_NE(faults.find(c.message), std::string::npos) << c.from << " -> " << c.to << ":\n" << faults;
    }
}

TEST(CatalogueCheck, CountsOfEveryLevelAndWhatTheTutorialHintsAskFor) {
    // No liquid, no edging, two monsters too few: the ranges every level keeps.
    std::string level = replaced(LEVEL, "<WATER angle=\"-10\" x=\"80\" y=\"250\" id=\"13\" sprite=\"ProfessorStaySprite\" "
                                        "scaleX=\"1\" amount=\"100\" isFire=\"false\"/>",
                                 "");
    // The removed WATER carries the professor's sprite as well, so this single cut leaves the
    // level without a liquid source and without a professor, and both faults must appear in the
    // same report.
    std::string faults = joined(faultsOf(level));
    EXPECT_NE(faults.find("the level has no liquid source"), std::string::npos) << faults;
    // The tutorial of level 1 asks for a professor.
    EXPECT_NE(faults.find("its hints ask for a professor"), std::string::npos) << faults;
    // A second level in a one-row table, and a root that is not LEVELS.
    faults = joined(CatalogueCheck::check("<LEVELS>" + LEVEL + LEVEL + "</LEVELS>", {row()}).faults);
    // Two copies of a level against one row: the mismatch in number must be reported, whatever
    // else is found.
    EXPECT_NE(faults.find("the document holds 2 levels, the catalogue 1"), std::string::npos) << faults;
    faults = joined(CatalogueCheck::check("<LEVEL/>", {row()}).faults);
    EXPECT_NE(faults.find("its root must be LEVELS"), std::string::npos) << faults;
    // The document breaks off inside a tag. The parser's failure has to come back as a fault in
    // the report, not as an exception out of check().
    faults = joined(CatalogueCheck::check("<LEVELS><LEVEL", {row()}).faults);
    EXPECT_NE(faults.find("the document cannot be read"), std::string::npos) << faults;
}

} // namespace
