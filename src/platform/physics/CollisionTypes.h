#pragma once
#include <cstdint>
#include <initializer_list>

namespace physics {

// Collision types are small integers (0 to 31); a body or a shape carries a set of them.
using TypeBits = std::uint32_t;
inline constexpr int MAX_COLLISION_TYPES = 32;

inline bool isValidCollisionType(int type) {
    return type >= 0 && type < MAX_COLLISION_TYPES;
}
inline TypeBits typeBit(int type) {
    return TypeBits{1} << type;
}

// The second side of a listener: one collision type, a choice of types (any one of them), or any body.
class TypeMatch {
  public:
    TypeMatch(int type) : valid_(isValidCollisionType(type)), bits_(valid_ ? typeBit(type) : 0) {}

    static TypeMatch anyBody() {
        TypeMatch match(0);
        match.any_ = true;
        match.bits_ = 0;
        return match;
    }
    static TypeMatch oneOf(std::initializer_list<int> types) {
        TypeMatch match(0);
        match.bits_ = 0;
        match.valid_ = types.size() > 0;
        for (int type : types) {
            if (!isValidCollisionType(type))
                match.valid_ = false;
            else
                match.bits_ |= typeBit(type);
        }
        return match;
    }

    bool isAnyBody() const { return any_; }
    bool isValid() const { return valid_; }
    TypeBits bits() const { return bits_; }

  private:
    bool any_ = false;
    bool valid_ = true;
    TypeBits bits_ = 0;
};

} // namespace physics
