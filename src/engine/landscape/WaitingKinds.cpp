// The vocabulary entries of kinds that the editor already writes and whose objects later kinds build:
// the reader validates these elements and skips them, with one message for each kind, until a
// LevelKinds::Factory of the pass builds them. A kind's developer may instead move its entry into
// the kind's own file and give it its build; the attribute order is the editor's write order.
#include "engine/landscape/LevelAttributes.h"
#include "engine/landscape/LevelKinds.h"

namespace {

using namespace LevelAttributes;

// A flaming box (BOX).
const LevelKinds::Entry box{{
    .pass = LevelPass::BOX,
    .vocabulary = {.element = "BOX", .attributes = placed()},
}};

// A candle (CANDLE): mirrored by a scaleX of -1.
const LevelKinds::Entry candle{{
    .pass = LevelPass::CANDLE,
    .vocabulary = {.element = "CANDLE", .attributes = placedAnd({{.name = "scaleX", .fallback = 1, .min = -1, .max = 1}})},
}};

} // namespace
