/*
 * Decides what a supply crate holds and returns it as reward cards, crediting nothing. One roll,
 * drawn from 0 to 99, is shared by every line of the crate: a line is won when its chance is at
 * least the roll, so a low roll brings the unlikely lines together with the sure ones. Amounts,
 * item kinds and items come from further draws on the same random source, so reordering the calls
 * changes both the order of the cards and what a given sequence of numbers yields.
 */
#include "shop/crates/crate_roll.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <array>

namespace fq {

namespace {

// Until the program has remote values, the built-in ones.
const WFRemoteConfigData& Remote(const WFRemoteConfigData* remote) {
    // Static because the caller goes on using the returned reference after the call.
    static const WFRemoteConfigData defaults;
    return remote ? *remote : defaults;
}

const char* CrateName(SupplyDropCrateRarity rarity) {
    switch (rarity) {
    case SupplyDropCrateRarity::Rare:
        return "Rare";
    case SupplyDropCrateRarity::Epic:
        return "Epic";
    case SupplyDropCrateRarity::Legendary:
        return "Legendary";
    }
    return "Rare";
}

// The crate's elements of one card list: chance, least and most tokens.
struct CardLine {
    int chance, least, most;
};
// The list holds three chances, one per crate, then least and most in pairs: crate value 1 reads
// entries 1, 5 and 6. The size is not checked, so crate value 2 needs nine entries.
CardLine CardLineOf(const std::vector<int>& list, SupplyDropCrateRarity crate) {
    const auto i = static_cast<size_t>(crate);
    return {list[i], list[3 + 2 * i], list[4 + 2 * i]};
}

} // namespace

// Both ends can come up, as Range leaves out its upper bound. When most is not above least, least
// is returned without using up a random number.
int CrateRoll::Draw(int least, int most) {
    if (most <= least)
        return least;
    return sources_.random->Range(least, most + 1);
}

std::vector<RewardCard> CrateRoll::SetRewards(SupplyDropCrateRarity rarity) {
    return SetRewardsForRoll(rarity, sources_.random->Range(0, 100));
}

// Makes no draws and leaves baseProbabilityRoll alone. The board is left out when the catalogue or
// its record 0 is missing, giving two cards instead of three.
std::vector<RewardCard> CrateRoll::RiggedRewards() const {
    std::vector<RewardCard> out;
    out.push_back({Rarity::NONE, SupplyDropRewardType::Coins, 3200});
    if (HoverboardData::Data* board =
            sources_.hoverboards ? sources_.hoverboards->GetDataForID(0) : nullptr) {
        RewardCard card{board->Def().rarity, SupplyDropRewardType::Hoverboard, 20};
        card.rewardHoverboardData = board;
        out.push_back(card);
    }
    out.push_back({Rarity::NONE, SupplyDropRewardType::SuperBoost, 1});
    return out;
}

// The caller fixes the roll, but amounts and items are still drawn, so the same roll can give
// different cards.
std::vector<RewardCard> CrateRoll::SetRewardsForRoll(SupplyDropCrateRarity rarity, int roll) {
    baseProbabilityRoll = roll;
    // Scales the XP amounts only; the fallback of 1 keeps them above zero. Items are filtered by
    // XPLevel, read in GetPlayableReward.
    const int level = sources_.xp ? sources_.xp->XPLevelUser() : 1;
    const WFRemoteConfigData& remote = Remote(sources_.remote);
    eng::Log::Info("SupplyDropOpening:: SetRewards: CrateRarity={0}", CrateName(rarity));

    std::vector<RewardCard> out;
    const CardLine common = CardLineOf(remote.SupplyDropCommonRewardsData(), rarity);
    const CardLine rare = CardLineOf(remote.SupplyDropRareRewardsData(), rarity);
    const CardLine epic = CardLineOf(remote.SupplyDropEpicRewardsData(), rarity);
    auto cards = [&] {
        SetPlayableReward(out, Rarity::COMMON, common.chance, common.least, common.most, roll);
        SetPlayableReward(out, Rarity::RARE, rare.chance, rare.least, rare.most, roll);
        SetPlayableReward(out, Rarity::EPIC, epic.chance, epic.least, epic.most, roll);
    };
    switch (rarity) {
    case SupplyDropCrateRarity::Rare:
        // A chance of 100 is met by every roll from 0 to 99, so the coins are sure.
        SetGenericTypeReward(out, SupplyDropRewardType::Coins, 100, 200, 400, roll);
        SetGenericTypeReward(out, SupplyDropRewardType::Gems, remote.SupplyDropRareGemsProbability(),
                             remote.SupplyDropRareGemsMin(), remote.SupplyDropRareGemsMax(), roll);
        cards();
        SetGenericTypeReward(out, SupplyDropRewardType::Ammo, 100, 10, 20, roll);
        // At level 5 this gives 250 to 500 XP, for rolls of 30 or less.
        SetGenericTypeReward(out, SupplyDropRewardType::XP, 30, level * 50, level * 100, roll);
        SetConsumableReward(out, 4, 1, 1, roll);
        break;
    case SupplyDropCrateRarity::Epic:
        SetGenericTypeReward(out, SupplyDropRewardType::Coins, 100, 300, 600, roll);
        cards();
        SetGenericTypeReward(out, SupplyDropRewardType::Ammo, 100, 10, 20, roll);
        SetGenericTypeReward(out, SupplyDropRewardType::XP, 50, level * 100, level * 200, roll);
        SetConsumableReward(out, 10, 1, 1, roll);
        break;
    case SupplyDropCrateRarity::Legendary:
        SetGenericTypeReward(out, SupplyDropRewardType::Coins, 100, 2500, 6000, roll);
        cards();
        // Sure here, against chances of 4 and 10 in the other two crates.
        SetConsumableReward(out, 100, 1, 1, roll);
        SetGenericTypeReward(out, SupplyDropRewardType::XP, 100, level * 200, level * 400, roll);
        break;
    }
    return out;
}

void CrateRoll::SetGenericTypeReward(std::vector<RewardCard>& out, SupplyDropRewardType type, int chance,
                                     int least, int most, int roll) {
    if (chance >= roll)
        out.push_back({Rarity::NONE, type, Draw(least, most)});
}

void CrateRoll::SetPlayableReward(std::vector<RewardCard>& out, Rarity rarity, int chance, int least,
                                  int most, int roll) {
    eng::Log::Info("SupplyDropOpening:: SetPlayableReward: rarity={0}, probability={1}, baseRoll={2}, "
                   "minAmount={3}, maxAmount={4}",
                   RarityName(rarity), chance, roll, least, most);
    // Winning the line is not enough: if no kind has an item of this rarity available at the
    // current level, no card is added.
    if (chance >= roll)
        if (std::optional<RewardCard> card = GetPlayableReward(rarity, least, most))
            out.push_back(*card);
}

// The type is drawn before the chance is tested, so a lost line still uses up one random number.
void CrateRoll::SetConsumableReward(std::vector<RewardCard>& out, int chance, int least, int most, int roll) {
    const SupplyDropRewardType type = sources_.random->Range(0, 10) < 5
                                          ? SupplyDropRewardType::SuperBoost
                                          : SupplyDropRewardType::ScoreMultiplier;
    SetGenericTypeReward(out, type, chance, least, most, roll);
}

std::optional<RewardCard> CrateRoll::GetPlayableReward(Rarity rarity, int least, int most) {
    const int a = sources_.random->Range(0, 100);
    const int level = sources_.xp ? sources_.xp->XPLevel() : 0;
    using T = SupplyDropRewardType;
    std::array<T, 3> order{};
    const bool swap = sources_.random->Range(0, 2) == 1;
    // Of the 100 values of a, 37 put guns first, 36 boards and 27 characters; swap orders the
    // other two. With a = 50 and no swap the order is Hoverboard, Gun, Character.
    if (a < 37)
        order = swap ? std::array{T::Gun, T::Character, T::Hoverboard}
                     : std::array{T::Gun, T::Hoverboard, T::Character};
    else if (a < 73)
        order = swap ? std::array{T::Hoverboard, T::Character, T::Gun}
                     : std::array{T::Hoverboard, T::Gun, T::Character};
    else
        order = swap ? std::array{T::Character, T::Gun, T::Hoverboard}
                     : std::array{T::Character, T::Hoverboard, T::Gun};
    // The later kinds are a fallback, tried only when the ones before have nothing to give.
    for (T kind : order)
        if (std::optional<RewardCard> card = GetPlayableRewardCard(kind, rarity, least, most, level))
            return card;
    return std::nullopt;
}

std::optional<RewardCard> CrateRoll::GetPlayableRewardCard(SupplyDropRewardType kind, Rarity rarity,
                                                           int least, int most, int level) {
    const char* rarityName = RarityName(rarity);
    // Works for each catalogue type. A null catalogue is allowed: Record comes from an unevaluated
    // decltype, and the list simply stays empty.
    auto pick = [&](auto* catalogue, const char* selected,
                    const char* available) -> std::optional<RewardCard> {
        eng::Log::Info("SupplyDropOpening:: SetPlayableReward: rarity={0}, {1}", rarityName, selected);
        using Record = std::remove_pointer_t<decltype(catalogue->GetDataForID(0))>;
        std::vector<Record*> items;
        if (catalogue)
            for (const auto& item : catalogue->Records())
                if (item->CanGetFromSupplyDrop(level) && item->Def().rarity == rarity)
                    items.push_back(item.get());
        eng::Log::Info("SupplyDropOpening:: SetPlayableReward: rarity={0}, {1} = {2}", rarityName, available,
                       items.size());
        if (items.empty())
            return std::nullopt;
        // Every item in the list is equally likely, and the item is drawn before its amount.
        Record* item = items[static_cast<size_t>(sources_.random->Range(0, static_cast<int>(items.size())))];
        RewardCard card{item->Def().rarity, kind, Draw(least, most)};
        // The card points at the catalogue's own record, so the record must outlive the card.
        if constexpr (std::is_same_v<Record, WeaponData::Data>)
            card.rewardWeaponData = item;
        else if constexpr (std::is_same_v<Record, HoverboardData::Data>)
            card.rewardHoverboardData = item;
        else
            card.rewardCharacterData = item;
        return card;
    };
    switch (kind) {
    case SupplyDropRewardType::Gun:
        return pick(sources_.weapons, "SELECTED GUN", "Guns available");
    case SupplyDropRewardType::Hoverboard:
        return pick(sources_.hoverboards, "SELECTED HOVERBOARD", "Boards available");
    case SupplyDropRewardType::Character:
        return pick(sources_.characters, "SELECTED CHARACTER", "characters available");
    // Kinds that are not items, such as Coins, have no catalogue to pick from.
    default:
        return std::nullopt;
    }
}

} // namespace fq
