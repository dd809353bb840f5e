#pragma once
#include "platform/xml/Element.h"

#include <vector>

// The edging art of a level's terrain, worked out from its terrain rectangles so that nobody places
// it by hand: grass strips along every top edge that lies open (not under another piece, on the
// stage), grass corners where a top edge ends in an open side, kerb stones along open bottom edges
// and stone corners under them. Pieces are laid in the terrain piece's own frame, so turned pieces
// are edged along their turned sides. At most MAX_PIECES pieces: bottoms go first when there are
// more.
class TerrainEdging {
  public:
    static constexpr int MAX_PIECES = 48;

    TerrainEdging() = delete;

    // The MASK_DECO elements for the DBLOCK pieces of `level`, with ids from `firstId` on.
    static std::vector<xml::Element> edging(const xml::Element& level, long firstId);
    // `level` with its MASK_DECO replaced by those of `edging`, ids after the level's highest.
    static xml::Element withEdging(const xml::Element& level);
};
