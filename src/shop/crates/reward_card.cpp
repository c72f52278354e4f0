/*
 * Turns one card into a change of a saved balance, an item's tokens or XP, chosen by the card's
 * type. It asks for no flush of its own, so callers can group several payments.
 */
#include "shop/crates/reward_card.h"

#include "state/save_data.h"
#include "state/xp/xp_data.h"

namespace fq {

void PayRewardCard(const RewardCard& card, XPData* xp, const std::string& xpReason, CoinsPaid coins) {
    const int amount = card.rewardAmount;
    switch (card.rewardType) {
    case SupplyDropRewardType::Coins:
        // Both ways raise the balance by the amount; setting the sum directly bypasses AddCoins
        // and its count of coins earned.
        if (coins == CoinsPaid::AsEarned)
            SaveData::AddCoins(amount);
        else
            SaveData::SetCoins(SaveData::Coins() + amount);
        break;
    case SupplyDropRewardType::Gems:
        SaveData::SetGems(SaveData::Gems() + amount);
        break;
    case SupplyDropRewardType::Gun:
    case SupplyDropRewardType::Hoverboard:
    case SupplyDropRewardType::Character:
        // A card without an item credits nothing.
        if (ItemDataBase* item = card.Item())
            item->SetTokens(item->Tokens() + amount);
        break;
    case SupplyDropRewardType::Ammo:
        SaveData::SetAmmo(SaveData::Ammo() + amount);
        break;
    case SupplyDropRewardType::XP:
        // Without XP data the amount is dropped.
        if (xp)
            xp->AddXP(amount, xpReason);
        break;
    case SupplyDropRewardType::SuperBoost:
        SaveData::SetSuperBoost(SaveData::SuperBoost() + amount);
        break;
    case SupplyDropRewardType::ScoreMultiplier:
        SaveData::SetScoreMultiplier(SaveData::ScoreMultiplier() + amount);
        break;
    }
}

} // namespace fq
