/*
 * Keeps a party's collision types as bits in one word and gives it a serial, flagging the party
 * when its set really changes so that its contacts can be matched again.
 */
#include "platform/physics/ContactParty.h"

#include <atomic>
#include <string>

#include "platform/physics/Diagnostics.h"

namespace physics {

namespace {
std::atomic<std::uint64_t> nextSerial{1};

bool checkType(int type) {
    if (isValidCollisionType(type)) return true;
    Diagnostics::report("collision type " + std::to_string(type) + " is outside 0.." +
                        std::to_string(MAX_COLLISION_TYPES - 1));
    return false;
}
} // namespace

ContactParty::ContactParty() : serial_(nextSerial.fetch_add(1)) {}

bool ContactParty::addType(int type) {
    if (!checkType(type)) return false;
    // A type already present changes nothing, so no contacts are matched again.
    if (types_ & typeBit(type)) return true;
    types_ |= typeBit(type);
    typesDirty_ = true;
    typesChanged();
    return true;
}

bool ContactParty::removeType(int type) {
    if (!checkType(type)) return false;
    if (!(types_ & typeBit(type))) return true;
    types_ &= ~typeBit(type);
    typesDirty_ = true;
    typesChanged();
    return true;
}

bool ContactParty::hasType(int type) const {
    // The range test comes first because shifting by a negative amount or by 32 is undefined.
    return isValidCollisionType(type) && (types_ & typeBit(type));
}

} // namespace physics
