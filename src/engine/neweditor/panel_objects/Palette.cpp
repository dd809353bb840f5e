/*
 * Turns tables of icon names, art names and codes into palette entries, each bound to the clip of
 * that name in the panel art. The build goes through the terrain block, the coded blocks, the
 * plain entries, the ropes and the joints in that order, and the class made for a row decides what
 * its click does. Rope and joint entries get an empty art name because their clicks place nothing.
 * A new row needs an icon of the same instance name in the panel art, or the build fails.
 */
#include "engine/neweditor/panel_objects/Palette.h"

#include "engine/neweditor/objects/StaticBlockObject.h"
#include "engine/neweditor/Editor.h"
#include "engine/neweditor/objects/PortalEditorObject.h"
#include "engine/neweditor/panel_objects/GameStaticBlockPanelObject.h"
#include "engine/neweditor/panel_objects/JointPanelObject.h"
#include "engine/neweditor/panel_objects/MotorJointPanelObject.h"
#include "engine/neweditor/panel_objects/RopePanelObject.h"
#include "engine/neweditor/panel_objects/StaticBlockPanelObject.h"
#include "engine/neweditor/panel_objects/UniteJointPanelObject.h"

#include <string>
#include "platform/display/MovieClip.h"
#include "utils/ClipLookup.h"

namespace {

constexpr const char* ART = "ObjectPanel";

// Plain pointers to literals let the table be constexpr; the entry's constructor takes them over
// into strings of its own.
struct BlockEntry {
    const char* icon;
    const char* art;
    const char* type;
};

// The blocks and the wheel: icon, the art placed, the block code.
constexpr BlockEntry BLOCKS[] = {
    {"wood1", "WoodRectSprite", "WOOD1"},
    {"wood2", "WoodRectLargeSprite", "WOOD2"},
    {"wood_circle", "WoodCircleSprite", "WOOD3"},
    {"wood_box", "WoodenBoxSprite", "WOOD4"},
    {"wood_tri", "WoodTriangleSprite", "WOOD5"},
    {"metal1", "MetalBox2Sprite", "METAL_BLOCK1"},
    {"metal2", "MetalBox1Sprite", "METAL_BLOCK2"},
    {"metal3", "MetalCircleSprite", "METAL_BLOCK3"},
    {"metal4", "MetalTriangleSprite", "METAL_BLOCK4"},
    {"metal5", "MetalTriangle2Sprite", "METAL_BLOCK5"},
    {"metal6", "MetalBlockSprite", "METAL_BLOCK6"},
    {"metal7", "MetalWideBlockSprite", "METAL_BLOCK7"},
    {"wheel", "WheelSprite", "WHEEL"},
    {"plastic1", "Plastic60Sprite", "PLASTIC_BLOCK1"},
    {"plastic2", "Plastic90Sprite", "PLASTIC_BLOCK2"},
    {"plastic3", "Plastic180Sprite", "PLASTIC_BLOCK3"},
    {"plastic4", "Plastic240Sprite", "PLASTIC_BLOCK4"},
    {"plastic5", "Plastic110Sprite", "PLASTIC_BLOCK5"},
};

// The names are owning strings because the numbered ones are put together at run time; element
// stays a bare pointer, so it must point to something that outlives the row, here a literal.
struct PlainEntry {
    std::string icon;
    std::string art; // empty: an empty clip (the pairs make their halves)
    const char* element;
};

// The entries that place an item of their element over a new instance of their art.
std::vector<PlainEntry> plainEntries() {
    // Rows may share an element and differ only in icon and art: jump and jump2 both make a JUMP
    // item, one over JumpSprite and one over JumpBlockSprite. The click passes on just the art
    // instance and the element, so the art is what tells such items apart.
    std::vector<PlainEntry> entries{
        {"propeller", "PropellerSprite", "PROPELLER"},
        {"box", "BoxSprite1", "BOX"},
        {"spikes", "SpikesSprite", "SPIKES"},
        {"jump", "JumpSprite", "JUMP"},
        {"jump2", "JumpBlockSprite", "JUMP"},
        {"magnet", "MagnetRedBase", "MAGNET"},
        {"magnet2", "MagnetBlueBase", "MAGNET"},
        {"candle", "CandleSprite", "CANDLE"},
        {"pipe", "PipeSprite1", "PIPE"},
        {"pipe2", "PipeSprite2", "PIPE"},
        {"monster", "MonsterSprite1", "BARREL"},
        {"water_flow", "ProfessorStaySprite", "WATER"},
        {"box2", "BoxSprite2", "BOX2"},
        {"light", "", "LIGHTING"},
        {"move_platform", "", "MOVE_PLATFORM"},
        {"metal_box", "MetalBox", "BOX_METAL"},
        {"large_metal_box", "MetalBoxLarge", "BOX_METAL"},
        {"dynamite2", "FireBlock1", "DYNAMITE"},
        {"button_red", "ButtonRedSprite", "BUTTON"},
        {"button_green", "ButtonGreenSprite", "BUTTON"},
        {"cannon", "CannonSpritee", "CANNON"},
        {"water_block", "WaterBlockSprite", "WATER_BLOCK"},
    };
    // The names count from 1, so the rows run from mask_angle1 with MaskAngle1 to mask_angle4 with
    // MaskAngle4.
    for (int i = 1; i <= 4; ++i)
        entries.push_back({"mask_angle" + std::to_string(i), "MaskAngle" + std::to_string(i), "MASK_DECO"});
    for (int i = 1; i <= 7; ++i)
        entries.push_back({"mask_block" + std::to_string(i), "MaskBlock" + std::to_string(i), "MASK_DECO"});
    // The numbers are not padded: the first row is deco1 and the last deco14, and the icon and the
    // art must be named in just that form.
    for (int i = 1; i <= 14; ++i)
        entries.push_back({"deco" + std::to_string(i), "DecoSprite" + std::to_string(i), "DECORATION"});
    // The portals take their art names from the portal item's own class, so that the palette and
    // the item cannot drift apart.
    entries.push_back({"portal", PortalEditorObject::ART[0], "PORTAL"});
    entries.push_back({"portal2", PortalEditorObject::ART[1], "PORTAL"});
    return entries;
}

// There is no art name here, since a rope entry only arms a mode; type is what its click hands to
// the editor as the rope type.
struct RopeEntry {
    const char* icon;
    const char* type;
};
constexpr RopeEntry ROPES[] = {{"rope", "FIRE"}, {"metal_rope", "METAL"}, {"metal_chain", "METAL2"}};

} // namespace

std::vector<std::shared_ptr<PanelObject>> Palette::build(display::MovieClip& panelArt) {
    std::vector<std::shared_ptr<PanelObject>> entries;
    // The terrain block has a class of its own because its click also makes a mask sprite and
    // passes the block code STONE itself.
    entries.push_back(std::make_shared<StaticBlockPanelObject>(ClipLookup::clipNamed(panelArt, "block", ART),
                                                               StaticBlockObject::PALETTE_ART, "DBLOCK"));
    // The entry class fills in the element GAME_BLOCK, so a row gives only the code: a click on
    // wood1 places WoodRectSprite with the code WOOD1.
    for (const BlockEntry& b : BLOCKS)
        entries.push_back(
            std::make_shared<GameStaticBlockPanelObject>(ClipLookup::clipNamed(panelArt, b.icon, ART), b.art, b.type));
    for (const PlainEntry& p : plainEntries())
        entries.push_back(std::make_shared<PanelObject>(ClipLookup::clipNamed(panelArt, p.icon, ART), p.art, p.element));
    // The element of a rope or joint entry serves the base constructor's vocabulary check, which
    // decides whether the icon is dimmed; their clicks do not pass it on.
    for (const RopeEntry& r : ROPES)
        entries.push_back(std::make_shared<RopePanelObject>(ClipLookup::clipNamed(panelArt, r.icon, ART), "", "ROPE", r.type));
    auto icon = [&panelArt](const char* name) { return ClipLookup::clipNamed(panelArt, name, ART); };
    entries.push_back(std::make_shared<JointPanelObject>(icon("weild"), "", "JOINT", Editor::WEILD));
    entries.push_back(std::make_shared<JointPanelObject>(icon("revolute"), "", "JOINT", Editor::REVOLUTE));
    // The unite and motor classes put in their own joint code, so none is given here.
    entries.push_back(std::make_shared<UniteJointPanelObject>(icon("unite"), "", "JOINT"));
    entries.push_back(std::make_shared<MotorJointPanelObject>(icon("motor_joint"), "", "JOINT"));
    return entries;
}
