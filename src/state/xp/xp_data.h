#pragma once
// The player's experience: the saved total, the level it gives on the fixed curve, the report of
// gains (with the onboarding's caps), the rewards of each level and the portal difficulty by level.
//
// AddXP stores nothing: it raises XPUpdated, and the run HUD's listener adds the gain to the total
// and sends the level-up notifications, which call RewardForLevelUp for each level passed.

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "state/save_wrappers.h"
#include "state/xp/level_rewards.h"
#include "state/xp/xp_curve.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Random;
}

namespace fq {

class CharacterData;
class HoverboardData;
class WeaponData;
class ItemDataBase;
class ProgressHooks;
struct GameData;

enum class PortalDifficulty : int { Easy = 0, Medium = 1, Hard = 2 };
inline constexpr eng::EnumNames<PortalDifficulty>::Entry kPortalDifficultyNames[] = {
    {PortalDifficulty::Easy, "Easy"},
    {PortalDifficulty::Medium, "Medium"},
    {PortalDifficulty::Hard, "Hard"},
};
constexpr eng::EnumNames<PortalDifficulty> EnumNamesOf(PortalDifficulty) {
    return eng::EnumNames<PortalDifficulty>(kPortalDifficultyNames);
}

// The run HUD's XP bar, while the HUD exists.
class XPBarHooks {
public:
    virtual ~XPBarHooks() = default;
    // Shows the lock marker: an onboarding cap cut a gain.
    virtual void SetSliderLock(bool locked) = 0;
};

struct XPHooks {
    ProgressHooks* progress = nullptr;
    XPBarHooks* bar = nullptr;
};

class XPData {
public:
    // Amount gained (possibly capped), reason, world position, and the amount before the cap
    // (present only when a cap cut it).
    using XPUpdatedEvent = eng::Event<int, const std::string&, std::optional<eng::Vec3>, std::optional<int>>;

    // Reads the saved total at once, so SaveData must have its store. The run state takes the level's score
    // factor and the XP gained in the run; it may be absent (tools, tests).
    XPData(CharacterData& characters, HoverboardData& hoverboards, WeaponData& weapons, GameData* gameData,
           const XPHooks& hooks, LevelRewardsData rewards = DefaultLevelRewards());

    int XP() { return xp_.Value(); }
    // Only the HUD's listener and the onboarding restart write the total.
    void SetXP(int value);

    // Level index 0 to 99; the player sees XPLevelUser (index + 1).
    int XPLevel();
    int XPLevelUser() { return XPLevel() + 1; }
    // XP inside the current level, and the span of that level (it keeps growing at the top).
    int CurrentXPForLevel();
    int MaxXPForLevel();
    // Total XP that reaches a level index (the last one past the top).
    int LevelMaxXP(int level) const;
    // Total XP of the next level index, or of the last at the top.
    int LevelMaxXP();

    void AddXP(int amount, const std::string& reason, std::optional<eng::Vec3> position = std::nullopt);
    XPUpdatedEvent& XPUpdated() { return xpUpdated_; }

    // Pays the rewards of reaching level index `level`.
    void RewardForLevelUp(int level);
    // One reward; `shownLevel` names the crates' reasons. An amount of 0 or less pays nothing.
    void RewardItem(LevelRewardType type, int amount, int shownLevel);

    // The item an unlock reward names (amount = id + 1), for the reward screens' icon and label;
    // null for the other kinds and for an id outside its catalogue.
    ItemDataBase* RewardedItem(LevelRewardType type, int amount) const;
    // Whether the reward of reaching level index `level` found that item locked and unlocked it
    // (kept while the game runs), so the screens shown after the payment can still call it an
    // unlock.
    bool UnlockedByLevelReward(int level, LevelRewardType type, int amount) const;

    PortalDifficulty GetPortalDifficultyForLevel(eng::Random& random);

    const std::vector<int>& LevelCumulativeMaxXPList() const { return curve_.levelCumulativeMaxXP; }
    const std::vector<int>& LevelMaxXPList() const { return curve_.levelMaxXP; }
    const LevelRewardsData& Rewards() const { return rewards_; }

private:
    CharacterData& characters_;
    HoverboardData& hoverboards_;
    WeaponData& weapons_;
    GameData* gameData_;
    const XPHooks& hooks_;
    LevelRewardsData rewards_;
    XPCurve curve_;
    XPUpdatedEvent xpUpdated_;
    bool reloadXPLevel_ = true;
    save::WFSaveInt xp_{"XP", 0};
    int xpLevel_ = -1;
    struct LevelUnlock {
        int level;
        LevelRewardType type;
        int amount;
    };
    std::vector<LevelUnlock> levelUnlocks_;
};

} // namespace fq
