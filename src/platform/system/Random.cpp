#include "platform/system/Random.h"

#include <random>
#include <stdexcept>

namespace sys {
namespace {

std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random(std::uint64_t seed) {
    // splitmix64 spreads any seed, 0 included, over the whole state (which must not be all zero).
    for (auto& word : s_)
        word = splitMix(seed);
}

std::uint64_t Random::entropySeed() {
    std::random_device device;
    return (std::uint64_t(device()) << 32) ^ device();
}

std::uint64_t Random::nextBits() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

double Random::nextDouble() {
    return double(nextBits() >> 11) * 0x1.0p-53;
}

std::int64_t Random::intBetween(std::int64_t lo, std::int64_t hi) {
    if (lo > hi) throw std::invalid_argument("Random::intBetween: empty range");
    const std::uint64_t span = std::uint64_t(hi) - std::uint64_t(lo); // range size minus one
    if (span == UINT64_MAX) return std::int64_t(nextBits());
    const std::uint64_t size = span + 1;
    // Rejection keeps every value equally likely: drop draws from the incomplete last block.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % size;
    std::uint64_t draw;
    do {
        draw = nextBits();
    } while (draw >= limit);
    return std::int64_t(std::uint64_t(lo) + draw % size);
}

} // namespace sys
