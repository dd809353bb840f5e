#pragma once

// Counts the allocations made while a scope is open, for tests of code that must allocate nothing
// (the frame passes). The services test program replaces operator new once, in
// AllocationCounter.cpp, to count them (outside a scope it only forwards to malloc); under the
// address sanitizer, which keeps operator new, the sanitizer's allocation hook counts every heap
// allocation instead.
class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations since the scope opened.
    long count() const;

  private:
    long start_;
};
