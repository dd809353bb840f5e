#pragma once

#include <cstdint>

namespace sys {

// A seeded pseudo-random source (xoshiro256**). The same seed gives the same sequence on every
// machine and standard library, so tests and recorded level solutions replay exactly.
class Random {
  public:
    explicit Random(std::uint64_t seed);

    // A seed drawn from the system's entropy source, for the real game.
    static std::uint64_t entropySeed();

    // Uniform in [0, 1), with 53 random bits.
    double nextDouble();
    // Uniform over the whole numbers lo to hi, both included; lo > hi throws std::invalid_argument.
    std::int64_t intBetween(std::int64_t lo, std::int64_t hi);
    std::uint64_t nextBits();

  private:
    std::uint64_t s_[4];
};

} // namespace sys
