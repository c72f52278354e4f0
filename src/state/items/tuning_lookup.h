#pragma once
// Ability values are 1-based indexes into the tuning tables; a value outside a table reads its
// nearest end, so a bad table entry never reads past it.

#include <algorithm>
#include <array>

namespace fq {

template <class T, size_t N> T TuningAt(const std::array<T, N>& table, int oneBasedIndex) {
    static_assert(N > 0);
    const int index = std::clamp(oneBasedIndex - 1, 0, static_cast<int>(N) - 1);
    return table[static_cast<size_t>(index)];
}

} // namespace fq
