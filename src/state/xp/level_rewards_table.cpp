/*
 * Supplies the fixed table that XPData::RewardForLevelUp reads one row at a time. A row's position
 * alone decides its level, and its three slots go to XPData::RewardItem in order. The first slot
 * holds coins, the second gems or a crate, and the third an item, ammo, a headstart or a score
 * multiplier. The table is constant data built on the first call and shared by all callers.
 */
#include "state/xp/level_rewards.h"

namespace fq {

// Coins grow every five levels; crates and gems alternate, with an epic crate every fifth level
// and a legendary one every tenth. An item is given at the player level from which crates may
// also hold it (its supply level), so the reward and the item screen agree. The gun of the
// second level ("Paint Job") is part of the onboarding: its unlocked popup moves the onboarding on.
// Characters kept for events or for their own tokens (5, 11 to 13) are never given here.
const LevelRewardsData& DefaultLevelRewards() {
    using R = LevelRewardType;
    // The outer brace is the struct and the inner one its DataList, which gets 99 rows. The level
    // numbers at the row ends are only comments: a row added or removed in the middle moves every
    // later reward to another level. Coins follow 250 * (level / 5 + 1) and gems 5 * (level / 10 +
    // 1), both in whole-number division. Gems fall on even levels that are not tens, rare crates
    // on odd levels that are not fives. From level 47 on the third slot repeats score multiplier,
    // ammo, headstart up to level 100.
    static const LevelRewardsData kRewards{{
        // type 1, amount 1, type 2, amount 2, type 3, amount 3 // player level
        {R::Coins, 250, R::Gems, 5, R::WeaponUnlock, 2},                 // 2
        {R::Coins, 250, R::RareCrate, 1, R::CharacterUnlock, 2},         // 3
        {R::Coins, 250, R::Gems, 5, R::HoverboardUnlock, 2},             // 4
        {R::Coins, 500, R::EpicCrate, 1, R::WeaponUnlock, 3},            // 5
        {R::Coins, 500, R::Gems, 5, R::HoverboardUnlock, 3},             // 6
        {R::Coins, 500, R::RareCrate, 1, R::WeaponUnlock, 4},            // 7
        {R::Coins, 500, R::Gems, 5, R::ScoreMultiplier, 1},              // 8
        {R::Coins, 500, R::RareCrate, 1, R::HoverboardUnlock, 4},        // 9
        {R::Coins, 750, R::LegendaryCrate, 1, R::Headstart, 1},          // 10
        {R::Coins, 750, R::RareCrate, 1, R::ScoreMultiplier, 1},         // 11
        {R::Coins, 750, R::Gems, 10, R::CharacterUnlock, 3},             // 12
        {R::Coins, 750, R::RareCrate, 1, R::Headstart, 1},               // 13
        {R::Coins, 750, R::Gems, 10, R::WeaponUnlock, 5},                // 14
        {R::Coins, 1000, R::EpicCrate, 1, R::Ammo, 60},                  // 15
        {R::Coins, 1000, R::Gems, 10, R::HoverboardUnlock, 5},           // 16
        {R::Coins, 1000, R::RareCrate, 1, R::ScoreMultiplier, 1},        // 17
        {R::Coins, 1000, R::Gems, 10, R::CharacterUnlock, 4},            // 18
        {R::Coins, 1000, R::RareCrate, 1, R::Headstart, 1},              // 19
        {R::Coins, 1250, R::LegendaryCrate, 1, R::WeaponUnlock, 6},      // 20
        {R::Coins, 1250, R::RareCrate, 1, R::Ammo, 70},                  // 21
        {R::Coins, 1250, R::Gems, 15, R::HoverboardUnlock, 6},           // 22
        {R::Coins, 1250, R::RareCrate, 1, R::CharacterUnlock, 5},        // 23
        {R::Coins, 1250, R::Gems, 15, R::WeaponUnlock, 7},               // 24
        {R::Coins, 1500, R::EpicCrate, 1, R::HoverboardUnlock, 7},       // 25
        {R::Coins, 1500, R::Gems, 15, R::CharacterUnlock, 7},            // 26
        {R::Coins, 1500, R::RareCrate, 1, R::WeaponUnlock, 8},           // 27
        {R::Coins, 1500, R::Gems, 15, R::HoverboardUnlock, 8},           // 28
        {R::Coins, 1500, R::RareCrate, 1, R::WeaponUnlock, 9},           // 29
        {R::Coins, 1750, R::LegendaryCrate, 1, R::HoverboardUnlock, 9},  // 30
        {R::Coins, 1750, R::RareCrate, 1, R::CharacterUnlock, 8},        // 31
        {R::Coins, 1750, R::Gems, 20, R::WeaponUnlock, 10},              // 32
        {R::Coins, 1750, R::RareCrate, 1, R::HoverboardUnlock, 10},      // 33
        {R::Coins, 1750, R::Gems, 20, R::WeaponUnlock, 11},              // 34
        {R::Coins, 2000, R::EpicCrate, 1, R::HoverboardUnlock, 11},      // 35
        {R::Coins, 2000, R::Gems, 20, R::CharacterUnlock, 9},            // 36
        {R::Coins, 2000, R::RareCrate, 1, R::WeaponUnlock, 12},          // 37
        {R::Coins, 2000, R::Gems, 20, R::HoverboardUnlock, 12},          // 38
        {R::Coins, 2000, R::RareCrate, 1, R::WeaponUnlock, 13},          // 39
        {R::Coins, 2250, R::LegendaryCrate, 1, R::HoverboardUnlock, 13}, // 40
        {R::Coins, 2250, R::RareCrate, 1, R::CharacterUnlock, 10},       // 41
        {R::Coins, 2250, R::Gems, 25, R::WeaponUnlock, 14},              // 42
        {R::Coins, 2250, R::RareCrate, 1, R::HoverboardUnlock, 14},      // 43
        {R::Coins, 2250, R::Gems, 25, R::WeaponUnlock, 15},              // 44
        {R::Coins, 2500, R::EpicCrate, 1, R::HoverboardUnlock, 15},      // 45
        {R::Coins, 2500, R::Gems, 25, R::CharacterUnlock, 11},           // 46
        {R::Coins, 2500, R::RareCrate, 1, R::ScoreMultiplier, 1},        // 47
        {R::Coins, 2500, R::Gems, 25, R::Ammo, 90},                      // 48
        {R::Coins, 2500, R::RareCrate, 1, R::Headstart, 1},              // 49
        {R::Coins, 2750, R::LegendaryCrate, 1, R::ScoreMultiplier, 1},   // 50
        {R::Coins, 2750, R::RareCrate, 1, R::Ammo, 100},                 // 51
        {R::Coins, 2750, R::Gems, 30, R::Headstart, 1},                  // 52
        {R::Coins, 2750, R::RareCrate, 1, R::ScoreMultiplier, 1},        // 53
        {R::Coins, 2750, R::Gems, 30, R::Ammo, 100},                     // 54
        {R::Coins, 3000, R::EpicCrate, 1, R::Headstart, 1},              // 55
        {R::Coins, 3000, R::Gems, 30, R::ScoreMultiplier, 1},            // 56
        {R::Coins, 3000, R::RareCrate, 1, R::Ammo, 100},                 // 57
        {R::Coins, 3000, R::Gems, 30, R::Headstart, 1},                  // 58
        {R::Coins, 3000, R::RareCrate, 1, R::ScoreMultiplier, 1},        // 59
        {R::Coins, 3250, R::LegendaryCrate, 1, R::Ammo, 110},            // 60
        {R::Coins, 3250, R::RareCrate, 1, R::Headstart, 1},              // 61
        {R::Coins, 3250, R::Gems, 35, R::ScoreMultiplier, 1},            // 62
        {R::Coins, 3250, R::RareCrate, 1, R::Ammo, 110},                 // 63
        {R::Coins, 3250, R::Gems, 35, R::Headstart, 1},                  // 64
        {R::Coins, 3500, R::EpicCrate, 1, R::ScoreMultiplier, 1},        // 65
        {R::Coins, 3500, R::Gems, 35, R::Ammo, 110},                     // 66
        {R::Coins, 3500, R::RareCrate, 1, R::Headstart, 1},              // 67
        {R::Coins, 3500, R::Gems, 35, R::ScoreMultiplier, 1},            // 68
        {R::Coins, 3500, R::RareCrate, 1, R::Ammo, 110},                 // 69
        {R::Coins, 3750, R::LegendaryCrate, 1, R::Headstart, 1},         // 70
        {R::Coins, 3750, R::RareCrate, 1, R::ScoreMultiplier, 1},        // 71
        {R::Coins, 3750, R::Gems, 40, R::Ammo, 120},                     // 72
        {R::Coins, 3750, R::RareCrate, 1, R::Headstart, 1},              // 73
        {R::Coins, 3750, R::Gems, 40, R::ScoreMultiplier, 1},            // 74
        {R::Coins, 4000, R::EpicCrate, 1, R::Ammo, 120},                 // 75
        {R::Coins, 4000, R::Gems, 40, R::Headstart, 1},                  // 76
        {R::Coins, 4000, R::RareCrate, 1, R::ScoreMultiplier, 1},        // 77
        {R::Coins, 4000, R::Gems, 40, R::Ammo, 120},                     // 78
        {R::Coins, 4000, R::RareCrate, 1, R::Headstart, 1},              // 79
        {R::Coins, 4250, R::LegendaryCrate, 1, R::ScoreMultiplier, 1},   // 80
        {R::Coins, 4250, R::RareCrate, 1, R::Ammo, 130},                 // 81
        {R::Coins, 4250, R::Gems, 45, R::Headstart, 1},                  // 82
        {R::Coins, 4250, R::RareCrate, 1, R::ScoreMultiplier, 1},        // 83
        {R::Coins, 4250, R::Gems, 45, R::Ammo, 130},                     // 84
        {R::Coins, 4500, R::EpicCrate, 1, R::Headstart, 1},              // 85
        {R::Coins, 4500, R::Gems, 45, R::ScoreMultiplier, 1},            // 86
        {R::Coins, 4500, R::RareCrate, 1, R::Ammo, 130},                 // 87
        {R::Coins, 4500, R::Gems, 45, R::Headstart, 1},                  // 88
        {R::Coins, 4500, R::RareCrate, 1, R::ScoreMultiplier, 1},        // 89
        {R::Coins, 4750, R::LegendaryCrate, 1, R::Ammo, 140},            // 90
        {R::Coins, 4750, R::RareCrate, 1, R::Headstart, 1},              // 91
        {R::Coins, 4750, R::Gems, 50, R::ScoreMultiplier, 1},            // 92
        {R::Coins, 4750, R::RareCrate, 1, R::Ammo, 140},                 // 93
        {R::Coins, 4750, R::Gems, 50, R::Headstart, 1},                  // 94
        {R::Coins, 5000, R::EpicCrate, 1, R::ScoreMultiplier, 1},        // 95
        {R::Coins, 5000, R::Gems, 50, R::Ammo, 140},                     // 96
        {R::Coins, 5000, R::RareCrate, 1, R::Headstart, 1},              // 97
        {R::Coins, 5000, R::Gems, 50, R::ScoreMultiplier, 1},            // 98
        {R::Coins, 5000, R::RareCrate, 1, R::Ammo, 140},                 // 99
        {R::Coins, 5250, R::LegendaryCrate, 1, R::Headstart, 1},         // 100
    }};
    // For the unlock kinds the amount is no quantity: hoverboards and weapons run from 2 to 15, so
    // ids 1 to 14 are each given once, and id 0 of any kind is not given. Level 42 as an example
    // is row 40: 250 * (8 + 1) = 2250 coins, 5 * (4 + 1) = 25 gems and WeaponUnlock 14, which is
    // weapon id 13. The reference stays valid until the program ends; the XPData constructor takes
    // its rewards by value, so passing this table there leaves the shared one untouched.
    return kRewards;
}

} // namespace fq
