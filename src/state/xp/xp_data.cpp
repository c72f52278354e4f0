/*
 * Turns the stored XP total into a level through the XP curve, announces XP gains and pays the
 * rewards of a reached level. The level is cached: SetXP and AddXP mark it stale, and the next
 * XPLevel call works it out again and updates the score multiplier in the game data. AddXP does
 * not write the total itself but raises an event with the amount left after the onboarding cap.
 * Rewards go from a table row through RewardItem to the save data or to an item's tokens. Levels
 * are 0-based indexes; shownLevel is one higher.
 */
#include "state/xp/xp_data.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/weapon_data.h"
#include "state/progress_hooks.h"
#include "state/save_data.h"

#include <algorithm>
#include <climits>

namespace fq {
namespace {

// Crates of the reward kinds: rarity number, reason stem and log name.
struct CrateReward {
    SupplyDropCrateRarity rarity;
    // A format pattern with one {} for the shown level, so a rare crate of level 3 gets
    // "Rare_Level_3".
    const char* reason;
    const char* logName;
};

std::optional<CrateReward> CrateOf(LevelRewardType type) {
    switch (type) {
    case LevelRewardType::RareCrate:
        return CrateReward{SupplyDropCrateRarity::Rare, "Rare_Level_{}", "UnopenedRareCrates"};
    case LevelRewardType::EpicCrate:
        return CrateReward{SupplyDropCrateRarity::Epic, "Epic_Level_{}", "UnopenedEpicCrates"};
    case LevelRewardType::LegendaryCrate:
        return CrateReward{SupplyDropCrateRarity::Legendary, "Legend_Level_{}", "UnopenedLegendaryCrates"};
    default:
        // No value tells RewardItem that the kind is not a crate, and it goes on to its own
        // switch.
        return std::nullopt;
    }
}

// Gives an item the tokens of its first upgrade step rather than unlocking it directly; the caller
// compares IsUnlocked before and after to see whether that opened it. A null item only logs a
// warning, with the id worked back from the amount.
void GiveFirstStepTokens(ItemDataBase* item, const char* kind, int amount) {
    if (!item) {
        eng::Log::Warning("LevelUp:: RewardItem: no {} with id {}", kind, amount - 1);
        return;
    }
    // An item without upgrade steps gets 0 tokens, since front() on an empty list is undefined.
    const int firstStep = item->Def().tokensToUpgrade.empty() ? 0 : item->Def().tokensToUpgrade.front();
    // Held at the integer's limit: a damaged count near it must not wrap round to a negative one.
    item->SetTokens(static_cast<int>(std::min<int64_t>(int64_t{item->Tokens()} + firstStep, INT_MAX)));
    eng::Log::Info("LevelUp:: RewardItem: {} unlock = {}", kind, item->Name());
}

} // namespace

XPData::XPData(CharacterData& characters, HoverboardData& hoverboards, WeaponData& weapons,
               GameData* gameData, const XPHooks& hooks, LevelRewardsData rewards)
    : characters_(characters), hoverboards_(hoverboards), weapons_(weapons), gameData_(gameData),
      hooks_(hooks), rewards_(std::move(rewards)), curve_(BuildXPCurve()) {
    // Fills the level cache and gives the game data its multiplier from the start. It needs
    // curve_, which the member initialisers have built by now.
    XPLevel();
}

void XPData::SetXP(int value) {
    xp_.SetValue(value);
    // Only marks the level stale: the multiplier in the game data follows at the next XPLevel
    // call.
    reloadXPLevel_ = true;
}

int XPData::XPLevel() {
    // A negative cached level counts as not worked out yet, whatever the flag says.
    if (!reloadXPLevel_ && xpLevel_ >= 0)
        return xpLevel_;
    xpLevel_ = LevelIndexForXP(curve_, XP());
    reloadXPLevel_ = false;
    // Index 0 gives a multiplier of 1. With 500 XP the curve totals 0, 380, 1051 give index 1 and
    // so a multiplier of 2.
    if (gameData_)
        gameData_->InnerScoreMultiplier = xpLevel_ + 1;
    return xpLevel_;
}

// Progress within the level: 500 XP at index 1 gives 500 - 380 = 120, to be set against
// MaxXPForLevel, which is 671 there. At the top level the result can grow past that maximum.
int XPData::CurrentXPForLevel() {
    const int level = XPLevel();
    if (level <= 0)
        return XP();
    return XP() - curve_.levelCumulativeMaxXP[static_cast<size_t>(level)];
}

int XPData::MaxXPForLevel() {
    // In range even at the top: index 99 reads entry 100, the last of the 101.
    return curve_.levelMaxXP[static_cast<size_t>(XPLevel()) + 1];
}

// Total XP that reaches the given level index, with the index clamped to the curve: below 0 gives
// 0, above 100 gives the last total.
int XPData::LevelMaxXP(int level) const {
    const std::vector<int>& totals = curve_.levelCumulativeMaxXP;
    if (totals.empty())
        return INT_MAX;
    const int last = static_cast<int>(totals.size()) - 1;
    return totals[static_cast<size_t>(std::clamp(level, 0, last))];
}

int XPData::LevelMaxXP() {
    return LevelMaxXP(XPLevel() + 1);
}

void XPData::AddXP(int amount, const std::string& reason, std::optional<eng::Vec3> position) {
    using Stage = OnboardingTutorialStage;
    const Stage stage = SaveData::OnboardingStageEnum();
    std::optional<int> cap;
    // The first capped run may just reach index 1 (380 XP); the second stops one short of index 2
    // (1050 XP).
    if (stage == Stage::Run1CapXP)
        cap = LevelMaxXP(1);
    else if (stage == Stage::Run2CapXP || stage == Stage::Run2CapXPPostRevive)
        cap = LevelMaxXP(2) - 1;

    std::optional<int> uncapped;
    if (cap) {
        const int total = XP();
        // Added in 64 bits so that a large amount cannot overflow before the comparison. At 300 XP
        // with a cap of 380, a gain of 200 goes out as 80 with 200 as uncapped; a gain of exactly
        // 80 is not treated as capped.
        if (static_cast<int64_t>(total) + amount > *cap) {
            uncapped = amount;
            // Negative when the total is already above the cap: the listener brings it back.
            amount = *cap - total;
            if (hooks_.bar)
                hooks_.bar->SetSliderLock(true);
        }
    }
    // From here on amount is the capped one, so tasks, challenges and the run total count what is
    // announced, not what was earned.
    if (hooks_.progress) {
        if (hooks_.progress->HasDailyTasks())
            hooks_.progress->AddDailyTaskProgress(DailyTaskType::EarnXP, amount);
        hooks_.progress->AddChallengeProgress(ChallengeTypes::EarnXP, static_cast<float>(amount));
    }
    if (gameData_)
        gameData_->xpGainedThisRun += amount;
    // Set before the event, so a listener that asks for the level gets it from the stored total
    // and not from the cache.
    reloadXPLevel_ = true;
    xpUpdated_.Raise(amount, reason, position, uncapped);
}

void XPData::RewardForLevelUp(int level) {
    eng::Log::Info("LevelUp:: Getting rewards for level [{}]", level + 1);
    // Index 1, the player's level 2, is row 0. Index 0 and indexes past the table return early,
    // and so do not count for the daily task either.
    const int row = level - 1;
    if (row < 0 || row >= static_cast<int>(rewards_.DataList.size()))
        return;
    const LevelRewards rewards = rewards_.DataList[static_cast<size_t>(row)];
    const int shownLevel = level + 1;
    RewardItem(rewards.rewardType1, rewards.rewardAmount1, shownLevel);
    RewardItem(rewards.rewardType2, rewards.rewardAmount2, shownLevel);
    RewardItem(rewards.rewardType3, rewards.rewardAmount3, shownLevel);
    if (hooks_.progress && hooks_.progress->HasDailyTasks())
        hooks_.progress->AddDailyTaskProgress(DailyTaskType::LevelUpTimes, 1);
}

void XPData::RewardItem(LevelRewardType type, int amount, int shownLevel) {
    // An empty slot. The check also keeps the item id, amount - 1, from going below 0.
    if (amount <= 0)
        return;
    if (auto crate = CrateOf(type)) {
        const std::string reason = fmt::format(fmt::runtime(crate->reason), shownLevel);
        // One list entry per crate, all with the same reason, since the count is the number of
        // entries.
        for (int i = 0; i < amount; ++i)
            SaveData::AddUnopenedCrates(crate->rarity, reason);
        eng::Log::Info("LevelUp:: RewardItem: {} = {}", crate->logName,
                       SaveData::UnopenedCrateCount(crate->rarity));
        return;
    }
    switch (type) {
    case LevelRewardType::Coins:
        SaveData::AddCoins(amount);
        eng::Log::Info("LevelUp:: RewardItem: Coins = {}", SaveData::Coins());
        break;
    case LevelRewardType::Gems:
        SaveData::SetGems(SaveData::Gems() + amount);
        eng::Log::Info("LevelUp:: RewardItem: Gems = {}", SaveData::Gems());
        break;
    case LevelRewardType::Ammo:
        SaveData::SetAmmo(SaveData::Ammo() + amount);
        eng::Log::Info("LevelUp:: RewardItem: Ammo = {}", SaveData::Ammo());
        break;
    case LevelRewardType::Headstart:
        SaveData::SetSuperBoost(SaveData::SuperBoost() + amount);
        eng::Log::Info("LevelUp:: RewardItem: SuperBoost = {}", SaveData::SuperBoost());
        break;
    case LevelRewardType::ScoreMultiplier:
        SaveData::SetScoreMultiplier(SaveData::ScoreMultiplier() + amount);
        eng::Log::Info("LevelUp:: RewardItem: ScoreMultiplier = {}", SaveData::ScoreMultiplier());
        break;
    case LevelRewardType::CharacterUnlock:
    case LevelRewardType::HoverboardUnlock:
    case LevelRewardType::WeaponUnlock: {
        ItemDataBase* item = RewardedItem(type, amount);
        // Has to be read before the tokens are given, as they may unlock the item. A null item
        // makes it false, which keeps the test after the grant from touching the pointer. An item
        // that was already open gets its tokens but no unlock record.
        const bool wasLocked = item && !item->IsUnlocked();
        const char* kind = type == LevelRewardType::CharacterUnlock    ? "Character"
                           : type == LevelRewardType::HoverboardUnlock ? "Hoverboard"
                                                                       : "Weapon";
        GiveFirstStepTokens(item, kind, amount);
        if (wasLocked && item->IsUnlocked())
            levelUnlocks_.push_back({shownLevel - 1, type, amount});
        break;
    }
    default:
        break;
    }
}

// Takes the 0-based level and the raw reward amount, not the item id: the weapon of the first
// default row is found with level 1, WeaponUnlock and 2.
bool XPData::UnlockedByLevelReward(int level, LevelRewardType type, int amount) const {
    return std::any_of(levelUnlocks_.begin(), levelUnlocks_.end(), [&](const LevelUnlock& u) {
        return u.level == level && u.type == type && u.amount == amount;
    });
}

ItemDataBase* XPData::RewardedItem(LevelRewardType type, int amount) const {
    switch (type) {
    case LevelRewardType::CharacterUnlock:
        return characters_.GetDataForID(amount - 1);
    case LevelRewardType::HoverboardUnlock:
        return hoverboards_.GetDataForID(amount - 1);
    case LevelRewardType::WeaponUnlock:
        return weapons_.GetDataForID(amount - 1);
    default:
        return nullptr;
    }
}

// Up to index 5 the answer is Easy without a draw, so the random sequence does not advance; above
// that one number is drawn. Indexes 6 to 10 give Easy or Medium, and Hard becomes possible from 11
// on.
PortalDifficulty XPData::GetPortalDifficultyForLevel(eng::Random& random) {
    const int level = XPLevel();
    if (level <= 5)
        return PortalDifficulty::Easy;
    if (level <= 10)
        return random.Range(0, 10) < 5 ? PortalDifficulty::Easy : PortalDifficulty::Medium;
    // A draw below 5 is Easy at any of these levels. A draw of 12 is Hard at index 13, Medium at
    // 17, where Hard starts only at 15, and Hard again at 25.
    const int r = random.Range(0, level <= 15 ? 15 : 20);
    if (r < 5)
        return PortalDifficulty::Easy;
    if (level >= 16 && level <= 19)
        return r < 15 ? PortalDifficulty::Medium : PortalDifficulty::Hard;
    return r < 10 ? PortalDifficulty::Medium : PortalDifficulty::Hard;
}

} // namespace fq
