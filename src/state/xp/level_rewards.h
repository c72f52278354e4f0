#pragma once
// What reaching a level pays: three rewards a level. Row k is paid on reaching level index k + 1
// (the player's level k + 2); the first level pays nothing. For the three unlock kinds the amount
// is the item id + 1; an amount of 0 or less is an empty slot.

#include <vector>

namespace fq {

enum class LevelRewardType : int {
    RareCrate = 0,
    EpicCrate = 1,
    LegendaryCrate = 2,
    Coins = 3,
    Gems = 4,
    Ammo = 5,
    Headstart = 6,
    ScoreMultiplier = 7,
    CharacterUnlock = 8,
    HoverboardUnlock = 9,
    WeaponUnlock = 10,
};

struct LevelRewards {
    LevelRewardType rewardType1 = LevelRewardType::Coins;
    int rewardAmount1 = 0;
    LevelRewardType rewardType2 = LevelRewardType::Coins;
    int rewardAmount2 = 0;
    LevelRewardType rewardType3 = LevelRewardType::Coins;
    int rewardAmount3 = 0;
};

struct LevelRewardsData {
    std::vector<LevelRewards> DataList;
};

// The game's reward table: one row for every level from the second to the hundredth.
const LevelRewardsData& DefaultLevelRewards();

} // namespace fq
