/*
 * Turns a level's reward row into what a reward screen shows. RewardsRowAt and RewardsOf unpack
 * the row into type and amount pairs; RewardPicture and RewardLabel take one pair and ask XPData
 * for the item behind it, so that the text and picture follow what the player owns.
 */
#include "progression/rewards/reward_items.h"

#include "menus/items/sprite_manager.h"
#include "state/items/item_data_base.h"
#include "state/items/unlock_screens.h"
#include "state/xp/xp_data.h"

#include <fmt/format.h>

namespace fq {

const LevelRewards* RewardsRowAt(const LevelRewardsData& rewards, int index) {
    if (index < 0 || index >= static_cast<int>(rewards.DataList.size()))
        return nullptr;
    return &rewards.DataList[static_cast<size_t>(index)];
}

std::array<LevelReward, 3> RewardsOf(const LevelRewards& row) {
    return {LevelReward{row.rewardType1, row.rewardAmount1}, LevelReward{row.rewardType2, row.rewardAmount2},
            LevelReward{row.rewardType3, row.rewardAmount3}};
}

bool IsItemReward(LevelRewardType type) {
    return type == LevelRewardType::CharacterUnlock || type == LevelRewardType::HoverboardUnlock ||
           type == LevelRewardType::WeaponUnlock;
}

bool IsAlreadyUnlocked(const XPData& xp, LevelRewardType type, int rewardId) {
    // The kind is tested first, so XPData is asked about item rewards only.
    ItemDataBase* item = IsItemReward(type) ? xp.RewardedItem(type, rewardId) : nullptr;
    return item && item->IsUnlocked();
}

int UnlockTokensReplacement(const XPData& xp, LevelRewardType type, int rewardId) {
    ItemDataBase* item = IsItemReward(type) ? xp.RewardedItem(type, rewardId) : nullptr;
    // An item without upgrade prices is treated like a missing one; -1 keeps that apart from a
    // price of 0.
    if (!item || item->Def().tokensToUpgrade.empty())
        return -1;
    return item->Def().tokensToUpgrade.front();
}

std::string RewardIcon(LevelRewardType type) {
    switch (type) {
    case LevelRewardType::RareCrate:
        return "crate_rare.svg";
    case LevelRewardType::EpicCrate:
        return "crate_epic.svg";
    case LevelRewardType::LegendaryCrate:
        return "crate_legendary.svg";
    case LevelRewardType::Coins:
        return "coin.svg";
    case LevelRewardType::Gems:
        return "gem.svg";
    case LevelRewardType::Ammo:
        return "ammo.svg";
    case LevelRewardType::Headstart:
        return "speed.svg";
    case LevelRewardType::ScoreMultiplier:
        return "score_doubler.svg";
    case LevelRewardType::CharacterUnlock:
        return "character.svg";
    case LevelRewardType::HoverboardUnlock:
        return "board.svg";
    case LevelRewardType::WeaponUnlock:
        return "gun.svg";
    }
    // Reached by a value that has no case above.
    return "";
}

std::string RewardPicture(const XPData& xp, LevelReward reward) {
    std::string icon = RewardIcon(reward.type);
    const ItemDataBase* item =
        IsItemReward(reward.type) ? xp.RewardedItem(reward.type, reward.amount) : nullptr;
    // Coins, crates and the like, and an item that was not found, keep the plain icon.
    if (!item)
        return icon;
    switch (reward.type) {
    case LevelRewardType::CharacterUnlock:
        return SpriteManager::CharHeadSpriteOr(item->ItemId(), std::move(icon));
    case LevelRewardType::HoverboardUnlock:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Hoverboard, item->ItemId(), std::move(icon));
    // Weapons: the check above let three kinds through, and the other two have their cases.
    default:
        return SpriteManager::ItemSpriteOr(ItemMenuType::Weapon, item->ItemId(), std::move(icon));
    }
}

std::string RewardLabel(const XPData& xp, LevelReward reward, const std::string& unlockText,
                        const std::string& amountPrefix, int paidLevel) {
    if (IsItemReward(reward.type)) {
        // A gun unlocked by the payment for level index 4 still reads as an unlock when
        // `paidLevel` is 4, though it is owned by then; with -1 the same gun shows its tokens.
        if (!IsAlreadyUnlocked(xp, reward.type, reward.amount) ||
            (paidLevel >= 0 && xp.UnlockedByLevelReward(paidLevel, reward.type, reward.amount)))
            return unlockText;
        // The tag enlarges the number but not the x: 20 tokens give "x<size=150%>20".
        return fmt::format("x<size=150%>{0}", UnlockTokensReplacement(xp, reward.type, reward.amount));
    }
    return amountPrefix + fmt::format("{0}", reward.amount);
}

} // namespace fq
