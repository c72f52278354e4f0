/*
 * A xorshift generator whose one state word moves on with each draw, so an added or dropped call
 * shifts the numbers after it.
 */
#include "engine/core/random.h"

namespace eng {

void Random::Seed(uint64_t seed) {
    // splitmix64 spreads small seeds over the whole state
    uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    state_ = z ^ (z >> 31);
    // xorshift maps 0 to itself, so a zero state would never leave it.
    if (state_ == 0)
        state_ = 0x2545F4914F6CDD1Dull;
}

uint32_t Random::NextU32() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(NextU32() % span));
}

float Random::Value() {
    // Keeps 24 bits, which a float holds exactly; the largest value divides to 1.0.
    return static_cast<float>(NextU32() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace eng
