#pragma once
#include "StartupWork.h"

#include <string>
#include <vector>

namespace art {
class Library;
}

// Synthesises the library's sounds one per step, so the music and effects are ready before the
// first screen asks for them (the library caches each one).
class SoundSynthesisWork : public StartupWork {
  public:
    explicit SoundSynthesisWork(const art::Library& library);

    int total() const override { return static_cast<int>(names_.size()); }
    int done() const override { return next_; }
    void step() override;

  private:
    const art::Library& library_;
    std::vector<std::string> names_;
    int next_ = 0;
};
