#pragma once
// The rewards of one supply crate. One roll from 0 to 99 serves every line of the crate: a line
// whose chance (in percent) is at least the roll is in it, so lines with higher chances are in
// every crate that holds a line with a lower one. Item cards are drawn among the guns, boards and
// characters of the card's rarity that the player's level lets crates give.

#include "shop/crates/reward_card.h"
#include "state/save_enums.h"

#include <optional>
#include <vector>

namespace eng {
class Random;
}

namespace fq {

class CharacterData;
class HoverboardData;
class WFRemoteConfigData;
class WeaponData;
class XPData;

struct CrateRollSources {
    const WFRemoteConfigData* remote = nullptr; // null: the built-in lists
    XPData* xp = nullptr;                       // null: level 1
    WeaponData* weapons = nullptr;
    HoverboardData* hoverboards = nullptr;
    CharacterData* characters = nullptr;
    eng::Random* random = nullptr; // required
};

class CrateRoll {
public:
    explicit CrateRoll(CrateRollSources sources) : sources_(sources) {}

    // A crate's rewards with a fresh roll (kept in `baseProbabilityRoll`).
    std::vector<RewardCard> SetRewards(SupplyDropCrateRarity rarity);
    // The same with a given roll, 0 to 99.
    std::vector<RewardCard> SetRewardsForRoll(SupplyDropCrateRarity rarity, int roll);
    // The onboarding's crate: 3200 coins, 20 tokens of the first board, one super boost.
    std::vector<RewardCard> RiggedRewards() const;
    // An item card of `rarity` with least to most tokens, when some item of it can be given.
    std::optional<RewardCard> GetPlayableReward(Rarity rarity, int least, int most);

    int baseProbabilityRoll = 0;

private:
    int Draw(int least, int most); // least to most inclusive
    void SetGenericTypeReward(std::vector<RewardCard>& out, SupplyDropRewardType type, int chance, int least,
                              int most, int roll);
    void SetPlayableReward(std::vector<RewardCard>& out, Rarity rarity, int chance, int least, int most,
                           int roll);
    void SetConsumableReward(std::vector<RewardCard>& out, int chance, int least, int most, int roll);
    std::optional<RewardCard> GetPlayableRewardCard(SupplyDropRewardType kind, Rarity rarity, int least,
                                                    int most, int level);

    CrateRollSources sources_;
};

} // namespace fq
