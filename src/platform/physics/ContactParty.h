#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/CollisionTypes.h"

namespace physics {

class ContactTracker;

// What bodies and shapes have in common for the listeners: a set of collision types, and a serial
// number that orders them the same way on every run (pointers do not).
class ContactParty {
  public:
    ContactParty(const ContactParty&) = delete;
    ContactParty& operator=(const ContactParty&) = delete;

    // Each returns false (and reports) for a type outside 0..31.
    bool addType(int type);
    bool removeType(int type);
    bool hasType(int type) const;
    TypeBits typeBits() const { return types_; }

    std::uint64_t serial() const { return serial_; }

  protected:
    ContactParty();
    virtual ~ContactParty() = default;

    // Called after the set of types changed, so that contacts already under way are matched again.
    virtual void typesChanged() = 0;

  private:
    friend class ContactTracker;

    // How many contacts of one listener's pair this party (as the listener's first side) has with `other`.
    struct PairCount {
        std::uint64_t listener;
        const ContactParty* other;
        int count;
    };

    std::uint64_t serial_;
    TypeBits types_ = 0;
    bool typesDirty_ = false;
    std::vector<PairCount> pairCounts_;
};

} // namespace physics
