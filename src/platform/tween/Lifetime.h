#pragma once

#include "platform/tween/Target.h"

#include <memory>

namespace tween {

// A liveness token for a tween target that is not itself held by std::shared_ptr (a field of a world
// object, a sound manager). The owner keeps one as a member and calls end() when it is destroyed, or
// lets the destructor end it; its tweens are dropped from then on.
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)), identity_(token_.get()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    Target target() const { return Target(token_, identity_); }
    void end() { token_.reset(); }
    bool ended() const { return !token_; }

  private:
    std::shared_ptr<char> token_;
    const void* identity_;
};

} // namespace tween
