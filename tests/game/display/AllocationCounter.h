#pragma once

// Counts the allocations that operator new makes while a scope is open, for tests of code that
// must allocate nothing (the frame passes). The services test program replaces operator new once,
// in AllocationCounter.cpp; outside a scope it only forwards to malloc.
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
