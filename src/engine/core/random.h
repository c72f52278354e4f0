#pragma once
// The one source of chance. Seeded explicitly, so the same seed and input give the same game.

#include <cstdint>

namespace eng {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextU32();
    // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Real number in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Real number in [0, 1].
    float Value();

private:
    uint64_t state_ = 0;
};

} // namespace eng
