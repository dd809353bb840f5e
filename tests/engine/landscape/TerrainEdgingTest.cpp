#include "engine/landscape/TerrainEdging.h"

#include "platform/xml/Parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

namespace {

xml::Element terrainLevel(const std::string& pieces) {
    return xml::Parser::parse("<LEVEL star3=\"15\" star1=\"45\">" + pieces + "</LEVEL>");
}

std::string piece(int id, double x, double y, double w, double h, double angle = 0) {
    auto n = [](double v) { return std::to_string(v); };
    return "<DBLOCK angle=\"" + n(angle) + "\" x=\"" + n(x) + "\" y=\"" + n(y) + "\" id=\"" + std::to_string(id) +
           "\" sprite=\"MovieClip\" width=\"" + n(w) + "\" drag=\"false\" height=\"" + n(h) +
           "\" type=\"STONE\"><FIXTURE width=\"" + n(w) + "\" height=\"" + n(h) +
           "\" x=\"0\" y=\"0\" angle=\"0\"/></DBLOCK>";
}

// A floor running off the stage below and a pillar standing on it: grass along the open top of
// both, corners on the pillar's top, none where the pillar stands on the floor, and nothing under
// the floor, which is off the stage.
TEST(TerrainEdging, GrassCoversOpenTopEdgesAndCornersEndThemButNotWhereTerrainMeets) {
    const xml::Element level = terrainLevel(piece(1, 350, 520, 700, 60) + piece(2, 350, 400, 100, 180));
    const std::vector<xml::Element> edging = TerrainEdging::edging(level, 10);
    std::map<std::string, int> sprites;
    for (const xml::Element& e : edging) {
        ++sprites[e.text("sprite")];
        const double x = e.number("x"), y = e.number("y");
        EXPECT_TRUE(y == 490 || y == 310) << "only the two tops: " << e.toString();
        if (y == 490) {
            EXPECT_TRUE(std::fabs(x - 350) >= 50 - 1) << "under the pillar: " << e.toString();
        }
    }
    EXPECT_EQ(sprites["MaskAngle1"], 1);
    EXPECT_EQ(sprites["MaskAngle2"], 1);
    EXPECT_EQ(sprites["MaskAngle3"] + sprites["MaskAngle4"] + sprites["MaskBlock6"] + sprites["MaskBlock7"], 0);
    EXPECT_EQ(edging.front().text("id"), "10");
    EXPECT_EQ(edging.back().text("id"), std::to_string(9 + edging.size()));
}

// A ledge in mid-air gets stones and stone corners under it; turned, its edging turns with it.
TEST(TerrainEdging, AnOpenBottomGetsStonesAndATurnedPieceIsEdgedInItsOwnFrame) {
    const std::vector<xml::Element> flat = TerrainEdging::edging(terrainLevel(piece(1, 300, 200, 200, 40)), 0);
    int below = 0;
    for (const xml::Element& e : flat)
        below += e.number("y") == 220;
    EXPECT_GE(below, 3) << "two stone corners and a kerb";
    const std::vector<xml::Element> turned = TerrainEdging::edging(terrainLevel(piece(1, 300, 200, 200, 40, 30)), 0);
    ASSERT_EQ(turned.size(), flat.size());
    for (const xml::Element& e : turned)
        EXPECT_EQ(e.number("angle"), 30);
    // withEdging replaces the old edging and keeps everything else.
    const xml::Element old = terrainLevel(piece(1, 300, 200, 200, 40) +
                                          "<MASK_DECO angle=\"0\" x=\"0\" y=\"0\" id=\"7\" sprite=\"MaskBlock1\"/>" +
                                          "<BARREL id=\"5\" x=\"1\" y=\"1\"/>");
    const xml::Element redone = TerrainEdging::withEdging(old);
    EXPECT_EQ(redone.childrenNamed("MASK_DECO").size(), flat.size());
    EXPECT_EQ(redone.childrenNamed("BARREL").size(), 1u);
    EXPECT_EQ(redone.childrenNamed("MASK_DECO").front()->text("id"), "6") << "after the level's highest id";
}

} // namespace
