#pragma once
// What the asset tables share: which themes use the army base's models, and the two ways they
// take an entry of an array: one at random, uniformly over the whole array, or by index with the
// index kept inside it. An empty array gives none.

#include "engine/core/random.h"
#include "run/levels/cell_kinds.h"
#include "services/pools/asset_reference.h"

#include <algorithm>
#include <vector>

namespace fq {

// The army base's models serve both it and the tutorial.
constexpr bool IsArmyTheme(enCellTheme theme) {
    return theme == enCellTheme::ArmyBase || theme == enCellTheme::Tutorial;
}

// Without a random (a table outside a run) the first alternative stands.
inline AssetReference RandomOf(const std::vector<AssetReference>& list, eng::Random* random) {
    if (list.empty())
        return nullptr;
    const int pick = random ? random->Range(0, static_cast<int>(list.size())) : 0;
    return list[static_cast<size_t>(pick)];
}

inline AssetReference ClampedElement(const std::vector<AssetReference>& list, int index) {
    if (list.empty())
        return nullptr;
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
}

} // namespace fq
