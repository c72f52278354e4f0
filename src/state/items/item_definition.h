#pragma once
// The fixed description of one catalogue item, as its catalogue's table gives it.

#include "state/items/iap_type.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fq {

enum class Rarity : int { NONE = 0, COMMON = 1, RARE = 2, EPIC = 3, LEGENDARY = 4 };

// The rarity's name in capitals, as the item screen shows it and the crate log writes it; "NONE"
// for a value outside the list.
constexpr const char* RarityName(Rarity rarity) {
    switch (rarity) {
    case Rarity::NONE:
        return "NONE";
    case Rarity::COMMON:
        return "COMMON";
    case Rarity::RARE:
        return "RARE";
    case Rarity::EPIC:
        return "EPIC";
    case Rarity::LEGENDARY:
        return "LEGENDARY";
    }
    return "NONE";
}

// From this level on an item is never offered by level.
inline constexpr int kNeverByLevel = 10000;

struct ItemDefinition {
    // Absent: not for sale at once. Positive: coins; negative: gems of its absolute value;
    // parachutes: event tokens.
    std::optional<int> unlockNowPrice;
    IAPType iapType = IAPType::ManEarlyUnlock;
    int itemId = 0;
    std::string name;
    std::string description;
    std::string unlockKey;
    std::string extraInfo;
    // Ids of the item's family by variation tab (common, rare, epic); -1 where there is none.
    std::array<int, 3> variantIDs{-1, -1, -1};
    Rarity rarity = Rarity::NONE;
    // Player level from which crates may hold the item and the item screen unlocks it.
    int levelToEnableSupplyDrop = 0;
    // Entry k: the value at level k + 1, a 1-based index into a tuning table. Empty: absent.
    std::vector<int> abilityOneStats;
    std::vector<int> abilityTwoStats;
    std::vector<int> abilityThreeStats;
    std::vector<int> abilityFourStats;
    // Entry k: tokens and coins of the step from level k to k + 1; the length is the level count.
    std::vector<int> tokensToUpgrade;
    std::vector<int> priceToUpgrade;
};

} // namespace fq
