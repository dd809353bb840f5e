#pragma once

#include <memory>
#include <type_traits>

namespace tween {

// What a tween animates, as far as the engine cares: an identity (for killTweensOf) and a liveness
// token. Once the token has expired the engine never touches the target again: its tweens are dropped
// and their callbacks never run.
class Target {
  public:
    Target() = default;
    Target(std::weak_ptr<const void> life, const void* identity)
        : life_(std::move(life)), identity_(identity) {}

    // Any object held by std::shared_ptr; its identity is the address of the whole object, so a
    // pointer to a base and one to the derived class name the same target.
    template <class T>
    Target(const std::shared_ptr<T>& object) : life_(object), identity_(identityOf(object.get())) {}

    template <class T> static const void* identityOf(T* object) {
        if constexpr (std::is_polymorphic_v<T>)
            return object ? dynamic_cast<const void*>(object) : nullptr;
        else
            return object;
    }

    const void* identity() const { return identity_; }
    bool empty() const { return identity_ == nullptr; }
    bool expired() const { return life_.expired(); }

  private:
    std::weak_ptr<const void> life_;
    const void* identity_ = nullptr;
};

} // namespace tween
