#include "platform/physics/InteractionGroup.h"

#include <atomic>

namespace physics {

namespace {
std::atomic<std::uintptr_t> nextGroupId{1}; // 0 means "no group" to the solver
}

InteractionGroup::InteractionGroup() : id_(nextGroupId.fetch_add(1)) {}

} // namespace physics
