#include "engine/neweditor/panel_objects/Palette.h"

#include "engine/neweditor/objects/StaticBlockObject.h"
#include "engine/neweditor/panel_objects/GameStaticBlockPanelObject.h"
#include "engine/neweditor/panel_objects/StaticBlockPanelObject.h"
#include "platform/display/MovieClip.h"
#include "utils/ClipLookup.h"

namespace {

constexpr const char* ART = "ObjectPanel";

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

} // namespace

std::vector<std::shared_ptr<PanelObject>> Palette::build(display::MovieClip& panelArt) {
    std::vector<std::shared_ptr<PanelObject>> entries;
    entries.push_back(std::make_shared<StaticBlockPanelObject>(ClipLookup::clipNamed(panelArt, "block", ART),
                                                               StaticBlockObject::PALETTE_ART, "DBLOCK"));
    for (const BlockEntry& b : BLOCKS)
        entries.push_back(
            std::make_shared<GameStaticBlockPanelObject>(ClipLookup::clipNamed(panelArt, b.icon, ART), b.art, b.type));
    return entries;
}
