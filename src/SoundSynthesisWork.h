#pragma once
#include "StartupWork.h"

#include <future>
#include <string>
#include <vector>

namespace art {
class Library;
}
namespace sys {
class WorkerPool;
}

// Synthesises the library's sounds one per step, so the music and effects are ready before the
// first screen asks for them (the library caches each one).
//
// Given worker threads, every sound is synthesised there from the start, and a step waits for the
// next sound in order: the steps, and so the loader's bar, go exactly as with one thread.
class SoundSynthesisWork : public StartupWork {
  public:
    // The library and the workers must outlive the work.
    explicit SoundSynthesisWork(const art::Library& library, sys::WorkerPool* workers = nullptr);
    ~SoundSynthesisWork() override;

    int total() const override { return static_cast<int>(names_.size()); }
    int done() const override { return next_; }
    void step() override;

  private:
    const art::Library& library_;
    std::vector<std::string> names_;
    std::vector<std::future<void>> made_; // with workers: one per name
    int next_ = 0;
};
