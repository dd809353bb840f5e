#pragma once
#include <array>
#include <cstddef>
#include <string_view>

// The reader's fixed order of kinds: the level reader builds the elements kind after kind in this
// order, each kind's elements in document order, whatever the order in the document. Creation order
// decides id look-up, update order and drawing order inside a render layer, so a kind's place here
// is part of the level format. Each pass reads the one element named in `passes()`; the terrain
// pass reads DBLOCK and MASK_DECO together, and the joint pass runs in two parts with the weld
// merge between them.
enum class LevelPass {
    GAME_BLOCK,
    BOX_METAL,
    PROPELLER,
    MAGNET,
    CANDLE,
    TERRAIN, // DBLOCK pieces and MASK_DECO edging, baked into one picture
    BALL,    // read and ignored
    BOX,
    MOVE_PLATFORM,
    BOX2,
    FIXEDRECT,
    BARREL,
    JUMP,
    DECORATION,
    PIPE,
    SPIKES,
    CANNON,
    BUTTON,
    WATER,
    WATER_BLOCK,
    LIGHTING,
    PORTAL,
    DYNAMITE,
    ROPE,
    JOINT,       // welds between blocks, the weld merge, then every other joint
    ENVIRONMENT, // foreground art, flattened into one picture
};

struct LevelPassInfo {
    LevelPass pass;
    std::string_view element;
    // Whether an element of the pass makes a world object that ids can find; the id of any other
    // element resolves to the ground.
    bool makesObject;
};

// Every pass in the order the reader runs them.
inline constexpr std::array<LevelPassInfo, 26> LEVEL_PASSES = [] {
    using P = LevelPass;
    return std::array<LevelPassInfo, 26>{{
        {P::GAME_BLOCK, "GAME_BLOCK", true}, {P::BOX_METAL, "BOX_METAL", true},
        {P::PROPELLER, "PROPELLER", true},   {P::MAGNET, "MAGNET", true},
        {P::CANDLE, "CANDLE", true},         {P::TERRAIN, "DBLOCK", true},
        {P::BALL, "BALL", false},            {P::BOX, "BOX", true},
        {P::MOVE_PLATFORM, "MOVE_PLATFORM", true}, {P::BOX2, "BOX2", true},
        {P::FIXEDRECT, "FIXEDRECT", true},   {P::BARREL, "BARREL", true},
        {P::JUMP, "JUMP", true},             {P::DECORATION, "DECORATION", false},
        {P::PIPE, "PIPE", true},             {P::SPIKES, "SPIKES", true},
        {P::CANNON, "CANNON", true},         {P::BUTTON, "BUTTON", true},
        {P::WATER, "WATER", true},           {P::WATER_BLOCK, "WATER_BLOCK", false},
        {P::LIGHTING, "LIGHTING", true},     {P::PORTAL, "PORTAL", true},
        {P::DYNAMITE, "DYNAMITE", true},     {P::ROPE, "ROPE", true},
        {P::JOINT, "JOINT", false},          {P::ENVIRONMENT, "ENVIRONMENT", false},
    }};
}();

// The info of a pass.
inline constexpr const LevelPassInfo& levelPassInfo(LevelPass pass) {
    return LEVEL_PASSES[static_cast<std::size_t>(pass)];
}
// The pass that reads elements of that name, or none.
inline constexpr const LevelPassInfo* levelPassOf(std::string_view element) {
    for (const LevelPassInfo& info : LEVEL_PASSES)
        if (info.element == element) return &info;
    return nullptr;
}

static_assert(
    [] {
        for (std::size_t i = 0; i < LEVEL_PASSES.size(); ++i)
            if (static_cast<std::size_t>(LEVEL_PASSES[i].pass) != i) return false;
        return true;
    }(),
    "LEVEL_PASSES lists the passes in the order of the enum");
