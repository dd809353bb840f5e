#pragma once
#include <cstdint>

namespace physics {

// Bodies that share a group never touch each other: no contact, no sensor overlap, no listener call.
// A body is in at most one group; groups are shared through std::shared_ptr.
class InteractionGroup {
  public:
    InteractionGroup();
    InteractionGroup(const InteractionGroup&) = delete;
    InteractionGroup& operator=(const InteractionGroup&) = delete;

    std::uintptr_t id() const { return id_; }

  private:
    std::uintptr_t id_;
};

} // namespace physics
