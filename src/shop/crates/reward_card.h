#pragma once
// One reward of a crate or a deal as the card reveal shows it and its caller credits it: coins,
// gems, ammunition, XP, a consumable, or an item's tokens (then with the item and its rarity).

#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/item_definition.h"
#include "state/items/weapon_data.h"

#include <string>

namespace fq {

enum class SupplyDropRewardType : int {
    Coins = 0,
    Gems = 1,
    Gun = 2,
    Hoverboard = 3,
    Character = 4,
    Ammo = 5,
    XP = 6,
    SuperBoost = 7,
    ScoreMultiplier = 8,
};

struct RewardCard {
    Rarity rewardRarity = Rarity::NONE; // NONE for rewards that are not items
    SupplyDropRewardType rewardType = SupplyDropRewardType::Coins;
    int rewardAmount = 0;
    // At most one is set, for the types Gun, Hoverboard and Character.
    WeaponData::Data* rewardWeaponData = nullptr;
    HoverboardData::Data* rewardHoverboardData = nullptr;
    CharacterData::Data* rewardCharacterData = nullptr;

    // The item the card's tokens go to, or null.
    ItemDataBase* Item() const {
        if (rewardWeaponData)
            return rewardWeaponData;
        if (rewardHoverboardData)
            return rewardHoverboardData;
        return rewardCharacterData;
    }
};

class XPData;

// Coins a card pays: counted among the coins earned (lifetime total, analytics), or only added.
enum class CoinsPaid { AsEarned, Added };

// Credits one card: its coins, gems, ammunition, XP (with `xpReason`), consumables or item tokens.
void PayRewardCard(const RewardCard& card, XPData* xp, const std::string& xpReason, CoinsPaid coins);

} // namespace fq
