#pragma once
// What the reward screens show of a level's rewards: the row of a level read within the list's
// bounds, each reward's icon, and its label. An item reward (amount = item id + 1) names an
// unlock while the item is not owned; an owned item is paid in the tokens of its first upgrade,
// and the label says so.

#include "state/xp/level_rewards.h"

#include <array>
#include <string>

namespace fq {

class XPData;

struct LevelReward {
    LevelRewardType type = LevelRewardType::Coins;
    int amount = 0;
};

// Row `index` of the rewards list, or null when the list holds no such row.
const LevelRewards* RewardsRowAt(const LevelRewardsData& rewards, int index);
std::array<LevelReward, 3> RewardsOf(const LevelRewards& row);

bool IsItemReward(LevelRewardType type);
// Whether the item an item reward names is owned already; false for the other kinds and for an
// id outside its catalogue.
bool IsAlreadyUnlocked(const XPData& xp, LevelRewardType type, int rewardId);
// The tokens of the first upgrade of the item an item reward names; -1 for the other kinds.
int UnlockTokensReplacement(const XPData& xp, LevelRewardType type, int rewardId);
// The icon of a reward: the crate, coin, gem, ammunition, head-start or multiplier picture, or
// the token picture of the item's kind.
std::string RewardIcon(LevelRewardType type);
// What a reward slot shows: the picture of the item an item reward names (a character's head
// and shoulders), or the reward's icon when there is no picture.
std::string RewardPicture(const XPData& xp, LevelReward reward);

// The label of a reward: `unlockText` for an item not owned, the first-upgrade tokens for one
// owned, otherwise the amount after `amountPrefix`. A row already paid names the level index it
// was paid for (`paidLevel`): an item that payment unlocked still reads as its unlock.
std::string RewardLabel(const XPData& xp, LevelReward reward, const std::string& unlockText,
                        const std::string& amountPrefix, int paidLevel = -1);

} // namespace fq
